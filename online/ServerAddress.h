#pragma once
// Where the game services server is: the command line's address, else the saved one.

#include <optional>
#include <string>

namespace crypta {

// The base address the online services use: commandLine when given, else the keeper's saved "serveraddress";
// nothing, with problem saying why and how to set one, when neither is a usable https address (or when the keeper
// does not exist yet, problem then empty: ask again later).
std::optional<std::string> ResolveServerAddress(const std::string& commandLine, std::string& problem);

} // namespace crypta

/*
 * Picks the server address and checks it through LeaderboardClient before handing it back.
 */
#include "online/ServerAddress.h"

#include "services/LeaderboardClient.h"
#include "state/GameDataController.h"

namespace crypta {

std::optional<std::string> ResolveServerAddress(const std::string& commandLine, std::string& problem)
{
    problem.clear();
    GameDataController* keeper = GameDataController::engine;
    // No address with an empty problem means too early, not misconfigured; a command-line address
    // needs no keeper.
    if(commandLine.empty() && !keeper)
        return std::nullopt;
    // A command-line address that fails the check is reported, not replaced by the saved one.
    std::string address = commandLine.empty() ? keeper->GetServerAddress() : commandLine;
    if(address.empty())
    {
        problem = "no server address (the option --server URL, or the saved text \"serveraddress\")";
        return std::nullopt;
    }
    std::string why;
    std::optional<std::string> base = LeaderboardClient::CheckBaseAddress(address, why);
    if(!base)
        problem = "the server address \"" + address + "\" cannot be used (" + why + ")";
    return base;
}

} // namespace crypta

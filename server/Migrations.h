// The schema of each store, as numbered steps run in order at start (the step number is the schema version).
// A step is never edited once released: a change is a new step at the end.
#pragma once

#include <string>
#include <vector>

namespace crypta::server {

const std::vector<std::string>& SqliteMigrations();
const std::vector<std::string>& PostgresMigrations();

} // namespace crypta::server

// The query of a request target ("/path?a=1&b=x%20y"), split and percent-decoded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta::server {

struct Query {
    std::vector<std::pair<std::string, std::string>> fields;
    // The value of the first field of that name; nothing when it is absent.
    const std::string* Find(std::string_view name) const;
};

// Splits target into its path and query. False when a percent escape is malformed ("%G1", a cut "%4") or the
// query holds more than maxFields fields: such a request is refused, never half-read.
bool ParseTarget(std::string_view target, std::string& path, Query& query, std::size_t maxFields = 32);

} // namespace crypta::server

// The leaderboard's input rules: which device ids, money amounts, countries and names the server takes.
//
// Every value arrives percent-decoded from a query the server does not trust. A rule answers the cleaned value
// or nothing (with the reason), so that a handler never stores a value it has not passed through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crypta::server {

// Longest device id taken, in bytes. Platform ids are 16 to 40 characters; 64 leaves room without letting a
// client fill the table with kilobytes per row.
constexpr std::size_t kMaxDeviceIdBytes = 64;
// Longest player name kept, in Unicode code points (after cleaning).
constexpr std::size_t kMaxNameCodePoints = 24;
// The name of a player who never renamed (the game's own default for "playername").
inline constexpr std::string_view kDefaultPlayerName = "Player";

// A device id: 1 to kMaxDeviceIdBytes printable ASCII characters, no space. Answers false with a reason.
bool ValidDeviceId(std::string_view id, std::string* why = nullptr);

// Money as the game sends it (a double's text form without '+', 1.5E30): decimal digits, one point, an exponent.
// Refuses hexadecimal floats, "nan", "inf", an overflow such as "1e999", negatives and anything after the number.
std::optional<double> ParseMoney(std::string_view text, std::string* why = nullptr);

// Money as decimal text for the top list: the shortest text that reads back as the same double, without '+'.
std::string FormatMoney(double money);

// A country: two ASCII letters (taken in either case, answered lower-case); "zz" is the unknown country.
std::optional<std::string> CleanCountry(std::string_view text, std::string* why = nullptr);

// A player name: must be valid UTF-8 (invalid bytes refuse the name, they are never guessed at); control and
// invisible characters (C0, C1, zero-width, bidirectional controls, soft hyphen, BOM, variation selectors) are
// removed, runs of white space become one space, the ends are trimmed, and it is cut to kMaxNameCodePoints.
// Refused when nothing is left.
std::optional<std::string> CleanName(std::string_view text, std::string* why = nullptr);

} // namespace crypta::server

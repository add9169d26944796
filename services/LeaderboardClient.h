#pragma once
// The leaderboard server's three requests and its one reply, as addresses and text: no game state, no network.

#include "services/LeaderboardService.h"

#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// Every request is a GET of the server's base address + "/quarrix/toplist.php" + a query whose values are
// percent-encoded here, the one place they are built, so no typed name can add a parameter of its own. The reply
// of the top list is read defensively: anything that is not exactly the documented shape is refused whole with a
// reason, never half used. The network itself is the engine's HttpClient; the game state (money, name, device)
// is handed in by the caller.
class LeaderboardClient {
public:
    static constexpr std::string_view path = "/quarrix/toplist.php";
    // More rows than any server sends; a longer list is refused as a broken reply.
    static constexpr std::size_t maxRows = 10'000;

    // The base address as the requests use it ("https://host[:port][/prefix]", no trailing "/"), or nothing with
    // problem set: only https is accepted (the certificate is checked), with a host, printable ASCII and no query
    // or fragment.
    static std::optional<std::string> CheckBaseAddress(std::string_view address, std::string& problem);

    static std::string ReportUrl(std::string_view base, std::string_view deviceId, std::string_view money,
                                 std::string_view country);
    static std::string TopListUrl(std::string_view base);
    static std::string RenameUrl(std::string_view base, std::string_view deviceId, std::string_view newName);

    // The money as the report sends it: the saved text form of the number with every "+" removed (1.5E+30 is
    // sent as 1.5E30).
    static std::string MoneyQueryText(std::string savedForm);

    // The top list of a reply body, or nothing with problem set: the body is one JSON object with an integer
    // "count" (32 bits) and an array "leaderPlayers" of objects whose "rank", "name", "country" and "money" are
    // all texts.
    static std::optional<LeaderList> ParseTopList(std::string_view body, std::string& problem);
};

} // namespace crypta

#pragma once
// The game's leaderboard client: the report, the top list and the rename of the world leaderboard.

#include "services/LeaderboardService.h"

#include <memory>
#include <optional>
#include <string>

namespace crypta {

// Design. The leaderboard service of a game whose server is known: it takes the player's money, name and device
// from the game (the keeper, the platform) and hands the requests to the engine's HTTP client, which runs them
// without blocking a frame and answers in a later frame. It lives in the session's GameServices for the whole run
// (the cached top list with it) and is installed by the executable (app/GameServicesInstall.cpp).
//
// The server's base address is the command-line one when given, else the saved "serveraddress"; it is decided at
// the first request of the run. Without one (or with one that is not an https address) the leaderboard stays off:
// one log line says why and how to set it, the report completes at once and the top list never arrives, so the
// popup shows its no-connection message.
//
// Request callbacks reach the controller through a weak pointer: one that arrives after the game ended does
// nothing.
class LeaderboardController : public LeaderboardService, public std::enable_shared_from_this<LeaderboardController> {
public:
    // commandLineAddress: the --server option, empty when not given.
    explicit LeaderboardController(std::string commandLineAddress = {});

    void ReportPlayer(std::function<void()> done) override;
    void RequestTopList(TopListDone done) override;
    void RenamePlayer(const std::string& newName) override;
    const LeaderList& CachedTopList() const override { return leaderList; }

    // The base address the requests go to, or nothing while the leaderboard is off (decided at the first call).
    const std::optional<std::string>& BaseAddress();

private:
    std::string commandLineAddress;
    // Decided once per run: the address in use, or nothing (and said once) when there is none.
    bool decided = false;
    std::optional<std::string> base;
    // The last top list received this run; empty at start.
    LeaderList leaderList;
};

} // namespace crypta

#pragma once
// The world leaderboard, as the game's code calls it.

#include "services/NotAvailable.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace crypta {

// One row of the top list as the server sends it; every field is text.
struct LeaderPlayer {
    std::string rank;
    std::string name;
    // Two lower-case letters naming the flag picture ("ru", "zz" for unknown).
    std::string country;
    // Decimal text, converted to a number only for display.
    std::string money;
};

// The top list: the rows in display order. count is the server's own row count; the game only tests it for 0.
struct LeaderList {
    int count = 0;
    std::vector<LeaderPlayer> leaderPlayers;
};

// Contract, for every implementation:
// - ReportPlayer sends the player's current money and country to the leaderboard server and calls done exactly
//   once, on the game's thread, when the request has completed, whether it succeeded or not (the report's answer
//   is not read). An implementation that cannot send at all calls done at once.
// - RequestTopList asks for the top list and calls done exactly once, on the game's thread (from inside the call
//   when nothing can be sent), with the list received (which also becomes CachedTopList()) or nothing when no readable list came
//   (no server, a network or HTTP error, a reply that is not a top list); the cache then stays as it was.
// - RenamePlayer sends the player's new name; its answer is not read and failures are silent.
// - CachedTopList is the last list received this run, empty (count 0) at the start of every run.
class LeaderboardService {
public:
    using TopListDone = std::function<void(const std::optional<LeaderList>&)>;

    virtual ~LeaderboardService() = default;

    virtual void ReportPlayer(std::function<void()> done) = 0;
    virtual void RequestTopList(TopListDone done) = 0;
    virtual void RenamePlayer(const std::string& newName) = 0;
    virtual const LeaderList& CachedTopList() const = 0;
};

// No leaderboard: nothing is sent, the report completes at once and the top list never arrives (answered at once).
class LeaderboardNotAvailable : public LeaderboardService, private NotAvailableNotice {
public:
    LeaderboardNotAvailable()
        : NotAvailableNotice("Leaderboard: no leaderboard client in this build; the player's money is not reported")
    {
    }
    explicit LeaderboardNotAvailable(std::string_view why) : NotAvailableNotice(why) {}

    void ReportPlayer(std::function<void()> done) override
    {
        TellOnce();
        if(done)
            done();
    }
    void RequestTopList(TopListDone done) override
    {
        TellOnce();
        if(done)
            done(std::nullopt);
    }
    void RenamePlayer(const std::string&) override { TellOnce(); }
    const LeaderList& CachedTopList() const override { return empty; }

private:
    LeaderList empty;
};

} // namespace crypta

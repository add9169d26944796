#pragma once
// The world leaderboard, as the game's code calls it.

#include "services/NotAvailable.h"

#include <functional>
#include <utility>

namespace crypta {

// Contract: ReportPlayer sends the player's current money and country to the leaderboard server and calls done
// exactly once, on the game's thread, when the request has completed, whether it succeeded or not (the report's
// answer is not read). An implementation that cannot send at all calls done at once.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;

    virtual void ReportPlayer(std::function<void()> done) = 0;
};

// No leaderboard: nothing is sent and the report completes at once.
class LeaderboardNotAvailable : public LeaderboardService, private NotAvailableNotice {
public:
    LeaderboardNotAvailable()
        : NotAvailableNotice("Leaderboard: no leaderboard client in this build; the player's money is not reported")
    {
    }
    void ReportPlayer(std::function<void()> done) override
    {
        TellOnce();
        if(done)
            done();
    }
};

} // namespace crypta

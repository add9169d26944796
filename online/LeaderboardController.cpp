/*
 * Sends the leaderboard's HTTP requests and keeps the last top list that could be read. Requests
 * first go through BaseAddress, which settles the server address on demand and then holds it for
 * the run; without an address nothing is sent. A received list is stored before the caller is
 * told, so CachedTopList is already current inside the caller's callback.
 */
#include "online/LeaderboardController.h"

#include "online/ServerAddress.h"

#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/GameServices.h"
#include "services/LeaderboardClient.h"
#include "state/GameDataController.h"
#include "state/NumberText.h"

namespace crypta {

LeaderboardController::LeaderboardController(std::string address) : commandLineAddress(std::move(address)) {}

const std::optional<std::string>& LeaderboardController::BaseAddress()
{
    if(decided)
        return base;
    std::string problem;
    base = ResolveServerAddress(commandLineAddress, problem);
    // ResolveServerAddress can return nothing in two ways. An empty problem means it is too early
    // to tell, so decided stays false and the next call tries again; a problem text settles the
    // run as offline and is logged once.
    if(!base && problem.empty())
        return base; // no game state yet: decide at a later call
    decided = true;
    if(!base)
        Log::Info("Online services: " + problem +
                  "; the leaderboard, remote configuration and analytics stay off this run");
    return base;
}

void LeaderboardController::ReportPlayer(std::function<void()> done)
{
    GameDataController* keeper = GameDataController::engine;
    // The callback runs on this path too, so a caller that waits for it still continues when no
    // report can be sent.
    if(!keeper || !BaseAddress())
    {
        if(done)
            done();
        return;
    }
    Platform& platform = GameServices::PlatformFacts();
    std::string url = LeaderboardClient::ReportUrl(
        *base, platform.DeviceUniqueIdentifier(),
        LeaderboardClient::MoneyQueryText(NumberText::Format(keeper->GetPlayerMoney())),
        MiningEngineController::ToCountryCode());
    // The answer is not read and failures are silent: the next report carries the then-current money.
    GameServices::Http().Get(std::move(url), [done = std::move(done)](const HttpResponse&) {
        if(done)
            done();
    });
}

void LeaderboardController::RequestTopList(TopListDone done)
{
    if(!BaseAddress())
    {
        if(done)
            done(std::nullopt);
        return;
    }
    // Does not keep the controller alive until the answer comes. The controller must be owned by a
    // shared_ptr; otherwise lock gives null and the list is not cached.
    std::weak_ptr<LeaderboardController> self = weak_from_this();
    GameServices::Http().Get(LeaderboardClient::TopListUrl(*base), [self, done = std::move(done)](
                                                                      const HttpResponse& response) {
        // Stays empty after a failed request or an unreadable body, which leaves leaderList
        // untouched and passes the failure on to the caller.
        std::optional<LeaderList> list;
        if(!response.Ok())
            Log::Warning("Leaderboard: the top list did not arrive (" +
                         (response.NetworkError() ? response.error : "HTTP status " + std::to_string(response.status)) +
                         ")");
        else
        {
            std::string problem;
            list = LeaderboardClient::ParseTopList(response.body, problem);
            if(!list)
                Log::Warning("Leaderboard: the server's top list cannot be read (" + problem +
                             "); the last list received stays");
        }
        std::shared_ptr<LeaderboardController> controller = self.lock();
        if(list && controller)
            controller->leaderList = *list;
        if(done)
            done(list);
    });
}

void LeaderboardController::RenamePlayer(const std::string& newName)
{
    if(!BaseAddress())
        return;
    std::string url =
        LeaderboardClient::RenameUrl(*base, GameServices::PlatformFacts().DeviceUniqueIdentifier(), newName);
    GameServices::Http().Get(std::move(url), [](const HttpResponse&) {});
}

} // namespace crypta

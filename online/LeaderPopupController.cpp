/*
 * Fills the leaderboard popup whenever it is enabled: OnEnable clears the view, sends the player's
 * report, then either draws the cached rows or asks for a new list. The answer is used only to
 * tell success from failure; the rows come from the service's cache, so the cache has to be
 * updated before the callback runs.
 */
#include "online/LeaderPopupController.h"

#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/LeaderPlayerController.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"

#include <chrono>

namespace crypta {

void LeaderPopupController::OnEnable()
{
    if(GameObject* message = noInternetMsg.Get())
        message->SetActive(false);
    if(GameObject* list = leaderPlayerList.Get())
        list->SetActive(false);
    if(MiningEngineController* miner = MiningEngineController::miner)
        miner->UpdatePlayerLeaderboardData();
    else
        GameServices::Leaderboard().ReportPlayer({});
    if(IsToplistExpired() || GameServices::Leaderboard().CachedTopList().count == 0)
        RequestTopList();
    else
        DrawLeaderboard();
}

bool LeaderPopupController::IsToplistExpired()
{
    GameDataController* keeper = GameDataController::engine;
    // Without a keeper there is no saved request time, so the list counts as expired and each
    // opening asks again.
    if(!keeper)
        return true;
    auto age = GetEngine().GetClock().UtcNow() - keeper->GetTopListLastRequestTime();
    // The cast drops fractions: with a period of 60, an age of 59.9 seconds becomes 59 and is
    // still fresh, while 60 is expired.
    return std::chrono::duration_cast<std::chrono::seconds>(age).count() >= leaderboardUpdatePeriod;
}

void LeaderPopupController::RequestTopList()
{
    if(GameDataController* keeper = GameDataController::engine)
        keeper->SetTopListLastRequstTime(GetEngine().GetClock().UtcNow());
    Handle<LeaderPopupController> self(this);
    // LeaderboardController answers inside this call when it has no server address. The message
    // can therefore appear while OnEnable is still running, so OnEnable has to hide it before
    // asking, not after.
    GameServices::Leaderboard().RequestTopList([self](const std::optional<LeaderList>& list) {
        LeaderPopupController* popup = self.Get();
        if(!popup)
            return;
        if(list)
            popup->DrawLeaderboard();
        else
            popup->ShowNoConnection();
    });
}

void LeaderPopupController::ShowNoConnection()
{
    if(GameObject* message = noInternetMsg.Get())
        message->SetActive(true);
}

void LeaderPopupController::DrawLeaderboard()
{
    GameObject* list = leaderPlayerList.Get();
    if(!list)
        return;
    Engine& engine = GetEngine();
    for(GameObject* row : list->GetChildren())
        engine.Destroy(row);
    list->SetActive(true);
    if(!engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("LeaderPopupController: no row template \"" + rowTemplate + "\"; the list stays empty");
        return;
    }
    for(const LeaderPlayer& player : GameServices::Leaderboard().CachedTopList().leaderPlayers)
    {
        GameObject* row = engine.Instantiate(rowTemplate, list);
        if(!row)
            return;
        if(auto* controller = row->GetComponent<LeaderPlayerController>())
            controller->SetPlayer(player);
    }
}

} // namespace crypta

/*
 * Saves the pause between dropping gifts, in seconds, taking the remote choice once it is
 * available. Start repeats this until a remote value has been read, which the saved fetch flag
 * records.
 */
#include "rewards/TestABController.h"

#include "services/GameServices.h"
#include "state/GameDataController.h"

namespace crypta {

int TestABController::IntervalOf(std::string_view value)
{
    if(value == "every_3_min")
        return 180;
    if(value == "every_5_min")
        return 300;
    return 60;
}

void TestABController::Start()
{
    if(GameDataController* keeper = GameDataController::engine; keeper && keeper->GetSkyhubFetch() == 0)
        SetDropGiftRepeatInterval();
}

void TestABController::SetDropGiftRepeatInterval()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    int interval = 60;
    RemoteConfig& remote = GameServices::Remote();
    auto group = keeper->Transaction();
    if(remote.IsRemoteConfigReady())
    {
        // The flag is set only here, in the same transaction as the interval; until then 60 is
        // saved and the next start tries again.
        interval = IntervalOf(remote.GetValueText("drop_gift_interval"));
        keeper->SetSkyhubFetch(1);
    }
    keeper->SetDropGiftRepeatInterval(interval);
    group.Commit();
}

} // namespace crypta

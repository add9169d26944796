/*
 * Acts on remote configuration as scene objects start: one component asks the bridge for a fetch,
 * the other turns the value at hand into a saved gift period without waiting for that fetch.
 */
#include "online/RemoteConfigComponents.h"

#include "online/SkyhubController.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"

namespace crypta {

void FretchRemoteConfig::Start()
{
    if(SkyhubController* bridge = SkyhubController::instance)
        bridge->FetchRemoteConfig();
}

void TestABController::Start()
{
    SetDropGiftRepeatInterval();
}

int TestABController::PeriodOf(std::string_view value)
{
    if(value == "every_3_min")
        return 180;
    if(value == "every_5_min")
        return 300;
    return 60;
}

void TestABController::SetDropGiftRepeatInterval()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper || keeper->GetSkyhubFetch() != 0)
        return;
    int period = 60;
    RemoteConfig& remote = GameServices::Remote();
    auto group = keeper->Transaction();
    // While this is false, 60 is saved but the mark stays 0, so a later start tries again; a ready
    // "every_5_min" saves 300 and the mark in the same transaction.
    if(remote.IsRemoteConfigReady())
    {
        period = PeriodOf(remote.GetValueText("drop_gift_interval"));
        keeper->SetSkyhubFetch(1);
    }
    keeper->SetDropGiftRepeatInterval(period);
    group.Commit();
}

} // namespace crypta

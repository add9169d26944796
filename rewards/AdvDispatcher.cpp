/*
 * Passes each rewarded-ad request on to the AdvController of the current scene. The controller is
 * looked up afresh through Shown() on every call, so no pointer is kept here that a scene change
 * could leave stale. When there is none, the request ends after the logged warning.
 */
#include "rewards/AdvDispatcher.h"

#include "engine/Log.h"
#include "rewards/AdvController.h"

#include <utility>

namespace crypta {

namespace {

AdvController* Shown()
{
    AdvController* controller = AdvController::current;
    if(!controller)
        Log::Warning("Rewards: this scene has no reward dispatcher (\"Adv\"); no ad is shown and nothing is credited");
    return controller;
}

} // namespace

void AdvDispatcher::PlayDoubleMiningAdv(const CryptaAmounts& offlineMined)
{
    if(AdvController* c = Shown())
        c->PlayDoubleMiningAdv(offlineMined);
}

void AdvDispatcher::PlayFreeMoneyAdv(double amount)
{
    if(AdvController* c = Shown())
        c->PlayFreeMoneyAdv(amount);
}

void AdvDispatcher::PlayFreeEnergyAdv(double amount)
{
    if(AdvController* c = Shown())
        c->PlayFreeEnergyAdv(amount);
}

void AdvDispatcher::PlayRandomGiftAdv()
{
    if(AdvController* c = Shown())
        c->PlayRandomGiftAdv();
}

void AdvDispatcher::PlayDroppingGiftAdv()
{
    if(AdvController* c = Shown())
        c->PlayDroppingGiftAdv();
}

void AdvDispatcher::PlayAdWatchPoint()
{
    if(AdvController* c = Shown())
        c->PlayAdWatchPoint();
}

void AdvDispatcher::PlayAdForDiscount(std::function<void()> paid)
{
    // With no controller the callback is dropped uncalled, so a caller must not count on hearing
    // back. Otherwise ownership moves on to the controller, which spares a copy of whatever the
    // callback captured.
    if(AdvController* c = Shown())
        c->PlayAdForDiscount(std::move(paid));
}

void AdvDispatcher::PlayInstantUpgradeAdv(int batteryLevel)
{
    if(AdvController* c = Shown())
        c->PlayInstantUpgradeAdv(batteryLevel);
}

void AdvDispatcher::PlayInstantRemoveAdv(int itemLevel)
{
    if(AdvController* c = Shown())
        c->PlayInstantRemoveAdv(itemLevel);
}

} // namespace crypta

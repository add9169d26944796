#pragma once
// The game's reward dispatcher service: the rewarded-ad operations of the screens, played by the shown scene's
// AdvController.

#include "services/RewardDispatcher.h"

namespace crypta {

// Installed by the executable in place of the not-available form. Screens below the rewards (the offline panel,
// the interface shell) call it through GameServices::Rewards(); it forwards to the AdvController of the shown
// scene, and a scene without one credits nothing and says so in the log.
class AdvDispatcher : public RewardDispatcher {
public:
    void PlayDoubleMiningAdv(const CryptaAmounts& offlineMined) override;
    void PlayFreeMoneyAdv(double freeMoneyAmount) override;
    void PlayFreeEnergyAdv(double freeEnergyAmount) override;
    void PlayRandomGiftAdv() override;
    void PlayDroppingGiftAdv() override;
    void PlayAdWatchPoint() override;
    void PlayAdForDiscount(std::function<void()> paid) override;
    void PlayInstantUpgradeAdv(int batteryLevel) override;
    void PlayInstantRemoveAdv(int itemLevel) override;
};

} // namespace crypta

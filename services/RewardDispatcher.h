#pragma once
// The reward dispatcher, as the game's screens call it: every reward paid for watching a rewarded ad.

#include "services/NotAvailable.h"

#include <functional>
#include <utility>
#include <vector>

namespace crypta {

// Crypta index and amount, in the order they are listed.
using CryptaAmounts = std::vector<std::pair<int, double>>;

// Contract: each operation asks for the ad of its placement and returns at once; what the ad pays is credited to
// the game state later, on the game's thread, only when the ad was earned (a failure or an early close credits
// nothing). An operation's argument is the amount offered, taken before the ad is requested.
class RewardDispatcher {
public:
    virtual ~RewardDispatcher() = default;

    // Twice each amount mined while away (the offline panel's double button).
    virtual void PlayDoubleMiningAdv(const CryptaAmounts& offlineMined) = 0;
    // The money and the energy the shortage popups offer.
    virtual void PlayFreeMoneyAdv(double freeMoneyAmount) = 0;
    virtual void PlayFreeEnergyAdv(double freeEnergyAmount) = 0;
    // A random reward (the gift popup and the dropping gift's popup).
    virtual void PlayRandomGiftAdv() = 0;
    virtual void PlayDroppingGiftAdv() = 0;
    // One ad watch point.
    virtual void PlayAdWatchPoint() = 0;
    // The cooler purchase popup's discount: paid calls the discounted payment, only when the ad pays (never for a
    // failure or an early close).
    virtual void PlayAdForDiscount(std::function<void()> paid) = 0;
    // The battery speed-ups: half the time left of the running upgrade of a battery level or of the removal from a
    // home item, or the end when under a minute is left.
    virtual void PlayInstantUpgradeAdv(int batteryLevel) = 0;
    virtual void PlayInstantRemoveAdv(int itemLevel) = 0;
};

// No rewarded ads: nothing is shown and nothing is credited.
class RewardDispatcherNotAvailable : public RewardDispatcher, private NotAvailableNotice {
public:
    RewardDispatcherNotAvailable()
        : NotAvailableNotice("Rewards: rewarded ads are not available in this build; no ad reward is credited")
    {
    }
    void PlayDoubleMiningAdv(const CryptaAmounts&) override { TellOnce(); }
    void PlayFreeMoneyAdv(double) override { TellOnce(); }
    void PlayFreeEnergyAdv(double) override { TellOnce(); }
    void PlayRandomGiftAdv() override { TellOnce(); }
    void PlayDroppingGiftAdv() override { TellOnce(); }
    void PlayAdWatchPoint() override { TellOnce(); }
    void PlayAdForDiscount(std::function<void()>) override { TellOnce(); }
    void PlayInstantUpgradeAdv(int) override { TellOnce(); }
    void PlayInstantRemoveAdv(int) override { TellOnce(); }
};

} // namespace crypta

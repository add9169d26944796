#pragma once
// The small popups around the rewards: the notices (ad loading, no ad available, not enough money), the two offers
// that pay money or energy for an ad when the player runs short, and the two popups that pay a fixed amount.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class InterfaceController;
class OverlayController;
class Text;

// A notice shown through the overlay without the membrane (it comes above the popup it was opened from); its
// button closes it back to its home. The three notices differ only in their texts, which are the scene's.
class RewardNoticePopup : public Component {
public:
    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;

    void Show();
    void ClosePopup();
};

// "Ad loading", "No ad available": notices of the ad flow.
class PopupAdvLoadingController : public RewardNoticePopup {};
class PopupNoAdvAvail : public RewardNoticePopup {};

// Shown by the shops when the player cannot pay; it keeps itself in front of its siblings while shown. Its ad
// button leads to the more-money offer, so the player who runs short is offered the video where it is needed.
class PopupNotEnoughMoneyController : public RewardNoticePopup {
public:
    Handle<InterfaceController> interfaceController;
    Handle<GameObject> moreMoneyOffer;   // the scene's more-money offer ("PopupMoreMoney")

    void OnEnable() override;
    // Closes this notice, then opens the more-money offer through the main interface (with its click).
    void OpenMoreMoneyOffer();
};

// Pays rewardAmount (set in the scene) each time it becomes active, and shows it.
class PopupEnergyRewardController : public Component {
public:
    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;
    Handle<Text> rewardAmountText;
    Handle<InterfaceController> interfaceController;   // its crystal display is refreshed
    double rewardAmount = 0.;

    void OnEnable() override;
};

class PopupMoneyRewardController : public Component {
public:
    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;
    Handle<Text> rewardAmountText;
    double rewardAmount = 0.;

    void OnEnable() override;
};

// The more-energy offer: a hundredth of the active crystals (10.1 when that is below 10), computed once, when the
// popup first starts in its scene, so that opening it again shows the same offer. Its button closes it and asks
// the reward dispatcher for the ad; the energy is credited only when the ad pays.
class PopupMoreEnergyController : public Component {
public:
    Handle<InterfaceController> interfaceController;
    Handle<GameObject> energyRewardLabel;   // a localized text with the parameter "energy_reward"
    double energyRewardAmount = 0.;

    void Start() override;
    void PlayMoreEnergyAdv();

    static double Offer(double activeCrystals);
};

// The more-money offer: a tenth of the money, at least 250000; otherwise as the energy offer.
class PopupMoreMoneyController : public Component {
public:
    static constexpr double minimumOffer = 250000.;

    Handle<InterfaceController> interfaceController;
    Handle<GameObject> moneyRewardLabel;   // a localized text with the parameter "money_reward"
    double moneyRewardAmount = 0.;

    void Start() override;
    void PlayMoreMoneyAdv();

    static double Offer(double money);
};

} // namespace crypta

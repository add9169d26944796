#pragma once
#include "engine/Math.h"

namespace crypta {

// The screens of the rewards every game scene carries, and the templates the ad service and the reward dispatcher
// make at run time.

class AdvController;
class Engine;
class GameObject;
class InterfaceController;
class OfflineMiningController;

// Under canvas: "Adv" with the scene's AdvController and the hidden reward popup "PopupAdvReward" (a title, the
// rows "RewardList" and the button "RewardOkBtn"). The offline panel's double button ("OfflineDoubleBtn") is
// shown: this scene pays the doubled haul. Call it after the offline panel and before the overlay.
AdvController* MakeRewardDispatcher(GameObject* canvas, InterfaceController* interface);

// The home's gifts: "AdGiftsBtn" opens the ad-gift popup ("PopupAdGifts", made by MakeRewardDispatcher with its
// units "GiftUnit", the points "WatchedAdvAmount", the countdown "GiftZoneTimer" and "AdWatchPointBtn");
// "GiftPopupBtn" below it opens "GiftPopup" ("FreeGiftBtn", "FreeGiftCountdown", "GiftAdvBtn"); the falling box
// "DroppingGift" (resting above the screen) opens "PopupGiftReward" ("GiftRewardAdBtn", "GiftRewardCloseBtn");
// "TestAB" takes the drop interval from the remote configuration; "BoostBtn" ("BoostTitle", "BoostDesc",
// "BoostEnabled", "BoostTimer") offers and shows boost mode.
void MakeGiftButtons(GameObject* canvas, InterfaceController* interface, AdvController* adv, Vector2 position);

// "prefabs/GiftUnit", "prefabs/AdLoadingScreen" (the panels "SearchingVideoPanel", "NetworkErrorPanel", "CannotFindVideoPanel", the
// circle "LoadingCircle", the close button "AdLoadingCloseBtn"), the placeholder ads "prefabs/AdFakeReward"
// ("AdFakeRewardPanel" with "AdCounterText" and "AdFakeCloseBtn") and "prefabs/AdFakeInterstitial"
// ("AdFakeInterstitialPanel" with "AdFakeLinkBtn" and "AdFakeInterstitialCloseBtn"), and the reward popup's rows
// "prefabs/RewardCryptaRow", "prefabs/RewardMoneyRow", "prefabs/RewardEnergyRow", "prefabs/RewardWatchPointRow",
// "prefabs/RewardGiftRow".
void RegisterRewardTemplates(Engine& engine);

} // namespace crypta

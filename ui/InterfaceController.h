#pragma once
// The main interface of a game scene: money, energy and home level, the gift button, navigation between the
// scenes, tap mining, the dropping gift's small popup and the game reset.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "ui/OverlayController.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace crypta {

class GameObject;
class Text;

// Every field is set when the scene is built; any may be absent, and then the operations that need it skip that
// part (an absent overlay is looked up as the scene object "Overlay"). While it lives after starting, this
// controller redraws the money whenever the keeper changes it (GameDataController::onMoneyChanged), and the active
// crystals whenever a purchase spends them (GameUpgradePurchase::onActiveCrystalsChanged,
// BatterySets::onActiveCrystalsChanged).
//
// Rewarded ads go to the game's reward dispatcher (GameServices::Rewards()), which says in the log when the build
// has none.
//
// Touches: the tap area calls PlayerMines(true). "A touch is present" is what the touch source reports; the
// default source answers with the canvas point where the pointer last went down (the window reports every mouse
// and finger press there, just before the click it becomes), or the canvas centre when no pointer ever went down,
// so the headless driver's taps, which press the tap area directly, mine as a real tap does. A test (or a
// platform that knows better) installs its own source with SetTouchSource.
class InterfaceController : public Component {
public:
    // The first touch on the screen in canvas units, or nothing when no finger is down.
    using TouchSource = std::function<std::optional<Vector2>()>;

    Handle<Text> moneyAmount;
    Handle<Text> crystalAmount;
    // Objects with a Localize declaring "homelevel", and "homenextlevel".
    Handle<GameObject> avatarLevel;
    Handle<GameObject> level;
    Handle<GameObject> giftPopupBtn;
    Handle<GameObject> giftPopupBtnIcon;
    // Shown when the lab is still closed.
    Handle<GameObject> popupLabNotAvail;
    // The falling gift box, and the small popup it opens.
    Handle<GameObject> droppingGift;
    Handle<GameObject> popupGiftReward;
    Handle<OverlayController> overlayController;

    // The touch source of the game, a part of its session (the default while empty).
    struct State {
        TouchSource touchSource;
    };

    // Replaces the touch source of the running game; an empty function restores the default.
    static void SetTouchSource(TouchSource source);
    // What the touch source reports now.
    static std::optional<Vector2> CurrentTouch();

    // Listens for the home's item purchases while the interface is shown (ShowBoughtHomeItem).
    void OnEnable() override;
    void OnDisable() override;
    // Money, listening to the keeper's money changes, the gift pulse, home level, crystals.
    void Start() override;
    void OnDestroy() override;

    // ---- display ----
    // The money in the short number form followed by " $".
    void UpdatePlayerMoney();
    // The active crystals in the short number form.
    void UpdateCrystalsAmount();
    // "homelevel" of avatarLevel = the home level, "homenextlevel" of level = the home level + 1.
    void UpdatePlayerLevel();
    // The gift icon pulses to 1.2 and back in 0.5 s each, linear, forever.
    void AnimateGiftBtn();

    // ---- navigation ----
    // Click sound, then the upgrade scene.
    void UpgradePlayer();
    // The lab (its name in any letter case) while the lab is closed shows the lab-closed popup; any other room (or
    // the open lab) plays the click sound and loads the scene of that name.
    void MoveToRoom(std::string_view roomName);
    // After an item was bought for the home (ItemPurchase::onHomeItemPurchased): the room opens at the end of the
    // frame and fades the new item in (the scene parameter "showItem").
    void ShowBoughtHomeItem(int itemId);
    // From home level 9 on: worker 0 owns an item at position 9 or later.
    bool IsLabAccessable();
    // Click sound, then the overlay shows the popup (membrane, fade-in) or closes it.
    void ShowPopup(GameObject* popup);
    void ClosePopup(GameObject* popup);

    // ---- mining ----
    // The tap area's action: the mining sound, then one tap of the mining engine. A finger tap with no touch
    // present mines nothing; with one, the engine gets its position and places the coin there.
    void PlayerMines(bool isFingerTouch);

    // ---- gifts and ads ----
    void PlayAdWatchPoint();
    // The falling box was tapped: it goes, the small reward popup opens.
    void ShowGiftRewardPopup();
    // The popup's watch button: the popup goes and the dispatcher plays the gift's ad.
    void PlayDroppingGiftAdv();
    void CloseGiftRewardPopup();

    // ---- reset ----
    // The reset popup's confirm action: click sound, the game reset (GameReset), then the room.
    void ResetGame();
    // The reset's crystal conversion and starting data, as steps of their own.
    void UpdateResetCrystals();
    void SetGameStartingData();

private:
    OverlayController* Overlay();
    void SetParameter(GameObject* object, std::string_view name, std::string_view value);

    SequenceHandle giftPulse;
    // The home purchase's subscription, while this interface is shown.
    Connection homeItemListener;
    // The keeper's money changes, while this interface lives.
    Connection moneyListener;
    // Active crystals spent on a game upgrade or a battery set, while this interface lives.
    Connection crystalsListener;
    Connection setCrystalsListener;
};

} // namespace crypta

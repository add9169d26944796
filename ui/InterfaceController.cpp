/*
 * Connects a scene's main interface to the rest of the game: it draws money, crystals and home
 * level from the state keeper, and turns button actions into scene loads, overlay popups, mining
 * taps, ads and resets. Start draws the values once and subscribes to later changes, which then
 * call the same update methods. The purchase listener follows enabling and disabling, while the
 * others last until destruction. Most actions play the click sound first, and absent objects are
 * skipped, often with a warning in the log.
 */
#include "ui/InterfaceController.h"

#include "batteries/BatterySets.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/InputEvents.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "services/GameServices.h"
#include "staff/ItemPurchase.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"
#include "state/Scenes.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"
#include "upgrades/GameReset.h"
#include "upgrades/GameUpgradePurchase.h"

#include <string>
#include <utility>

namespace crypta {

namespace {
// The lab opens with an item at this position (1-based) of the home's purchased list.
constexpr size_t labItemPosition = 9;

// With no pointer press so far this gives (0, 0), the canvas centre, so the default source never
// reports a missing touch. Only an installed source can make a finger tap mine nothing.
std::optional<Vector2> DefaultTouch()
{
    if(const std::optional<Vector2>& last = InputEvents::Get().lastPointerDown)
        return last;
    return Vector2{};
}

// Returned by reference, so SetTouchSource writes straight into the session's slot and the
// override belongs to that session.
InterfaceController::TouchSource& TouchSourceSlot()
{
    return CurrentSession().Get<InterfaceController::State>().touchSource;
}

GameDataController* Keeper()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        Log::Warning("InterfaceController: the game state keeper is not there");
    return keeper;
}
}

void InterfaceController::SetTouchSource(TouchSource source)
{
    TouchSourceSlot() = std::move(source);
}

std::optional<Vector2> InterfaceController::CurrentTouch()
{
    if(const TouchSource& source = TouchSourceSlot())
        return source();
    return DefaultTouch();
}

void InterfaceController::OnEnable()
{
    // The listener holds a handle instead of this and resolves it at each event, so an event that
    // arrives after the controller is gone does nothing.
    Handle<InterfaceController> self(this);
    homeItemListener = ItemPurchase::onHomeItemPurchased.AddListener([self](int itemId) {
        if(InterfaceController* controller = self.Get())
            controller->ShowBoughtHomeItem(itemId);
    });
}

void InterfaceController::OnDisable()
{
    homeItemListener.Reset();
}

void InterfaceController::Start()
{
    UpdatePlayerMoney();
    // The money subscription needs the keeper to exist at this point; if it does not, no later
    // step here makes one. The crystal listeners below do not depend on it.
    if(GameDataController* keeper = Keeper())
    {
        Handle<InterfaceController> self(this);
        moneyListener = keeper->onMoneyChanged.AddListener([self] {
            if(InterfaceController* controller = self.Get())
                controller->UpdatePlayerMoney();
        });
    }
    Handle<InterfaceController> self(this);
    auto redrawCrystals = [self] {
        if(InterfaceController* controller = self.Get())
            controller->UpdateCrystalsAmount();
    };
    // Both sources share one callback, which reads the current total from the keeper rather than
    // adding up changes, so a repeated event does no harm.
    crystalsListener = GameUpgradePurchase::onActiveCrystalsChanged().AddListener(redrawCrystals);
    setCrystalsListener = BatterySets::onActiveCrystalsChanged().AddListener(redrawCrystals);
    AnimateGiftBtn();
    UpdatePlayerLevel();
    UpdateCrystalsAmount();
}

void InterfaceController::OnDestroy()
{
    moneyListener.Reset();
    crystalsListener.Reset();
    setCrystalsListener.Reset();
    // The pulse loops forever and scales the icon, so it has to be stopped here rather than left
    // to finish.
    giftPulse.Kill();
}

// ---- display ----

void InterfaceController::UpdatePlayerMoney()
{
    Text* label = moneyAmount.Get();
    GameDataController* keeper = Keeper();
    if(label && keeper)
        label->text = Util::FormatNumber(keeper->GetPlayerMoney()) + " $";
}

void InterfaceController::UpdateCrystalsAmount()
{
    Text* label = crystalAmount.Get();
    GameDataController* keeper = Keeper();
    if(label && keeper)
        label->text = Util::FormatNumber(keeper->GetPlayerActiveCrystals());
}

void InterfaceController::SetParameter(GameObject* object, std::string_view name, std::string_view value)
{
    if(!object)
        return;
    if(Localize* localize = object->GetComponent<Localize>())
        localize->SetStringParameter(name, value);
    else
        Log::Warning("InterfaceController: \"" + object->GetPath() + "\" has no localized text for " + std::string(name));
}

void InterfaceController::UpdatePlayerLevel()
{
    GameDataController* keeper = Keeper();
    if(!keeper)
        return;
    // Worker 0 is the home. At level 4 the avatar shows 4 and the other label shows 5.
    int homeLevel = keeper->GetWorkerLevel(0);
    SetParameter(avatarLevel.Get(), "homelevel", std::to_string(homeLevel));
    SetParameter(level.Get(), "homenextlevel", std::to_string(homeLevel + 1));
}

void InterfaceController::AnimateGiftBtn()
{
    GameObject* icon = giftPopupBtnIcon.Get();
    if(!icon)
        return;
    // A repeated call ends the previous loop first, so two endless sequences never scale the same
    // icon against each other.
    giftPulse.Kill();
    giftPulse = GetEngine().Tweens().CreateSequence();
    giftPulse.Append(DoScale(icon, {1.2f, 1.2f, 1.f}, 0.5f).SetEase(Ease::Linear))
        .Append(DoScale(icon, {1.f, 1.f, 1.f}, 0.5f).SetEase(Ease::Linear));
    giftPulse.SetLoops(-1);
}

// ---- navigation ----

void InterfaceController::UpgradePlayer()
{
    GameSoundsController::PlayClick();
    GetEngine().LoadScene(SceneNames::upgrade);
}

void InterfaceController::MoveToRoom(std::string_view roomName)
{
    // The lab check runs only for the lab's name, so other rooms never read the purchase list. The
    // closed branch returns before the click because ShowPopup plays its own.
    if(SceneNames::Same(roomName, SceneNames::lab) && !IsLabAccessable())
    {
        ShowPopup(popupLabNotAvail.Get());
        return;
    }
    GameSoundsController::PlayClick();
    GetEngine().LoadScene(roomName);
}

void InterfaceController::ShowBoughtHomeItem(int itemId)
{
    // The parameter is stored before the load is requested, so it is in place when the home scene
    // comes up and looks for the item to reveal.
    Scenes::setParam("showItem", itemId);
    GetEngine().LoadScene(SceneNames::home);
}

bool InterfaceController::IsLabAccessable()
{
    GameDataController* keeper = Keeper();
    if(!keeper)
        return false;
    std::vector<bool> owned = keeper->GetPurchasedItemList(0);
    // Positions are 1-based, so position 9 reads owned[8]. A list of 8 entries or fewer never
    // enters the loop and the lab stays closed; an owned item at position 12 opens it even if 9 to
    // 11 are not owned.
    for(size_t position = labItemPosition; position <= owned.size(); ++position)
        if(owned[position - 1])
            return true;
    return false;
}

// The field set in the scene wins; the lookup by name is a fallback and its result is not stored,
// so it runs again at each call.
OverlayController* InterfaceController::Overlay()
{
    if(OverlayController* overlay = overlayController.Get())
        return overlay;
    OverlayController* overlay = OverlayController::InScene(GetEngine());
    if(!overlay)
        Log::Warning("InterfaceController: this scene has no overlay for its popups");
    return overlay;
}

void InterfaceController::ShowPopup(GameObject* popup)
{
    GameSoundsController::PlayClick();
    if(OverlayController* overlay = Overlay())
        overlay->ShowPopup(popup);
}

void InterfaceController::ClosePopup(GameObject* popup)
{
    GameSoundsController::PlayClick();
    if(OverlayController* overlay = Overlay())
        overlay->ClosePopup(popup);
}

// ---- mining ----

void InterfaceController::PlayerMines(bool isFingerTouch)
{
    // The sound comes before the checks, so a tap is heard even when there is no engine or no
    // touch and nothing is mined.
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnMining();
    MiningEngineController* miner = MiningEngineController::miner;
    if(!miner)
    {
        Log::Warning("InterfaceController: no mining engine to mine with");
        return;
    }
    if(isFingerTouch)
    {
        std::optional<Vector2> touch = CurrentTouch();
        if(!touch)
            return;
        // Position and flag are written before the engine's PlayerMines runs, since that call
        // takes no arguments and gets the tap through these fields.
        miner->touch.position = *touch;
        miner->isFingerTouch = true;
    }
    else
        miner->isFingerTouch = false;
    miner->PlayerMines();
}

// ---- gifts and ads ----

void InterfaceController::PlayAdWatchPoint()
{
    GameSoundsController::PlayClick();
    GameServices::Rewards().PlayAdWatchPoint();
}

void InterfaceController::ShowGiftRewardPopup()
{
    GameSoundsController::PlayClick();
    // Box and popup are switched directly, without the overlay, so no membrane or fade is involved
    // and CloseGiftRewardPopup only has to deactivate the popup.
    if(GameObject* box = droppingGift.Get())
        box->SetActive(false);
    if(GameObject* popup = popupGiftReward.Get())
        popup->SetActive(true);
}

void InterfaceController::PlayDroppingGiftAdv()
{
    GameSoundsController::PlayClick();
    if(GameObject* popup = popupGiftReward.Get())
        popup->SetActive(false);
    GameServices::Rewards().PlayRandomGiftAdv();
}

void InterfaceController::CloseGiftRewardPopup()
{
    GameSoundsController::PlayClick();
    if(GameObject* popup = popupGiftReward.Get())
        popup->SetActive(false);
}

// ---- reset ----

void InterfaceController::ResetGame()
{
    GameSoundsController::PlayClick();
    // Without a keeper nothing is reset and the scene stays. Otherwise the reset runs before the
    // load, so the home scene is built from the new state.
    if(!Keeper())
        return;
    GameReset::ResetGame();
    GetEngine().LoadScene(SceneNames::home);
}

void InterfaceController::UpdateResetCrystals()
{
    GameReset::UpdateResetCrystals();
}

void InterfaceController::SetGameStartingData()
{
    GameReset::SetGameStartingData();
}

} // namespace crypta

/*
 * Runs the notices, the two paying popups and the two ad offers shown around rewards. Notices and
 * paying popups go through the overlay, or are switched directly when there is none, while offers
 * close through the main interface. The paying popups credit their amount as soon as they are
 * enabled. An offer works out its amount in Start, keeps it in a field and later passes that same
 * amount to the reward dispatcher, so the label and the request agree.
 */
#include "rewards/ShortagePopups.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "rewards/AdvController.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"
#include "state/Util.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

#include <algorithm>

namespace crypta {

namespace {

// The popup's overlay, or the scene's ("Overlay") when none was set.
OverlayController* OverlayOf(const Handle<OverlayController>& set, Engine& engine)
{
    if(OverlayController* overlay = set.Get())
        return overlay;
    GameObject* found = engine.FindIncludingInactive("Overlay");
    return found ? found->GetComponent<OverlayController>() : nullptr;
}

void ShowOnly(GameObject* panel, const Handle<OverlayController>& overlay, Engine& engine)
{
    if(!panel)
        return;
    if(OverlayController* o = OverlayOf(overlay, engine))
        o->ShowPopupOnly(panel);
    else
        panel->SetActive(true);
}

// Puts the formatted amount into a named parameter of the label's localized text, so the sentence
// around it stays translatable. A label without a Localize keeps its text and leaves a warning in
// the log.
void SetOffer(GameObject* label, std::string_view parameter, double amount)
{
    if(!label)
        return;
    if(Localize* localize = label->GetComponent<Localize>())
        localize->SetStringParameter(parameter, Util::FormatNumber(amount));
    else
        Log::Warning("Offer popup: \"" + label->GetPath() + "\" has no localized text for " + std::string(parameter));
}

// Closes an offer through the main interface (with its click), as every popup of the interface closes.
void CloseOffer(const Handle<InterfaceController>& ui, GameObject* popup)
{
    if(InterfaceController* c = ui.Get())
        c->ClosePopup(popup);
    else
        popup->SetActive(false);
}

} // namespace

void RewardNoticePopup::Show()
{
    ShowOnly(panel.Get(), overlayController, GetEngine());
}

void RewardNoticePopup::ClosePopup()
{
    GameObject* shown = panel.Get();
    if(!shown)
        return;
    if(OverlayController* o = OverlayOf(overlayController, GetEngine()))
        o->ClosePopupOnly(shown);
    else
        shown->SetActive(false);
}

void PopupNotEnoughMoneyController::OnEnable()
{
    // Later siblings are drawn over earlier ones, so moving to the end on each activation keeps
    // the notice above popups added since.
    GetGameObject()->SetAsLastSibling();
}

void PopupNotEnoughMoneyController::OpenMoreMoneyOffer()
{
    // The notice closes before the offer is looked up, so the button dismisses it even in a scene
    // without an offer.
    ClosePopup();
    GameObject* offer = moreMoneyOffer.Get();
    if(!offer)
    {
        Log::Warning("Not-enough-money popup: the scene has no more-money offer; only the notice closes");
        return;
    }
    if(InterfaceController* c = interfaceController.Get())
        c->ShowPopup(offer);
    else
        offer->SetActive(true);
}

void PopupEnergyRewardController::OnEnable()
{
    ShowOnly(panel.Get(), overlayController, GetEngine());
    if(Text* text = rewardAmountText.Get())
        text->text = "x " + Util::FormatNumber(rewardAmount);
    // The payment is tied to activation, not to a button: enabling this object twice pays twice.
    // Without a keeper the amount is shown but not credited.
    if(GameDataController* keeper = GameDataController::engine)
    {
        auto group = keeper->Transaction();
        keeper->UpdatePlayerActiveCrystalsBy(rewardAmount);
        group.Commit();
    }
    // Runs after the commit, so the display is refreshed once the new balance is in the keeper.
    if(InterfaceController* ui = interfaceController.Get())
        ui->UpdateCrystalsAmount();
}

void PopupMoneyRewardController::OnEnable()
{
    ShowOnly(panel.Get(), overlayController, GetEngine());
    if(Text* text = rewardAmountText.Get())
        text->text = "x " + Util::FormatNumber(rewardAmount) + "$";
    // Pays on each activation like the energy popup, but asks for no refresh of a money display.
    if(GameDataController* keeper = GameDataController::engine)
    {
        auto group = keeper->Transaction();
        keeper->UpdatePlayerMoneyBy(rewardAmount);
        group.Commit();
    }
}

double PopupMoreEnergyController::Offer(double activeCrystals)
{
    // The formula belongs to AdvController, so the offer follows any change made there.
    return AdvController::EnergyReward(activeCrystals);
}

void PopupMoreEnergyController::Start()
{
    GameDataController* keeper = GameDataController::engine;
    // Without a keeper the balance counts as 0, and the offer is whatever the formula gives for
    // that.
    energyRewardAmount = Offer(keeper ? keeper->GetPlayerActiveCrystals() : 0.);
    SetOffer(energyRewardLabel.Get(), "energy_reward", energyRewardAmount);
}

void PopupMoreEnergyController::PlayMoreEnergyAdv()
{
    // The offer closes before the ad is requested, so it is already out of the way when the
    // dispatcher starts its own flow.
    CloseOffer(interfaceController, GetGameObject());
    GameServices::Rewards().PlayFreeEnergyAdv(energyRewardAmount);
}

double PopupMoreMoneyController::Offer(double money)
{
    // A tenth of 5000000 is 500000 and is offered as it is; a tenth of 1000000 is only 100000, so
    // the minimum of 250000 applies. The two meet at 2500000.
    return std::max(money / 100. * 10., minimumOffer);
}

void PopupMoreMoneyController::Start()
{
    GameDataController* keeper = GameDataController::engine;
    moneyRewardAmount = Offer(keeper ? keeper->GetPlayerMoney() : 0.);
    SetOffer(moneyRewardLabel.Get(), "money_reward", moneyRewardAmount);
}

void PopupMoreMoneyController::PlayMoreMoneyAdv()
{
    CloseOffer(interfaceController, GetGameObject());
    GameServices::Rewards().PlayFreeMoneyAdv(moneyRewardAmount);
}

} // namespace crypta

/*
 * Fills the texts of the reset popup from the game state. OnEnable writes the cooler's percentage,
 * which then stays as it is until the next opening, and notes whether the review popup is due. The
 * first Update shows that popup, and every Update writes the crystal numbers again.
 */
#include "shop/PopupResetGameController.h"

#include "catalogues/CoolerData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "shop/ShopText.h"
#include "state/GameDataController.h"
#include "state/NumberText.h"
#include "state/Util.h"
#include "ui/OverlayController.h"

namespace crypta {

namespace {
// Cooler 3: the percent of its default price every active crystal adds to a coin's selling price.
constexpr int priceBonusCooler = 3;
}

std::pair<std::string, std::string> PopupResetGameController::EarnTexts(double passive)
{
    if(passive / 100. < 2.)
        return {"+1", ""};
    return {"1%", "(+" + Util::FormatNumber(passive / 100.) + ")"};
}

void PopupResetGameController::OnEnable()
{
    ShopText::SetParameter(resetIntro.Get(), "poweramount",
                           NumberText::Format(CoolerData::GetCurrentUpgradeData(priceBonusCooler)));
    GameDataController* keeper = GameDataController::engine;
    reviewPending = keeper && keeper->AskPlayerForReview() && ratePopup.Get();
    DrawNumbers();
}

void PopupResetGameController::Update()
{
    if(reviewPending)
    {
        // Cleared before the popup is shown, so one opening asks at most once although Update runs
        // every frame.
        reviewPending = false;
        GameObject* rate = ratePopup.Get();
        // Over the overlay's membrane like every popup, without a second click sound.
        if(OverlayController* overlay = OverlayController::InScene(GetEngine()))
            overlay->ShowPopup(rate);
        else if(rate)
            rate->SetActive(true);
    }
    DrawNumbers();
}

void PopupResetGameController::DrawNumbers()
{
    GameDataController* keeper = GameDataController::engine;
    // Without a keeper the texts keep what they showed last.
    if(!keeper)
        return;
    const double passive = keeper->GetPlayerPassiveCrystals();
    ShopText::SetParameter(passiveCrystals.Get(), "reset_amount", Util::FormatNumber(passive));
    ShopText::SetParameter(activeCrystals.Get(), "reset_amount", Util::FormatNumber(keeper->GetPlayerActiveCrystals()));
    GameObject* earn = earnMore.Get();
    ShopText::SetParameter(earn, "earnbalance",
                           Util::FormatNumber(MiningEngineController::GetCrystalEarningData()[0]) + "$");
    auto [percent, powers] = EarnTexts(passive);
    ShopText::SetParameter(earn, "earnpercent", percent);
    ShopText::SetParameter(earn, "earnpowers", powers);
}

} // namespace crypta

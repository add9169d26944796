/*
 * Opens the bank panel at the start and switches between the regular and the boosted price mark.
 * UpdateBoostMark compares the saved end of the boost with the clock once per call, so the marks
 * hold until it is called again.
 */
#include "market/BankShopController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameDataController.h"
#include "ui/OverlayController.h"

#include <chrono>

namespace crypta {

void BankShopController::Start()
{
    OverlayController* overlay = overlayController.Get();
    GameObject* shown = panel.Get();
    if(!overlay || !shown)
    {
        Log::Error("BankShopController: the bank needs its panel and the overlay; the panel is not opened");
        return;
    }
    overlay->ShowPanel(shown);
}

void BankShopController::OnEnable()
{
    UpdateBoostMark();
}

int BankShopController::BoostSecondsLeft(DateTime boostEnd, DateTime now)
{
    using namespace std::chrono;
    long long whole = duration_cast<seconds>(boostEnd - now).count();   // truncated towards zero
    // With 5 minutes 7 seconds left, whole is 307, which gives 5 and 7 and again 307. After the
    // end the sign carries through: -90 gives -1 and -30, so -90.
    long long minutesPart = whole / 60 % 60;
    long long secondsPart = whole % 60;
    return static_cast<int>(minutesPart * 60 + secondsPart);
}

void BankShopController::UpdateBoostMark()
{
    GameDataController* keeper = GameDataController::engine;
    int remaining = keeper ? BoostSecondsLeft(keeper->GetBoostEndTime(), GetEngine().GetClock().UtcNow()) : 0;
    // Fractions are already cut off, so 1.9 seconds count as 1 and show the regular mark, as does
    // a missing keeper with its 0.
    bool boosted = remaining >= 2;
    if(GameObject* regular = priceReg.Get())
        regular->SetActive(!boosted);
    if(GameObject* boost = priceBoost.Get())
        boost->SetActive(boosted);
}

} // namespace crypta

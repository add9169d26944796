/*
 * Runs the gift popup, choosing between the free-gift button and a countdown by the time since the
 * last free gift. Opening it starts the countdown routine if the wait is still on, and the routine
 * swaps in the button once the wait ends. Both gift buttons close this popup first and then hand
 * over to the AdvController.
 */
#include "rewards/GiftPopupController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "i18n/Localize.h"
#include "rewards/AdvController.h"
#include "state/GameDataController.h"
#include "ui/InterfaceController.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace crypta {

void GiftPopupController::OnEnable()
{
    UpdateShowFreeGiftBtnStatus();
}

double GiftPopupController::Elapsed() const
{
    // With no data controller the result is 0, so the popup stays in its waiting state and the
    // button is hidden.
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return 0.;
    double elapsed = std::chrono::duration<double>(GetEngine().GetClock().UtcNow() -
                                                   keeper->GetFreeGiftLastRequestTime()).count();
    return std::max(elapsed, 0.);
}

std::string GiftPopupController::CountdownText(double elapsed)
{
    long e = static_cast<long>(std::floor(std::clamp(elapsed, 0., double(disableFreeGiftTime))));
    // Each field is taken from 11:59:59, so none has to borrow from the next: 3725 seconds is 1 h
    // 2 min 5 s and gives 10:57:54.
    long h = e / 3600, m = e % 3600 / 60, s = e % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", std::max(11 - h, 0L), 59 - m, 59 - s);
    return text;
}

void GiftPopupController::UpdateShowFreeGiftBtnStatus()
{
    bool waiting = Elapsed() < disableFreeGiftTime;
    if(GameObject* shown = countdown.Get())
        shown->SetActive(waiting);
    if(GameObject* button = freeGiftBtn.Get())
        button->SetActive(!waiting);
    if(waiting)
    {
        // An earlier countdown may still be running, and stopping it keeps a single routine
        // writing the text.
        StopRoutine(countdownRoutine);
        countdownRoutine = StartRoutine(FreeGiftCountdown());
    }
}

Routine GiftPopupController::FreeGiftCountdown()
{
    for(;;)
    {
        // The elapsed time is read anew on every pass rather than counted, so late wake-ups do not
        // add up.
        double elapsed = Elapsed();
        if(elapsed >= disableFreeGiftTime)
        {
            UpdateShowFreeGiftBtnStatus();
            co_return;
        }
        if(GameObject* shown = countdown.Get())
            if(Localize* localize = shown->GetComponent<Localize>())
                localize->SetStringParameter("giftavailable", CountdownText(elapsed));
        co_await Wait{1.};
    }
}

void GiftPopupController::Close()
{
    if(InterfaceController* ui = interfaceController.Get())
        ui->ClosePopup(GetGameObject());
    else
        GetGameObject()->SetActive(false);
}

void GiftPopupController::GetFreeGift()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper || Elapsed() < disableFreeGiftTime)
        return;   // a second press of a button still on screen
    {
        auto group = keeper->Transaction();
        keeper->SetFreeGiftLastRequstTime(GetEngine().GetClock().UtcNow());
        group.Commit();
    }
    Close();
    if(AdvController* adv = advController.Get())
        adv->GiveFreeGift();
}

void GiftPopupController::GetAdvGift()
{
    Close();
    if(AdvController* adv = advController.Get())
        adv->PlayRandomGiftAdv();
}

} // namespace crypta

/*
 * Shows the time left until the ad gifts are replaced and asks the popup for new ones when it runs
 * out. Enabling reads the saved refresh time once, and Update then subtracts frame time from it.
 */
#include "rewards/GiftZoneTimerController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "i18n/Localize.h"
#include "rewards/PopupAdGiftsController.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace crypta {

void GiftZoneTimerController::OnEnable()
{
    StartTimer();
}

void GiftZoneTimerController::StartTimer()
{
    // Zero is set first, so a missing or unreadable refresh time counts as run out.
    timeLeft = 0.f;
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    std::optional<DateTime> refresh = DateTimeText::Parse(keeper->GetGiftZoneUpdateTime());
    if(!refresh)
        return;
    // The result may be negative when the refresh time has passed; the drawing shows that as
    // 00:00:00.
    auto left = std::chrono::duration_cast<std::chrono::seconds>(*refresh - GetEngine().GetClock().UtcNow());
    timeLeft = static_cast<float>(left.count());
    DrawCountdown();
}

void GiftZoneTimerController::Update()
{
    if(timeLeft > 1.f)
    {
        timeLeft -= GetEngine().GetClock().DeltaTime();
        DrawCountdown();
    }
    else if(PopupAdGiftsController* popup = popupAdGiftsController.Get();
            popup && popup->GetGameObject()->ActiveInHierarchy())
        TimeIsUp();
}

void GiftZoneTimerController::DrawCountdown()
{
    double t = std::max(0.f, timeLeft);
    // Hours are not wrapped at a day: 100000 seconds gives 27:46:40.
    long h = static_cast<long>(std::floor(t / 3600.));
    long m = static_cast<long>(std::floor((t - 3600. * h) / 60.));
    long s = static_cast<long>(std::floor(t - 3600. * h - 60. * m));
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", h, m, s);
    if(Localize* localize = GetGameObject()->GetComponent<Localize>())
        localize->SetStringParameter("time", text);
}

void GiftZoneTimerController::TimeIsUp()
{
    if(PopupAdGiftsController* popup = popupAdGiftsController.Get())
        popup->ChangeGifts();
}

} // namespace crypta

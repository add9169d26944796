#pragma once
// The countdown to the next full refresh of the ad-gift offer.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class PopupAdGiftsController;

// On the timer's text, which has a localized text with the parameter "time" (hh:mm:ss). When one second or less
// is left the popup makes a new offer, which restarts the countdown. A refresh time more than a day ahead (a
// clock set back) counts down from the saved time as it is; the display keeps every hour.
class GiftZoneTimerController : public Component {
public:
    float timeLeft = 0.f;
    Handle<PopupAdGiftsController> popupAdGiftsController;

    void OnEnable() override;
    void Update() override;

    void StartTimer();
    void DrawCountdown();
    void TimeIsUp();
};

} // namespace crypta

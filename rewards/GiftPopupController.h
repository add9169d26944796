#pragma once
// The gift popup: one free random reward every 12 hours, and a random reward for a video at any time.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class AdvController;
class GameObject;
class InterfaceController;

// Decided from the saved time of the last free gift each time the popup opens: the free-gift button while 12
// hours have passed, else the countdown to it (hh:mm:ss in the parameter "giftavailable"), redrawn every second.
// A last time in the future (a clock set back) counts as just taken: the countdown never shows more than 12 hours.
class GiftPopupController : public Component {
public:
    static constexpr int disableFreeGiftTime = 43200;

    Handle<GameObject> countdown;
    Handle<GameObject> freeGiftBtn;
    Handle<InterfaceController> interfaceController;
    Handle<AdvController> advController;

    void OnEnable() override;

    void UpdateShowFreeGiftBtnStatus();
    // The free-gift button: the time is stored first, so a second press finds the gift taken.
    void GetFreeGift();
    void GetAdvGift();

    // Seconds since the last free gift (0 for a time ahead of now).
    double Elapsed() const;
    // "hh:mm:ss" left of the 12 hours after elapsed seconds.
    static std::string CountdownText(double elapsed);

private:
    Routine FreeGiftCountdown();
    void Close();

    RoutineId countdownRoutine = 0;
};

} // namespace crypta

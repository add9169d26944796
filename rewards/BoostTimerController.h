#pragma once
// The minutes:seconds countdown of a running boost.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class BoostModeController;
class Text;

// Starts from the saved end time each time it becomes active; ends the boost when one second or less is left.
class BoostTimerController : public Component {
public:
    float timeLeft = 0.f;
    Handle<BoostModeController> boostMode;
    Handle<Text> text;

    void OnEnable() override;
    void Update() override;

    void StartBoostTimer();
    void DrawCountdown();
    void TimeIsUp();
};

} // namespace crypta

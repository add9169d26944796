#pragma once
// The countdown of a running battery upgrade or removal: the time left as hh:mm:ss, and a call when it is up.

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

namespace crypta {

class Text;

// The time left is read from the engine's clock every frame (the same clock the battery rules read, so the
// manual clock of tests and the driver moves it), never summed from frame times: a countdown cannot drift away
// from the stored end, and a clock set back shows more time left (never more than the eight hours a timer takes) instead of a
// wrong or negative one. The text is
// written only when the whole second changes, so it ticks once a second.
//
// Time is up when the stored end is reached (no time left): then onTimeUp runs once. It does not run a second
// earlier: a battery list redrawn one second before the end would find the upgrade still running and count on.
class CountdownController : public Component {
public:
    // The label showing the time left.
    Handle<Text> countdownText;
    // What the row does when the time is up (redraw the list, or end the removal); runs once per SetEndTime.
    std::function<void()> onTimeUp;

    // Starts counting to the end; the text shows the time left at once.
    void SetEndTime(DateTime end);
    void Update() override;

    // "hh:mm:ss" with two digits each (hours go on past 99 as needed); a negative time shows as 00:00:00.
    static std::string FormatTimeLeft(int seconds);
    // Whole seconds left (the fraction of a second dropped); the same reading the rules use.
    int TimeLeft() const { return timeLeft; }

private:
    void Tick();

    DateTime endTime{};
    int timeLeft = 0;
    int shownSeconds = -1;
    bool running = false;
};

} // namespace crypta

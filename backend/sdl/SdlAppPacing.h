#pragma once
// When the window's next frame starts: the frame rate cap, the display's refresh and the engine's next wake-up.
//
// Design. A still screen should cost almost nothing, so the window does not run frames at the display's rate for
// their own sake: it runs one when the engine has something due (NextWakeUp: input, a tween, a routine, a timer)
// or when an input event arrives, and presents it only when its draw list differs from the one on the screen. In
// between it sleeps in SDL_WaitEventTimeout, so an input event ends the sleep at once and is answered in the next
// vsync. This class is the arithmetic of that sleep, apart from SDL so that it can be tested on its own.

#include <limits>

namespace crypta {

// Contract: every time is in seconds, counted from the start of the frame that just ran.
class FramePacer {
public:
    // refreshSeconds: one refresh of the display (1/60 when it says nothing); frameRateCap: at most that many
    // frames a second (0: the display's rate); presentWaitsForVsync: presenting blocks until the next refresh,
    // so a frame that presented has already waited its turn.
    FramePacer(double refreshSeconds, int frameRateCap, bool presentWaitsForVsync);

    // How long after the start of the last frame the next one may start at the earliest: one frame interval,
    // or nothing after a present that already waited for the vsync at the display's own rate.
    double ShortestGap(bool presented) const;
    // When the next frame is due: the engine's wake-up (wakeIn, seconds from the frame's start; infinity: never),
    // but not before ShortestGap. An input event cuts this short to ShortestGap (the caller's loop).
    double NextFrameIn(bool presented, double wakeIn) const;
    // One frame interval: 1/cap, or one refresh.
    double Interval() const { return interval; }

    static constexpr double never = std::numeric_limits<double>::infinity();

private:
    double interval;
    bool capped;
    bool presentWaits;
};

} // namespace crypta

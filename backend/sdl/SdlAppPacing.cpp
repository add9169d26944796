#include "backend/sdl/SdlAppPacing.h"

#include <algorithm>

namespace crypta {

namespace {
// A present that waited for the vsync returns a little after the refresh; a frame started slightly early by
// this margin still lands on the next refresh instead of skipping one.
constexpr double vsyncSlack = 0.002;
}

FramePacer::FramePacer(double refreshSeconds, int frameRateCap, bool presentWaitsForVsync)
    : interval(frameRateCap > 0 ? 1.0 / frameRateCap : (refreshSeconds > 0.0 ? refreshSeconds : 1.0 / 60.0)),
      capped(frameRateCap > 0), presentWaits(presentWaitsForVsync)
{
}

double FramePacer::ShortestGap(bool presented) const
{
    if(presented && presentWaits)
        return capped ? std::max(0.0, interval - vsyncSlack) : 0.0;
    return interval;
}

double FramePacer::NextFrameIn(bool presented, double wakeIn) const
{
    return std::max(ShortestGap(presented), wakeIn);
}

} // namespace crypta

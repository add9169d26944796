/*
 * Turns elapsed time into the UTC and local readings the game sees, either from given frame
 * lengths or from the system's clocks. Both clocks store their readings in BeginFrame, and
 * LocalNow only shifts the stored UTC instant by an offset.
 */
#include "engine/Clock.h"

#include <cmath>
#include <ctime>

namespace crypta {

namespace {
// The local zone's offset from UTC at the given instant, from the C library (which follows TZ).
std::chrono::seconds LocalOffsetAt(DateTime utc)
{
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(utc));
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}
}

ManualClock::ManualClock(DateTime start, std::chrono::minutes localOffset)
    : base(start), utcNow(start), localOffset(localOffset)
{
}

namespace {
std::chrono::microseconds ToMicroseconds(double seconds)
{
    return std::chrono::microseconds{std::llround(seconds * 1e6)};
}
}

void ManualClock::SetUtcNow(DateTime now)
{
    // Keeps base + time equal to now, so the next frame continues from the new date while the
    // running time stays as it was.
    base = now - ToMicroseconds(time);
    utcNow = now;
}

void ManualClock::BeginFrame(double deltaSeconds)
{
    if(deltaSeconds < 0.)
        deltaSeconds = 0.;
    time += deltaSeconds;
    deltaTime = static_cast<float>(deltaSeconds);
    // Rounds the running total, not each frame: sixty frames of 1/60 s give 1000000 µs, whereas
    // sixty steps rounded to 16667 µs would give 1000020.
    utcNow = base + ToMicroseconds(time);
}

LocalDateTime ManualClock::LocalNow() const
{
    return LocalDateTime{utcNow.time_since_epoch() + localOffset};
}

RealClock::RealClock()
    : start(std::chrono::steady_clock::now()),
      utcNow(std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()))
{
}

void RealClock::BeginFrame(double deltaSeconds)
{
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A negative argument asks for the measured length, which needs the previous frame's time, so
    // time is overwritten only afterwards.
    deltaTime = static_cast<float>(deltaSeconds >= 0. ? deltaSeconds : now - time);
    time = now;
    utcNow = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

LocalDateTime RealClock::LocalNow() const
{
    return LocalDateTime{utcNow.time_since_epoch() + LocalOffsetAt(utcNow)};
}

} // namespace crypta

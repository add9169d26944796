#pragma once
// The replaceable clock: UTC now, local now, time since start and the frame time. Nothing else reads system time.

#include <chrono>

namespace crypta {

// An instant in UTC, to the microsecond.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;
// A wall-clock reading in the device's local zone (same representation, shifted by the zone offset).
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

// Contract: Time() and UtcNow() only change in BeginFrame (the frame loop calls it once per frame), so every
// reader within one frame sees the same instant.
class Clock {
public:
    virtual ~Clock() = default;

    // Starts a frame that lasted deltaSeconds (the manual clock advances by it; the real clock reads the system).
    virtual void BeginFrame(double deltaSeconds) = 0;

    virtual DateTime UtcNow() const = 0;
    virtual LocalDateTime LocalNow() const = 0;
    // Seconds since the clock started.
    virtual double Time() const = 0;
    // Seconds the current frame lasted.
    virtual float DeltaTime() const = 0;
};

// A clock that moves only when told: tests, the headless driver and the simulator.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime{}, std::chrono::minutes localOffset = std::chrono::minutes{0});

    void BeginFrame(double deltaSeconds) override;
    DateTime UtcNow() const override { return utcNow; }
    LocalDateTime LocalNow() const override;
    double Time() const override { return time; }
    float DeltaTime() const override { return deltaTime; }

    // Jumps the calendar (as when the player changes the device clock); Time() is unaffected.
    void SetUtcNow(DateTime now);
    void SetLocalOffset(std::chrono::minutes offset) { localOffset = offset; }

private:
    // The calendar is derived from the running time, rounded to the microsecond, so that frames of 1/60 s add
    // up to whole seconds instead of drifting below them.
    DateTime base;
    DateTime utcNow;
    std::chrono::minutes localOffset;
    double time = 0.;
    float deltaTime = 0.f;
};

// The system clock, for the game in a window.
class RealClock : public Clock {
public:
    RealClock();

    void BeginFrame(double deltaSeconds) override;
    DateTime UtcNow() const override { return utcNow; }
    LocalDateTime LocalNow() const override;
    double Time() const override { return time; }
    float DeltaTime() const override { return deltaTime; }

private:
    std::chrono::steady_clock::time_point start;
    DateTime utcNow;
    double time = 0.;
    float deltaTime = 0.f;
};

} // namespace crypta

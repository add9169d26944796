// Timers, routines, the clock and the random source.

#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace crypta;

namespace {
// Tests count time in frames: with the default step, 60 calls make one second of engine time.
void RunFrames(Engine& engine, int frames, double dt = 1. / 60)
{
    for(int i = 0; i < frames; ++i)
        engine.Frame(dt);
}

struct Plain : Component {};

// A routine that logs each step and waits in every way there is.
struct Stepper : Component {
    // Each entry is logged right after a wait, so the last entry tells which wait the routine has
    // reached.
    Routine Steps()
    {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("next");
        co_await Wait{1.0};
        log.push_back("waited");
        co_await EndOfFrame{};
        log.push_back("end-of-frame");
        // The condition reads a member through `this`, so the component must outlive the suspended
        // routine.
        co_await WaitUntil{[this] { return go; }};
        log.push_back("until");
    }
    std::vector<std::string> log;
    bool go = false;
};

struct Failing : Component {
    // The throw comes after the first wait, so the exception leaves the routine while a frame
    // resumes it, not inside StartRoutine.
    Routine Fails()
    {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};
}

TEST(Timers, OneShotAndRepeatingFireOnTimeAndCancel)
{
    Engine engine;
    auto* owner = engine.CreateObject("T")->AddComponent<Plain>();
    int once = 0, repeated = 0;
    owner->Invoke([&] { ++once; }, 0.1);
    TimerId repeating = owner->InvokeRepeating([&] { ++repeated; }, 0.5, 1.0);

    RunFrames(engine, 5);             // 0.083 s
    EXPECT_EQ(once, 0);
    RunFrames(engine, 2);             // 0.117 s
    EXPECT_EQ(once, 1);
    RunFrames(engine, 60 * 3);        // 3.1 s: 0.5, 1.5, 2.5
    EXPECT_EQ(repeated, 3);
    EXPECT_TRUE(owner->IsInvoking(repeating));
    owner->CancelInvoke(repeating);
    EXPECT_FALSE(owner->IsInvoking(repeating));
    // Two more seconds pass the due times 3.5 and 4.5, so a timer that was still alive would raise
    // the count.
    RunFrames(engine, 120);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(once, 1);
}

TEST(Timers, KeepRunningWhileInactiveAndEndWithTheirComponent)
{
    Engine engine;
    GameObject* object = engine.CreateObject("T");
    auto* owner = object->AddComponent<Plain>();
    int fired = 0;
    // Due at 0, 0.5 and 1.0 s. The 61 frames end at about 1.017 s, and asking for at least two
    // firings leaves room for rounding at the edges.
    owner->InvokeRepeating([&] { ++fired; }, 0.0, 0.5);
    object->SetActive(false);
    RunFrames(engine, 61);
    EXPECT_GE(fired, 2);
    int before = fired;
    engine.Destroy(object);
    RunFrames(engine, 120);
    EXPECT_EQ(fired, before);
}

TEST(Routines, ResumeForEveryKindOfWait)
{
    Engine engine;
    auto* stepper = engine.CreateObject("R")->AddComponent<Stepper>();
    RoutineId id = stepper->StartRoutine(stepper->Steps());
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"begin"}));   // runs at once to its first wait
    engine.Frame(1. / 60);
    EXPECT_EQ(stepper->log.back(), "next");
    // The one-second wait began in the frame that logged "next". 59 frames make 0.983 s, just
    // short of it, and two more make 1.017 s.
    RunFrames(engine, 59);
    EXPECT_EQ(stepper->log.back(), "next");
    RunFrames(engine, 2);
    EXPECT_EQ(stepper->log.back(), "end-of-frame");   // waited, then the end of that same frame
    RunFrames(engine, 10);
    EXPECT_EQ(stepper->log.back(), "end-of-frame");
    stepper->go = true;
    engine.Frame(1. / 60);
    EXPECT_EQ(stepper->log.back(), "until");
    EXPECT_FALSE(stepper->IsRoutineRunning(id));
}

TEST(Routines, StopWhenTheirObjectBecomesInactiveOrIsDestroyed)
{
    Engine engine;
    GameObject* object = engine.CreateObject("R");
    auto* stepper = object->AddComponent<Stepper>();
    RoutineId id = stepper->StartRoutine(stepper->Steps());
    // Deactivation ends the routine instead of pausing it: the id stops running at once, and
    // reactivation adds nothing to the log.
    object->SetActive(false);
    EXPECT_FALSE(stepper->IsRoutineRunning(id));
    object->SetActive(true);
    RunFrames(engine, 120);
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"begin"}));

    Handle<Stepper> handle(stepper);
    // A second routine is left suspended at its first wait, so that the destruction has something
    // to stop.
    stepper->StartRoutine(stepper->Steps());
    engine.Destroy(object);
    RunFrames(engine, 120);   // ASan would catch a resumed routine of a freed component
    EXPECT_FALSE(handle);
}

TEST(Routines, AFailingRoutineIsLoggedAndEnds)
{
    Engine engine;
    LogCapture capture;
    auto* failing = engine.CreateObject("Fails")->AddComponent<Failing>();
    RoutineId id = failing->StartRoutine(failing->Fails());
    RunFrames(engine, 2);
    EXPECT_FALSE(failing->IsRoutineRunning(id));
    EXPECT_TRUE(capture.Contains("Fails"));
}

TEST(Clock, ManualClockAdvancesByFramesAndReportsLocalTime)
{
    using namespace std::chrono;
    DateTime start = sys_days{2026y / 12 / 29} + 12h;
    EngineServices services;
    services.clock = std::make_unique<ManualClock>(start, minutes{180});
    Engine engine(std::move(services));
    RunFrames(engine, 60);
    EXPECT_NEAR(engine.GetClock().Time(), 1.0, 1e-9);
    EXPECT_EQ(engine.GetClock().UtcNow(), start + seconds{1});
    // Both sides are compared as durations since the epoch, so only the offset of 180 minutes
    // counts: 12:00:01 UTC reads as 15:00:01.
    EXPECT_EQ(engine.GetClock().LocalNow().time_since_epoch(), (start + seconds{1} + hours{3}).time_since_epoch());
    EXPECT_FLOAT_EQ(engine.GetClock().DeltaTime(), 1.f / 60);
}

TEST(RandomSource, RangesKeepTheirEndsAndSeedsRepeat)
{
    Random a(42), b(42);
    std::set<int> seen;
    for(int i = 0; i < 2000; ++i)
    {
        // The int range leaves out its upper end, so five values are possible, while the float
        // range below may return both of its ends.
        int v = a.Range(0, 5);
        EXPECT_EQ(v, b.Range(0, 5));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen.insert(v);
        float f = a.Range(0.7f, 1.3f);
        // Drawn only to keep both generators in step. Without it the next int from b would come
        // from an earlier place in the sequence.
        b.Range(0.7f, 1.3f);
        ASSERT_GE(f, 0.7f);
        ASSERT_LE(f, 1.3f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower end.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(-4, -3), -4);
}

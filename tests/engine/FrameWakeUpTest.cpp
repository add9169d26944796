// The engine's next wake-up: what a frame loop that sleeps between frames may skip, and that the logic clock stays
// exact when it does (timers, timed waits and tweens end at their times with frames only at the wake-ups).

#include "engine/Engine.h"
#include "tests/common/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace crypta;

namespace {
struct Plain : Component {};

// Records when (on the clock) each of its timers and routine steps ran.
struct Recorder : Component {
    Routine WaitTwice(double first, double second)
    {
        co_await Wait{first};
        log.push_back("wait " + std::to_string(GetEngine().GetClock().Time()));
        co_await Wait{second};
        log.push_back("wait " + std::to_string(GetEngine().GetClock().Time()));
    }
    Routine EveryFrame()
    {
        for(;;)
            co_await NextFrame{};
    }
    Routine EveryFrameEnd()
    {
        for(;;)
        {
            co_await EndOfFrame{};
            ++frameEnds;
        }
    }
    int frameEnds = 0;
    std::vector<std::string> log;
};

// Runs frames as a window that sleeps would: each frame exactly at the engine's next wake-up, never later than
// `longest` after the last one; answers how many frames it ran to reach `until`.
int RunAtWakeUps(Engine& engine, double until, Engine::WakeFor what, double longest = 3600.)
{
    int frames = 0;
    for(;;)
    {
        double now = engine.GetClock().Time();
        double next = std::min(engine.NextWakeUp(what), now + longest);
        // A frame loop never runs two frames in the same instant: at least one sixtieth of a second apart.
        next = std::max(next, now + 1. / 60);
        if(next > until)
            break;
        engine.Frame(next - now);
        ++frames;
    }
    return frames;
}

constexpr double never = std::numeric_limits<double>::infinity();
}

TEST(FrameWakeUp, AnIdleEngineSleepsUntilItsEarliestTimer)
{
    Engine engine;
    EXPECT_EQ(engine.NextWakeUp(), never);   // nothing at all to do
    Recorder* recorder = engine.CreateObject("R")->AddComponent<Recorder>();
    // A new component waits for its Start, and the frame that starts it asks for one more (its Update's effects).
    EXPECT_EQ(engine.NextWakeUp(), engine.GetClock().Time());
    engine.Frame(0.1);
    EXPECT_EQ(engine.NextWakeUp(), engine.GetClock().Time());
    engine.Frame(0.1);
    EXPECT_EQ(engine.NextWakeUp(), never);
    recorder->Invoke([] {}, 7.0);
    recorder->InvokeRepeating([] {}, 4.0, 4.0);
    EXPECT_DOUBLE_EQ(engine.NextWakeUp(), 0.2 + 4.0);
    EXPECT_DOUBLE_EQ(engine.NextWakeUp(Engine::WakeFor::TimersOnly), 0.2 + 4.0);
    // Queued input is answered at once, in the background too.
    engine.QueueInput([] {});
    EXPECT_EQ(engine.NextWakeUp(Engine::WakeFor::TimersOnly), engine.GetClock().Time());
}

TEST(FrameWakeUp, WhatNeedsEveryFrameWakesAtOnceInTheForegroundOnly)
{
    Engine engine;
    Recorder* recorder = engine.CreateObject("R")->AddComponent<Recorder>();
    engine.Frame(0.);
    engine.Frame(0.);
    recorder->Invoke([] {}, 10.0);
    const double now = engine.GetClock().Time();
    struct Case {
        const char* what;
        std::function<void()> start;
    };
    const std::vector<Case> cases = {
        {"a tween", [&] { engine.Tweens().To([] { return 0.f; }, [](float) {}, 1.f, 2.f); }},
        {"a routine waiting for the next frame", [&] { recorder->StartRoutine(recorder->EveryFrame()); }},
        {"a scene object to free", [&] { engine.Destroy(engine.CreateObject("Gone")); }},
    };
    for(const Case& c : cases)
    {
        c.start();
        EXPECT_EQ(engine.NextWakeUp(), now) << c.what;
        // The background lets it wait: it continues by the whole time passed in the next frame run.
        EXPECT_DOUBLE_EQ(engine.NextWakeUp(Engine::WakeFor::TimersOnly), now + 10.0) << c.what;
    }
}

TEST(FrameWakeUp, ARoutineAtEveryFrameEndRidesAlongAndKeepsNoScreenAwake)
{
    Engine engine;
    Recorder* recorder = engine.CreateObject("R")->AddComponent<Recorder>();
    engine.Frame(0.);
    engine.Frame(0.);
    // A layout group's pass waits for every frame's end: it runs in each frame that runs, and asks for none.
    recorder->StartRoutine(recorder->EveryFrameEnd());
    engine.Frame(1. / 60);
    engine.Frame(1. / 60);
    EXPECT_EQ(recorder->frameEnds, 2);
    EXPECT_EQ(engine.NextWakeUp(), never);
    recorder->Invoke([] {}, 5.0);
    EXPECT_EQ(RunAtWakeUps(engine, 10.0, Engine::WakeFor::Everything), 2) << "the timer's frame and the one after";
    EXPECT_EQ(recorder->frameEnds, 4);
}

TEST(FrameWakeUp, TimersAndWaitsFireOnTimeWithFramesOnlyAtTheWakeUps)
{
    for(Engine::WakeFor what : {Engine::WakeFor::Everything, Engine::WakeFor::TimersOnly})
    {
        Engine engine;
        Recorder* recorder = engine.CreateObject("R")->AddComponent<Recorder>();
        engine.Frame(0.);
        std::vector<double> fired;
        auto at = [&](const char*) { return [&] { fired.push_back(engine.GetClock().Time()); }; };
        // A minute save, a 4 s price drift and a 7 s auto-sale, as the game has them, and a one-off timer.
        recorder->InvokeRepeating(at("save"), 60.0, 60.0);
        recorder->InvokeRepeating(at("drift"), 4.0, 4.0);
        recorder->InvokeRepeating(at("sale"), 7.0, 7.0);
        recorder->Invoke(at("once"), 2.5);
        recorder->StartRoutine(recorder->WaitTwice(1.25, 3.0));
        int frames = RunAtWakeUps(engine, 120.0, what);

        std::vector<double> expected{2.5};
        for(double t = 4.0; t <= 120.0 + 1e-9; t += 4.0)
            expected.push_back(t);
        for(double t = 7.0; t <= 120.0 + 1e-9; t += 7.0)
            expected.push_back(t);
        expected.push_back(60.0);
        expected.push_back(120.0);
        std::sort(expected.begin(), expected.end());
        std::sort(fired.begin(), fired.end());
        ASSERT_EQ(fired.size(), expected.size());
        for(size_t i = 0; i < fired.size(); ++i)
            EXPECT_NEAR(fired[i], expected[i], 1e-6) << "timer " << i;
        EXPECT_EQ(recorder->log, (std::vector<std::string>{"wait 1.250000", "wait 4.250000"}));
        // About one frame per due moment (and one after each, for the Updates), not 60 a second: 7200 frames.
        EXPECT_LT(frames, 200);
    }
}

TEST(FrameWakeUp, ATweenEndsOnTimeWhenTheBackgroundSkipsItsFrames)
{
    Engine engine;
    Recorder* recorder = engine.CreateObject("R")->AddComponent<Recorder>();
    engine.Frame(0.);
    float value = 0.f;
    double completedAt = -1.;
    engine.Tweens().To([&] { return value; }, [&](float v) { value = v; }, 100.f, 2.f).OnComplete([&] {
        completedAt = engine.GetClock().Time();
    });
    // Shown: a frame every sixtieth of a second until the tween ends, then the loop sleeps.
    recorder->Invoke([] {}, 30.0);
    int shownFrames = RunAtWakeUps(engine, 2.5, Engine::WakeFor::Everything);
    EXPECT_FLOAT_EQ(value, 100.f);
    EXPECT_NEAR(completedAt, 2.0, 1. / 60 + 1e-9);
    EXPECT_GE(shownFrames, 110);
    EXPECT_EQ(engine.NextWakeUp(), 30.0);

    // In the background the next tween runs on only in the frames a half-second timer brings, and still ends at
    // the time it should.
    value = 0.f;
    completedAt = -1.;
    const double start = engine.GetClock().Time();
    engine.Tweens().To([&] { return value; }, [&](float v) { value = v; }, 100.f, 2.f).OnComplete([&] {
        completedAt = engine.GetClock().Time();
    });
    recorder->InvokeRepeating([] {}, 0.5, 0.5);
    int hiddenFrames = RunAtWakeUps(engine, start + 2.6, Engine::WakeFor::TimersOnly);
    EXPECT_FLOAT_EQ(value, 100.f);
    EXPECT_NEAR(completedAt, start + 2.0, 1e-6);
    EXPECT_LE(hiddenFrames, 6);
}

TEST(FrameWakeUp, AnHttpRequestInFlightIsPolledForItsAnswer)
{
    auto owned = std::make_unique<FakeHttpClient>();
    FakeHttpClient& http = *owned;
    EngineServices services;
    services.http = std::move(owned);
    Engine engine(std::move(services));
    engine.Frame(1.0);
    EXPECT_EQ(engine.NextWakeUp(), never);
    bool answered = false;
    engine.Http().Get("https://example.org/board", [&](const HttpResponse&) { answered = true; });
    EXPECT_EQ(engine.NextWakeUp(), 1.0) << "shown: every frame polls";
    EXPECT_DOUBLE_EQ(engine.NextWakeUp(Engine::WakeFor::TimersOnly), 1.1) << "background: ten times a second";
    ASSERT_TRUE(http.Respond("https://example.org/board", 200, "{}"));
    engine.Frame(engine.NextWakeUp(Engine::WakeFor::TimersOnly) - 1.0);
    EXPECT_TRUE(answered);
}

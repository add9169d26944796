// The window's frame loop on a still screen (SDL's dummy video driver): it presents the picture once, then sleeps
// until the engine's next timer, and an event arriving meanwhile is answered at once.

#include "BackendTestSupport.h"

#include "backend/sdl/SdlApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasurer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace crypta;

using namespace backendtest;

namespace {
// What a still screen saw; kept by the test, since the window's quit destroys the screen's objects.
struct Seen {
    double quitAt = -1.;
    std::vector<double> updates;
};

// Ends the window's loop after `quitAfter` seconds of the game's clock, and notes when each frame's Update ran.
struct StillScreen : Component {
    StillScreen(double quitAfter, Seen* seen) : quitAfter(quitAfter), seen(seen) {}
    void Start() override
    {
        Invoke(
            [this] {
                seen->quitAt = GetEngine().GetClock().Time();
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            },
            quitAfter);
    }
    void Update() override { seen->updates.push_back(GetEngine().GetClock().Time()); }
    double quitAfter;
    Seen* seen;
};

// The window's game reads the system time, as the executable's does.
EngineServices RealTime()
{
    EngineServices services;
    services.clock = std::make_unique<RealClock>();
    return services;
}

WindowOptions SmallWindow()
{
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.vsync = false;
    return options;
}
}

TEST(WindowPacing, AStillScreenIsPresentedOnceAndTheLoopSleepsUntilItsTimer)
{
    Engine engine(RealTime());
    GameObject* canvas = MakeCanvas(engine);
    Place(canvas, "Back", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>();
    Seen screen;
    canvas->AddComponent<StillScreen>(0.5, &screen);
    SdlApp app(engine, SmallWindow());
    ASSERT_TRUE(app.Open());
    EXPECT_EQ(app.Run(), 0);
    // The timer fired on time, and the loop ended with it.
    EXPECT_GE(screen.quitAt, 0.5 - 1e-6);
    EXPECT_LT(screen.quitAt, 0.5 + 1.0) << "late beyond any machine load";
    EXPECT_EQ(app.FrameCounts().presented, 1u) << "an unchanged picture is presented once";
    // The first frame, the one after it (its Start ran), the timer's frame: not 30 frames of a sixtieth.
    EXPECT_LE(app.FrameCounts().frames, 8u);
    EXPECT_TRUE(engine.HasQuit());
    TextMeasurer::Install(nullptr);
}

TEST(WindowPacing, AnEventWhileTheLoopSleepsIsAnsweredInTheNextFrame)
{
    Engine engine(RealTime());
    GameObject* canvas = MakeCanvas(engine);
    Seen screen;
    canvas->AddComponent<StillScreen>(1.5, &screen);
    SdlApp app(engine, SmallWindow());
    ASSERT_TRUE(app.Open());
    std::thread poke([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    });
    EXPECT_EQ(app.Run(), 0);
    poke.join();
    // Between the first frames and the quit at 1.5 s, a frame ran for the event once it arrived (well before the
    // timer; how soon is the machine's business, so the bound is loose).
    std::vector<double> between;
    for(double t : screen.updates)
        if(t > 0.1 && t < 1.4)
            between.push_back(t);
    ASSERT_FALSE(between.empty()) << "the event did not wake the loop";
    EXPECT_GE(between.front(), 0.3 - 0.01);
    EXPECT_LT(between.front(), 1.2);
    EXPECT_LE(between.size(), 3u);
    TextMeasurer::Install(nullptr);
}

TEST(WindowPacing, AHiddenWindowWakesOnlyForTimersAndItsTweensStillEndOnTime)
{
    Engine engine(RealTime());
    GameObject* canvas = MakeCanvas(engine);
    Seen seen;
    StillScreen* screen = canvas->AddComponent<StillScreen>(1.3, &seen);
    SdlApp app(engine, SmallWindow());
    ASSERT_TRUE(app.Open());
    SDL_Event hidden{};
    hidden.type = SDL_WINDOWEVENT;
    hidden.window.event = SDL_WINDOWEVENT_HIDDEN;
    // Queued after the window's own "shown", as a window manager's would be.
    SDL_PushEvent(&hidden);
    // A one-second fall, and a timer every 0.4 s (the only frames the hidden window runs).
    bool fell = false;
    engine.Tweens().To([] { return 0.f; }, [](float) {}, 1.f, 1.f).OnComplete([&] { fell = true; });
    screen->InvokeRepeating([] {}, 0.4, 0.4);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(fell) << "the tween went on by the whole time slept";
    EXPECT_EQ(app.FrameCounts().presented, 0u) << "a hidden window draws nothing";
    EXPECT_LE(app.FrameCounts().frames, 8u) << "not 78 frames of a sixtieth";
    TextMeasurer::Install(nullptr);
}

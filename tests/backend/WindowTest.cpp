// The window's frame loop on SDL's dummy video driver: frames run, focus and quit reach the lifecycle.

#include "BackendTestSupport.h"

#include "backend/sdl/SdlApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasurer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace crypta;

using namespace backendtest;

namespace {
// Drives the window loop with a component that writes each callback it receives as a word into a
// log, so that callback order can be compared with an expected list. The log belongs to the test
// body and is declared before the engine, so the component's reference stays valid while the
// engine is destroyed. One test runs whole frames; the other hands window events to the app first
// and then runs the loop.
struct Lifecycle : Component {
    explicit Lifecycle(std::vector<std::string>& log) : log(log) {}
    void Update() override { log.push_back("update"); }
    void OnApplicationFocus(bool focus) override { log.push_back(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
    std::vector<std::string>& log;
};
}

TEST(Window, RunsFramesAndEndsWithTheQuitEvent)
{
    std::vector<std::string> log;
    Engine engine;
    GameObject* canvas = MakeCanvas(engine);
    Place(canvas, "Back", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>();
    canvas->AddComponent<Lifecycle>(log);
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.vsync = false;
    // The cap ends this run, as the test pushes no quit event: three frames leave three "update"
    // entries, then "quit".
    options.maxFrames = 3;
    EXPECT_EQ(RunWindowed(engine, options), 0);
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "update", "quit"}));
    TextMeasurer::Install(nullptr);
}

TEST(Window, FocusAndMinimiseReachTheLifecycleOnce)
{
    std::vector<std::string> log;
    Engine engine;
    GameObject* canvas = MakeCanvas(engine);
    canvas->AddComponent<Lifecycle>(log);
    SdlApp app(engine, {});
    ASSERT_TRUE(app.Open());
    auto windowEvent = [&](SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        // Handed straight to the app, not queued, so no frame runs between events and no "update"
        // gets into the log.
        app.HandleEvent(event);
    };
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);   // already without focus: no second event
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "focus"}));
    // Closing the window ends the loop at once, with the quit event.
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(app.Run(), 0);
    // Just the last entry is compared, since Run may add updates before it.
    EXPECT_EQ(log.back(), "quit");
    TextMeasurer::Install(nullptr);
}

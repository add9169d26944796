#pragma once
// The game in a window: opens it, runs the frame loop, feeds input, focus and quit to the engine, draws.

#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlRendererTarget.h"
#include "backend/sdl/SdlTextEngine.h"
#include "engine/ui/DrawList.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace crypta {

class Engine;

// How the window starts.
struct WindowOptions {
    std::string title = "Crypta Miner";
    int width = 1280;             // window points
    int height = 720;
    bool fullscreen = false;      // desktop fullscreen; F11 toggles
    bool vsync = true;
    // Stop after this many frames (0: until the window closes); for smoke runs and the start-up race. Such a run
    // draws and presents every frame, still or not, so that it counts frames as it always did.
    uint64_t maxFrames = 0;
    // At most this many frames a second; 0: the display's rate (--fps, the saved frame rate cap).
    int frameRateCap = 0;
};

// What RunWindowed returns when no window could be opened (no display, no video driver): the engine was not run,
// and the caller can fall back to the headless driver.
inline constexpr int windowUnavailable = 69;

// Runs the engine in a window until the player closes it. The frame time (measured; at most 1/3 s longer than
// the loop meant to sleep, so a stall does not fling animations) goes to engine.Frame; the engine's clock reads the system time itself, so
// timers fire on time however long the window slept. A frame runs when the engine has something due
// (Engine::NextWakeUp) or an input event arrives, at most frameRateCap a second; a frame whose draw list equals
// the one on the screen is not drawn nor presented. In the background (hidden, minimised or without focus) the
// window draws nothing and wakes only for the engine's timers and timed waits.
// Closing the window, or SDL_QUIT, is the application-quit event (engine.Quit(), which saves); losing the
// focus or minimising is focus lost, getting it back or restoring is focus gained. Returns 0 after a normal
// close, windowUnavailable when the window could not be opened.
int RunWindowed(Engine& engine, const WindowOptions& options = {});

// The window and everything it owns. Contract: one per process, on the main thread; the engine outlives it.
class SdlApp {
public:
    SdlApp(Engine& engine, WindowOptions options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window, renderer, sound and fonts, and installs the real text measurer. False (logged) when
    // there is no window to be had; sound that cannot open falls back to silence and is not a failure.
    bool Open();
    // The frame loop, until the window closes (or maxFrames); ends with engine.Quit(). Returns 0.
    int Run();
    // Handles one window event (Run's loop calls this).
    void HandleEvent(const SDL_Event& event);
    void ToggleFullscreen();
    bool IsOpen() const { return window != nullptr; }

    // What the loop did so far (the idle benchmark reads them from the log at quit).
    struct Counts {
        uint64_t frames = 0;      // engine frames run
        uint64_t presented = 0;   // frames drawn and presented
    };
    const Counts& FrameCounts() const { return counts; }

private:
    void SetFocus(bool focus);
    void UpdateTextInput();
    // Hidden, minimised or without focus: nothing is drawn and only timers wake the loop.
    bool InBackground() const { return hidden || minimised || !hasFocus; }
    // Sleeps until the next frame is due (FramePacer), handling the events that arrive meanwhile. Answers how
    // long after the frame's start the wait ended (all of it meant: the next frame's time may be that long).
    double WaitForNextFrame(uint64_t frameStart, double clockAtFrame, bool presented);
    // Draws the list and presents it; it becomes the list on the screen.
    void Present();

    Engine& engine;
    WindowOptions options;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::shared_ptr<SdlTextEngine> text;
    std::unique_ptr<SdlRendererTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;        // the frame built; its room is reused from frame to frame
    DrawList onScreen;    // the list last presented (swapped with list, so neither allocates again)
    bool hasOnScreen = false;
    // The window's pixels may be lost (exposed, resized, a renderer reset): the next frame draws even when its
    // list equals the one on the screen.
    bool redrawNeeded = true;
    // An event arrived while waiting: the next frame starts as soon as the pacing allows.
    bool eventArrived = false;
    SdlInput input;
    bool running = false;
    bool hasFocus = true;
    bool minimised = false;
    bool hidden = false;
    bool softwareFallback = false;
    double refreshSeconds = 1.0 / 60.0;   // the display's refresh, read when the window opens
    Counts counts;
};

} // namespace crypta

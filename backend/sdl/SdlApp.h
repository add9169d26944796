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
    uint64_t maxFrames = 0;       // stop after this many frames (0: until the window closes); for smoke runs
};

// What RunWindowed returns when no window could be opened (no display, no video driver): the engine was not run,
// and the caller can fall back to the headless driver.
inline constexpr int windowUnavailable = 69;

// Runs the engine in a window until the player closes it. The frame time (measured, at most 1/3 s per frame so a
// stall does not fling animations) goes to engine.Frame; the engine's clock reads the system time itself.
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

private:
    void SetFocus(bool focus);
    void UpdateTextInput();

    Engine& engine;
    WindowOptions options;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::shared_ptr<SdlTextEngine> text;
    std::unique_ptr<SdlRendererTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;   // the frame drawn; its room is reused from frame to frame
    SdlInput input;
    bool running = false;
    bool hasFocus = true;
    bool minimised = false;
    bool softwareFallback = false;
};

} // namespace crypta

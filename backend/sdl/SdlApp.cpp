#include "backend/sdl/SdlApp.h"

#include "backend/sdl/SdlAppPacing.h"
#include "backend/sdl/SdlAudioDevice.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

namespace crypta {

namespace {
constexpr double longestFrame = 1.0 / 3.0;
// The longest single sleep: the loop then checks again (a clock change, a lost event), at no cost worth naming.
constexpr double longestSleep = 1.0;
// The caret of a focused text field shows for half a second, then hides for as long.
constexpr double caretBlink = 0.5;
}

int RunWindowed(Engine& engine, const WindowOptions& options)
{
    SdlApp app(engine, options);
    if(!app.Open())
        return windowUnavailable;
    return app.Run();
}

SdlApp::SdlApp(Engine& engine, WindowOptions options) : engine(engine), options(std::move(options)), input(engine) {}

SdlApp::~SdlApp()
{
    if(videoStarted)
        // The mixer closes with the video: the engine goes on (quit already) with the silent device.
        engine.SetAudio(nullptr);
    renderer.reset();
    target.reset();
    if(sdlRenderer)
        SDL_DestroyRenderer(sdlRenderer);
    if(window)
        SDL_DestroyWindow(window);
    if(videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlApp::Open()
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as finger events; the mouse events SDL also makes of them are ignored by the input.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return false;
    }
    videoStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if(options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(320, options.width), std::max(180, options.height), flags);
    if(!window)
    {
        Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window, 480, 270);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdlRenderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if(!sdlRenderer)
    {
        Log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        softwareFallback = true;
    }
    if(!sdlRenderer)
    {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_DisplayMode mode{};
    if(SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0 && mode.refresh_rate > 0)
        refreshSeconds = 1.0 / mode.refresh_rate;
    SDL_RendererInfo info{};
    if(SDL_GetRendererInfo(sdlRenderer, &info) == 0)
    {
        softwareFallback = softwareFallback || !(info.flags & SDL_RENDERER_PRESENTVSYNC);
        Log::Info(std::string("Window: renderer ") + (info.name ? info.name : "?"));
    }

    text = std::make_shared<SdlTextEngine>(SdlTextEngine::FontsFolder(engine.GetResources().AssetRoot()));
    SdlTextEngine::InstallMeasurer(text);
    target = std::make_unique<SdlRendererTarget>(sdlRenderer);
    renderer = std::make_unique<SdlRenderer>(*target, text->shaper);
    renderer->ServePictureWarming(engine.GetResources());
    engine.SetAudio(SdlAudioDevice::Open());
    return true;
}

void SdlApp::ToggleFullscreen()
{
    if(!window)
        return;
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if(SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Window: fullscreen toggle failed: ") + SDL_GetError());
}

void SdlApp::SetFocus(bool focus)
{
    if(focus == hasFocus)
        return;
    hasFocus = focus;
    if(!focus)
        input.CancelPointers();
    engine.SetApplicationFocus(focus);
}

void SdlApp::HandleEvent(const SDL_Event& event)
{
    switch(event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        running = false;
        return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The kept frame's pixels (or the texture) are gone: a new one, drawn whole.
        if(target)
            target->DropFrame();
        redrawNeeded = true;
        return;
    case SDL_WINDOWEVENT:
        // Any change of the window (shown, exposed, resized, moved to another display) may have lost its pixels.
        redrawNeeded = true;
        switch(event.window.event)
        {
        case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN: hidden = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised = false;
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_CLOSE: running = false; break;
        default: break;
        }
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        SetFocus(false);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        SetFocus(true);
        return;
    case SDL_KEYDOWN:
        if(event.key.keysym.sym == SDLK_F11 ||
           (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))
        {
            if(!event.key.repeat)
                ToggleFullscreen();
            return;
        }
        break;
    default:
        break;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    input.HandleEvent(event, renderer->Mapping(), w, h);
}

void SdlApp::UpdateTextInput()
{
    bool wanted = SdlInput::WantsText();
    if(wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if(!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void SdlApp::Present()
{
    // Only what changed is drawn into the kept frame; all of it when the window's pixels may be lost.
    if(!target->BeginFrame() || redrawNeeded)
        renderer->Invalidate();
    renderer->DrawChanges(list);
    target->Present();
    std::swap(list, onScreen);
    hasOnScreen = true;
    redrawNeeded = false;
    // The moment a player first sees the game; the start-up race (bench/startup.sh) times this line.
    if(++counts.presented == 1)
        Log::Info("Window: first frame shown");
}

double SdlApp::WaitForNextFrame(uint64_t frameStart, double clockAtFrame, bool presented)
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Without a vsync that waits, the display's rate is kept by sleeping instead of spinning.
    FramePacer pacer(refreshSeconds, options.frameRateCap, options.vsync && !softwareFallback);
    while(running)
    {
        double due = 0.0;
        if(options.maxFrames || eventArrived)
            // A counted run paces as the display does and never sleeps on a still screen; an event is answered
            // in the next frame the pacing allows.
            due = pacer.ShortestGap(presented);
        else
        {
            bool background = InBackground();
            double wake = engine.NextWakeUp(background ? Engine::WakeFor::TimersOnly : Engine::WakeFor::Everything);
            // A tenth of a millisecond late rather than early: a frame started before the time fires nothing.
            double wakeIn = std::isfinite(wake) ? wake - clockAtFrame + 1e-4 : FramePacer::never;
            // A focused text field's caret blinks every half second of the clock (DrawListBuilder).
            if(!background && SdlInput::WantsText())
                wakeIn = std::min(wakeIn, caretBlink - std::fmod(clockAtFrame, caretBlink) + 1e-4);
            // The background draws nothing, so no present has waited for the vsync: at most one frame a refresh.
            due = pacer.NextFrameIn(presented && !background, wakeIn);
        }
        double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        double remaining = due - elapsed;
        if(remaining <= 0.0)
            return elapsed;
        SDL_Event event;
        int milliseconds = static_cast<int>(std::ceil(std::min(remaining, longestSleep) * 1000.0));
        if(SDL_WaitEventTimeout(&event, std::max(1, milliseconds)))
        {
            HandleEvent(event);
            // Every event counts in the foreground (a pointer, a key, a window change); in the background only
            // a window change (it may need the frame shown again) and what the input queued for the engine
            // (NextWakeUp, TimersOnly) wake it.
            if(!InBackground() || event.type == SDL_WINDOWEVENT)
                eventArrived = true;
        }
    }
    return 0.0;
}

int SdlApp::Run()
{
    if(!window)
        return windowUnavailable;
    running = true;
    SDL_StopTextInput();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // How long the loop meant to sleep before this frame: the frame time may be that long (tweens go on by the
    // whole time slept), plus at most longestFrame of a stall.
    double plannedSleep = 0.0;
    while(running && !engine.HasQuit())
    {
        SDL_Event event;
        while(SDL_PollEvent(&event))
            HandleEvent(event);
        if(!running)
            break;
        eventArrived = false;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::clamp(static_cast<double>(now - last) / frequency, 0.0, plannedSleep + longestFrame);
        last = now;
        engine.Frame(dt);
        ++counts.frames;
        if(engine.HasQuit())
            break;
        const double clockAtFrame = engine.GetClock().Time();
        UpdateTextInput();
        bool presented = false;
        if(!InBackground() || options.maxFrames)
        {
            DrawListBuilder::Build(engine, text->shaper, list);
            // An unchanged frame is neither drawn nor presented: the screen already shows it.
            if(redrawNeeded || !hasOnScreen || options.maxFrames || !(list == onScreen))
            {
                Present();
                presented = true;
            }
        }
        else if(redrawNeeded && hasOnScreen && !minimised && !hidden)
        {
            // Visible but without focus, and its pixels lost: the frame on the screen is shown again, unchanged.
            std::swap(list, onScreen);
            Present();
            presented = true;
        }
        if(options.maxFrames && counts.presented >= options.maxFrames)
            break;
        plannedSleep = WaitForNextFrame(now, clockAtFrame, presented);
    }
    Log::Info("Window: " + std::to_string(counts.frames) + " frames run, " + std::to_string(counts.presented) +
              " presented");
    // Closing the window is the application quit: it saves, so nothing earned is lost.
    engine.Quit();
    return 0;
}

} // namespace crypta

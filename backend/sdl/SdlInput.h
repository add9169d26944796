#pragma once
// Turns the window's pointer, wheel and keyboard events into clicks, scrolls, taps, back and typed text.

#include "backend/sdl/CanvasMapping.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>

class Engine;
class ScrollRect;
class Selectable;

// A press goes to the topmost control under the pointer (UiRaycast) when it goes down; it becomes a click when
// the pointer comes up over that same control without having dragged, and the click runs in the engine's next
// input phase (Engine::QueueInput). While held, the control shows its pressed tint. A pointer that moves past a
// small distance drags the scroll view under it instead; the wheel scrolls the scroll view under the mouse.
// Every pointer down is also reported as a tap (InputEvents::onPointerDown), Escape as back, typed text goes to
// the focused input field. Fingers are tracked one by one; the mouse events SDL synthesises from touches are
// ignored so a touch counts once.
class SdlInput {
public:
    explicit SdlInput(Engine& engine);

    // Handles one window event; pointer positions are mapped with `mapping` for a window of the given size in
    // points. Returns whether the event was input (so the caller can skip it otherwise).
    bool HandleEvent(const SDL_Event& event, const CanvasMapping& mapping, int windowWidth, int windowHeight);

    // The same actions in canvas units (the SDL handlers call these; tests can too). pointerId: 0 for the mouse,
    // otherwise a finger.
    void PointerDown(int64_t pointerId, Vector2 canvasPoint);
    void PointerMove(int64_t pointerId, Vector2 canvasPoint);
    void PointerUp(int64_t pointerId, Vector2 canvasPoint);
    // Wheel steps (positive y: away from the player) at a canvas point.
    void Wheel(Vector2 canvasPoint, float stepsX, float stepsY);
    void Back();
    // Forgets every pointer held down (the window lost the focus): no press stays shown, no click follows.
    void CancelPointers();
    void TypeText(const char* utf8);
    void Backspace();
    void SubmitText();
    // Whether an input field is focused, so the window should take typed text (and show an on-screen keyboard).
    static bool WantsText();

    // How far (canvas units) a pointer moves before a press becomes a drag; and a wheel step.
    static constexpr float dragThreshold = 12.f;
    static constexpr float wheelStep = 60.f;

private:
    struct Pointer {
        Vector2 down;
        Vector2 last;
        Handle<Selectable> pressed;
        Handle<ScrollRect> scroll;
        bool dragging = false;
    };

    void Release(Pointer& pointer);

    Engine& engine;
    std::map<int64_t, Pointer> pointers;
    Vector2 mouse;
};

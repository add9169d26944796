#pragma once
// Pointer, wheel and keyboard actions in canvas units, routed to the interface: presses, clicks, drags, scrolls,
// taps, back and typed text. A window backend turns its own events into these calls and knows no component.

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <map>

namespace crypta {

class Engine;
class ScrollRect;
class Selectable;

// A press goes to the topmost control under the pointer (UiRaycast) when it goes down; it becomes a click when
// the pointer comes up over that same control without having dragged, and the click runs in the engine's next
// input phase (Engine::QueueInput). While held, the control shows its pressed tint. A pointer that moves past a
// small distance drags the scroll view under it instead; the wheel scrolls the scroll view under the mouse.
// Every pointer down is also reported as a tap (InputEvents::onPointerDown), back goes to InputEvents::onBack,
// typed text to the focused input field. Pointers are tracked one by one (0 is the mouse, others are fingers).
class PointerInput {
public:
    explicit PointerInput(Engine& engine);
    virtual ~PointerInput() = default;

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
    // Where the mouse last was, in canvas units (the wheel scrolls what is under it).
    Vector2 MousePosition() const { return mouse; }

    // How far (canvas units) a pointer moves before a press becomes a drag; and a wheel step.
    static constexpr float dragThreshold = 12.f;
    static constexpr float wheelStep = 60.f;

protected:
    Engine& engine;

private:
    struct Pointer {
        Vector2 down;
        Vector2 last;
        Handle<Selectable> pressed;
        Handle<ScrollRect> scroll;
        bool dragging = false;
    };

    void Release(Pointer& pointer);

    std::map<int64_t, Pointer> pointers;
    Vector2 mouse;
};

} // namespace crypta

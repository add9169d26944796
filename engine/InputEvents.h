#pragma once
// Input the window backend (or the headless driver) reports for the interface, beyond clicks on controls.

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <optional>

namespace crypta {

class InputField;

// Each engine has one (Engine::Input()). Raised in the engine's input phase (the reporter queues them with Engine::QueueInput). Listeners are the
// interface's own components: they add themselves when enabled and remove themselves when disabled.
class InputEvents {
public:
    // The player asked to go back (Escape, a phone's back key): the topmost popup whose close action that is
    // closes.
    Event<> onBack;
    // A pointer (mouse button or finger) went down at a canvas point (1280 x 720 units, origin at the centre,
    // y up): the tap area mines with it.
    Event<Vector2> onPointerDown;
    // Where the last pointer went down, in canvas units; absent before the first.
    std::optional<Vector2> lastPointerDown;
    // The text field that takes typed text; empty when none has the focus.
    Handle<InputField> focusedField;

    // The input of the game running on this thread (Engine::Current().Input()); each engine has its own.
    static InputEvents& Get();
    // No listeners, no position.
    void Reset()
    {
        onBack.RemoveAllListeners();
        onPointerDown.RemoveAllListeners();
        lastPointerDown.reset();
        focusedField.Reset();
    }
};

} // namespace crypta

#pragma once
// Turns the window's pointer, wheel and keyboard events into the engine's pointer input (engine/ui/PointerInput).

#include "backend/sdl/CanvasMapping.h"
#include "engine/ui/PointerInput.h"

#include <SDL2/SDL_events.h>

namespace crypta {

class Engine;

// Maps SDL's mouse, finger, wheel and key events to canvas units and hands them to PointerInput, which routes them
// to the interface. Fingers are tracked one by one; the mouse events SDL synthesises from touches are ignored so a
// touch counts once.
class SdlInput : public PointerInput {
public:
    explicit SdlInput(Engine& engine);

    // Handles one window event; pointer positions are mapped with `mapping` for a window of the given size in
    // points. Returns whether the event was input (so the caller can skip it otherwise).
    bool HandleEvent(const SDL_Event& event, const CanvasMapping& mapping, int windowWidth, int windowHeight);
};

} // namespace crypta

/*
 * Sorts one SDL event by type, converts its position to canvas units and passes it to the pointer,
 * wheel, text and key handlers inherited from PointerInput. The mouse is pointer 0 and a finger is
 * its SDL id plus one, so both share one set of calls. The result says whether the event counted
 * as input, which includes touch-made mouse events that are swallowed.
 */
#include "backend/sdl/SdlInput.h"

#include <SDL2/SDL.h>

namespace crypta {

SdlInput::SdlInput(Engine& engine) : PointerInput(engine) {}

bool SdlInput::HandleEvent(const SDL_Event& event, const CanvasMapping& mapping, int windowWidth, int windowHeight)
{
    // Mouse events come in window points, which differ from pixels on a high-density display, so
    // they take two steps to reach the canvas.
    auto fromPoints = [&](int x, int y) {
        SDL_FPoint pixel = mapping.PointsToPixels(static_cast<float>(x), static_cast<float>(y), windowWidth,
                                                  windowHeight);
        return mapping.ToCanvas(pixel.x, pixel.y);
    };
    // SDL gives finger positions as fractions of the window, so the window size is not needed: 0.5
    // across 1600 pixels is pixel 800.
    auto fromFinger = [&](float nx, float ny) {
        return mapping.ToCanvas(nx * static_cast<float>(mapping.PixelWidth()),
                                ny * static_cast<float>(mapping.PixelHeight()));
    };
    // Finger ids are offset so they never meet the mouse's 0.
    auto fingerId = [](SDL_FingerID id) { return static_cast<int64_t>(id) + 1; };
    switch(event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
        // A touch-made press returns true without being acted on; a real right or middle button
        // returns false.
        if(event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return event.button.which == SDL_TOUCH_MOUSEID;
        PointerDown(0, fromPoints(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if(event.motion.which == SDL_TOUCH_MOUSEID)
            return true;
        PointerMove(0, fromPoints(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if(event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return event.button.which == SDL_TOUCH_MOUSEID;
        PointerUp(0, fromPoints(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEWHEEL:
    {
        if(event.wheel.which == SDL_TOUCH_MOUSEID)
            return true;
        // A flipped wheel reports its amounts negated, so 0.5 becomes -0.5 here.
        float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        Wheel(MousePosition(), sign * event.wheel.preciseX, sign * event.wheel.preciseY);
        return true;
    }
    case SDL_FINGERDOWN:
        PointerDown(fingerId(event.tfinger.fingerId), fromFinger(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        PointerMove(fingerId(event.tfinger.fingerId), fromFinger(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERUP:
        PointerUp(fingerId(event.tfinger.fingerId), fromFinger(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_KEYDOWN:
        switch(event.key.keysym.sym)
        {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key goes back once, while Backspace below acts on repeats too.
            if(!event.key.repeat)
                Back();
            return true;
        case SDLK_BACKSPACE:
            Backspace();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            SubmitText();
            return true;
        default:
            return false;
        }
    case SDL_TEXTINPUT:
        TypeText(event.text.text);
        return true;
    default:
        return false;
    }
}

} // namespace crypta

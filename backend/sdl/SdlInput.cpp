#include "backend/sdl/SdlInput.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

namespace {
ScrollRect* ScrollViewAt(Engine& engine, Vector2 point)
{
    for(GameObject* o = UiRaycast::TopmostTargetAt(engine, point); o; o = o->GetParent())
        if(ScrollRect* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}
}

SdlInput::SdlInput(Engine& engine) : engine(engine) {}

bool SdlInput::HandleEvent(const SDL_Event& event, const CanvasMapping& mapping, int windowWidth, int windowHeight)
{
    auto fromPoints = [&](int x, int y) {
        SDL_FPoint pixel = mapping.PointsToPixels(static_cast<float>(x), static_cast<float>(y), windowWidth,
                                                  windowHeight);
        return mapping.ToCanvas(pixel.x, pixel.y);
    };
    auto fromFinger = [&](float nx, float ny) {
        return mapping.ToCanvas(nx * static_cast<float>(mapping.PixelWidth()),
                                ny * static_cast<float>(mapping.PixelHeight()));
    };
    // Finger ids are offset so they never meet the mouse's 0.
    auto fingerId = [](SDL_FingerID id) { return static_cast<int64_t>(id) + 1; };
    switch(event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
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
        float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        Wheel(mouse, sign * event.wheel.preciseX, sign * event.wheel.preciseY);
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

void SdlInput::PointerDown(int64_t pointerId, Vector2 point)
{
    if(pointerId == 0)
        mouse = point;
    Pointer& pointer = pointers[pointerId];
    Release(pointer);
    pointer = {};
    pointer.down = pointer.last = point;
    if(Selectable* control = UiRaycast::TopmostSelectableAt(engine, point))
    {
        control->pressed = true;
        pointer.pressed = control;
    }
    pointer.scroll = ScrollViewAt(engine, point);
    engine.QueueInput([point] {
        InputEvents& events = InputEvents::Get();
        events.lastPointerDown = point;
        events.onPointerDown.Invoke(point);
    });
}

void SdlInput::PointerMove(int64_t pointerId, Vector2 point)
{
    if(pointerId == 0)
        mouse = point;
    auto it = pointers.find(pointerId);
    if(it == pointers.end())
        return;
    Pointer& pointer = it->second;
    Vector2 moved = point - pointer.down;
    if(!pointer.dragging && pointer.scroll && std::hypot(moved.x, moved.y) >= dragThreshold)
    {
        // Dragging a list cancels the press on the row it started on.
        pointer.dragging = true;
        if(Selectable* control = pointer.pressed.Get())
            control->pressed = false;
        pointer.pressed.Reset();
    }
    if(pointer.dragging)
    {
        Vector2 delta = point - pointer.last;
        Handle<ScrollRect> scroll = pointer.scroll;
        engine.QueueInput([scroll, delta] {
            if(ScrollRect* view = scroll.Get())
                view->ScrollBy(delta);
        });
    }
    pointer.last = point;
}

void SdlInput::PointerUp(int64_t pointerId, Vector2 point)
{
    if(pointerId == 0)
        mouse = point;
    auto it = pointers.find(pointerId);
    if(it == pointers.end())
        return;
    Pointer pointer = it->second;
    pointers.erase(it);
    Selectable* control = pointer.pressed.Get();
    Release(pointer);
    if(pointer.dragging)
        return;
    // A click counts when the pointer comes up over the control it went down on.
    Selectable* under = UiRaycast::TopmostSelectableAt(engine, point);
    Handle<Selectable> target = control && control == under ? control : nullptr;
    engine.QueueInput([target] {
        Selectable* clicked = target.Get();
        // A click anywhere but on the focused field ends its editing.
        if(InputField* focused = InputField::Focused(); focused && focused != clicked)
            focused->Unfocus();
        if(clicked)
            clicked->Press();
    });
}

void SdlInput::Release(Pointer& pointer)
{
    if(Selectable* control = pointer.pressed.Get())
        control->pressed = false;
}

void SdlInput::Wheel(Vector2 point, float stepsX, float stepsY)
{
    Handle<ScrollRect> scroll = ScrollViewAt(engine, point);
    if(!scroll || (stepsX == 0.f && stepsY == 0.f))
        return;
    // Turning the wheel away shows what is above: the content moves down (and right for a tilt to the left).
    Vector2 delta{-stepsX * wheelStep, -stepsY * wheelStep};
    engine.QueueInput([scroll, delta] {
        if(ScrollRect* view = scroll.Get())
            view->ScrollBy(delta);
    });
}

void SdlInput::CancelPointers()
{
    for(auto& [id, pointer] : pointers)
        Release(pointer);
    pointers.clear();
}

void SdlInput::Back()
{
    engine.QueueInput([] { InputEvents::Get().onBack.Invoke(); });
}

bool SdlInput::WantsText()
{
    return InputField::Focused() != nullptr;
}

void SdlInput::TypeText(const char* utf8)
{
    std::string typed = utf8 ? utf8 : "";
    engine.QueueInput([typed] {
        if(InputField* field = InputField::Focused())
            field->AppendText(typed);
    });
}

void SdlInput::Backspace()
{
    engine.QueueInput([] {
        if(InputField* field = InputField::Focused())
            field->Backspace();
    });
}

void SdlInput::SubmitText()
{
    engine.QueueInput([] {
        if(InputField* field = InputField::Focused())
            field->Unfocus();
    });
}

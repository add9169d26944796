/*
 * Translates pointer, wheel and key calls into interface actions in two stages. Hit testing and
 * the pressed tint are handled as the call arrives, while clicks, scrolling, text and events are
 * queued on the engine. Queued work holds handles or looks up the focused field when it runs, so a
 * target that has gone by then is skipped. PointerDown creates the record that PointerMove updates
 * and PointerUp removes; a move or release without one only updates the mouse position.
 */
#include "engine/ui/PointerInput.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

#include <cmath>
#include <string>

namespace crypta {

namespace {
ScrollRect* ScrollViewAt(Engine& engine, Vector2 point)
{
    // Climbs from the hit object through its parents, so a row finds the list around it; a
    // disabled scroll view is passed over for an outer one.
    for(GameObject* o = UiRaycast::TopmostTargetAt(engine, point); o; o = o->GetParent())
        if(ScrollRect* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}
}

PointerInput::PointerInput(Engine& engine) : engine(engine) {}

void PointerInput::PointerDown(int64_t pointerId, Vector2 point)
{
    if(pointerId == 0)
        mouse = point;
    Pointer& pointer = pointers[pointerId];
    // A second press with the same id may arrive without a release, and the old control would
    // otherwise keep its pressed tint.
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

void PointerInput::PointerMove(int64_t pointerId, Vector2 point)
{
    if(pointerId == 0)
        mouse = point;
    auto it = pointers.find(pointerId);
    if(it == pointers.end())
        return;
    Pointer& pointer = it->second;
    // Measured from the press point, so small moves add up: from (100, 100), reaching (107, 107)
    // is about 9.9 and still a press, (109, 109) is about 12.7 and a drag.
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
        // Only the step since the last event scrolls, so the distance covered before the drag
        // began is not caught up.
        Vector2 delta = point - pointer.last;
        Handle<ScrollRect> scroll = pointer.scroll;
        engine.QueueInput([scroll, delta] {
            if(ScrollRect* view = scroll.Get())
                view->ScrollBy(delta);
        });
    }
    pointer.last = point;
}

void PointerInput::PointerUp(int64_t pointerId, Vector2 point)
{
    if(pointerId == 0)
        mouse = point;
    auto it = pointers.find(pointerId);
    if(it == pointers.end())
        return;
    // Copied because erasing the entry would leave a reference dangling.
    Pointer pointer = it->second;
    pointers.erase(it);
    Selectable* control = pointer.pressed.Get();
    Release(pointer);
    if(pointer.dragging)
        return;
    // A click counts when the pointer comes up over the control it went down on.
    Selectable* under = UiRaycast::TopmostSelectableAt(engine, point);
    // A null target is still queued, since a click on nothing must also end the focused field's
    // editing.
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

void PointerInput::Release(Pointer& pointer)
{
    if(Selectable* control = pointer.pressed.Get())
        control->pressed = false;
}

void PointerInput::Wheel(Vector2 point, float stepsX, float stepsY)
{
    Handle<ScrollRect> scroll = ScrollViewAt(engine, point);
    // With two steps away from the player, stepsY is 2 and the delta below is -120 vertically.
    if(!scroll || (stepsX == 0.f && stepsY == 0.f))
        return;
    // Turning the wheel away shows what is above: the content moves down (and right for a tilt to the left).
    Vector2 delta{-stepsX * wheelStep, -stepsY * wheelStep};
    engine.QueueInput([scroll, delta] {
        if(ScrollRect* view = scroll.Get())
            view->ScrollBy(delta);
    });
}

void PointerInput::CancelPointers()
{
    for(auto& [id, pointer] : pointers)
        Release(pointer);
    // With the records gone, a later PointerUp for these ids returns before queueing a click.
    pointers.clear();
}

void PointerInput::Back()
{
    engine.QueueInput([] { InputEvents::Get().onBack.Invoke(); });
}

bool PointerInput::WantsText()
{
    return InputField::Focused() != nullptr;
}

void PointerInput::TypeText(const char* utf8)
{
    // Copied into a string because the queued call runs later, when the caller's buffer may be
    // gone; null becomes empty text.
    std::string typed = utf8 ? utf8 : "";
    engine.QueueInput([typed] {
        if(InputField* field = InputField::Focused())
            field->AppendText(typed);
    });
}

void PointerInput::Backspace()
{
    engine.QueueInput([] {
        if(InputField* field = InputField::Focused())
            field->Backspace();
    });
}

void PointerInput::SubmitText()
{
    engine.QueueInput([] {
        if(InputField* field = InputField::Focused())
            field->Unfocus();
    });
}

} // namespace crypta

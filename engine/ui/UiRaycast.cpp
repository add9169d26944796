/*
 * Turns a canvas point into the object, control or button that a click there reaches. HitIn
 * searches one canvas's object tree, and the public calls build on each other: the button query
 * narrows the control query, which climbs from the object hit. Nothing is kept between calls, so
 * each query walks the tree as it is at that moment.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <vector>

namespace crypta {

namespace {
bool CatchesClicks(const GameObject& object)
{
    for(const auto& component : object.GetAllComponents())
    {
        if(!component->IsAlive() || !component->IsEnabled())
            continue;
        if(auto* image = dynamic_cast<const Image*>(component.get()); image && image->raycastTarget)
            return true;
        if(auto* text = dynamic_cast<const Text*>(component.get()); text && text->raycastTarget)
            return true;
        if(dynamic_cast<const Selectable*>(component.get()))
            return true;
    }
    return false;
}

bool ClipsToItself(const GameObject& object)
{
    for(Mask* mask : object.GetComponents<Mask>())
        if(mask->IsEnabled())
            return true;
    return false;
}

GameObject* HitIn(GameObject& object, Vector2 point)
{
    // An inactive or destroyed object hides its whole subtree from the search, not just itself.
    if(!object.ActiveSelf() || object.IsDestroyed())
        return nullptr;
    bool inside = CanvasRect::Of(object).Contains(point);
    // Without an enabled mask the search goes on, because a child may stick out of its parent's
    // rectangle and still be hit.
    if(!inside && ClipsToItself(object))
        return nullptr;
    std::vector<GameObject*> children = object.GetChildren();
    for(auto it = children.rbegin(); it != children.rend(); ++it)
        if(GameObject* hit = HitIn(**it, point))
            return hit;
    return inside && CatchesClicks(object) ? &object : nullptr;
}
}

GameObject* UiRaycast::TopmostTargetAt(Engine& engine, Vector2 canvasPoint)
{
    std::vector<Canvas*> canvases = Canvas::InDrawOrder(engine);
    for(auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if(GameObject* hit = HitIn(*(*it)->GetGameObject(), canvasPoint))
            return hit;
    return nullptr;
}

Selectable* UiRaycast::TopmostSelectableAt(Engine& engine, Vector2 canvasPoint)
{
    for(GameObject* o = TopmostTargetAt(engine, canvasPoint); o; o = o->GetParent())
        for(Selectable* control : o->GetComponents<Selectable>())
            if(control->IsEnabled())
                return control->IsClickable() ? control : nullptr;
    return nullptr;
}

Button* UiRaycast::TopmostButtonAt(Engine& engine, Vector2 canvasPoint)
{
    return dynamic_cast<Button*>(TopmostSelectableAt(engine, canvasPoint));
}

} // namespace crypta

/*
 * Gives a canvas object its reference rectangle and collects the canvases to draw, sorted by
 * sortingOrder.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <functional>

namespace crypta {

void Canvas::OnCreate()
{
    GameObject* object = GetGameObject();
    object->rect.size = referenceSize;
    object->rect.pivot = {0.5f, 0.5f};
    object->rect.anchor = {0.5f, 0.5f};
}

std::vector<Canvas*> Canvas::InDrawOrder(Engine& engine)
{
    std::vector<Canvas*> found;
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        if(!object.ActiveSelf())
            return;
        for(Canvas* canvas : object.GetComponents<Canvas>())
            if(canvas->IsEnabled())
            {
                // The first enabled canvas on a branch ends the search there, so nested ones are
                // not listed. A disabled canvas does not end it.
                found.push_back(canvas);
                return;
            }
        for(GameObject* child : object.GetChildren())
            visit(*child);
    };
    for(GameObject* root : engine.RootObjects())
        visit(*root);
    // The sort must be stable: canvases with equal order keep the order the walk found them in.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

} // namespace crypta

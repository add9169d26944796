/*
 * Computes an object's upright rectangle on the canvas from its world pivot and scale.
 */
#include "engine/ui/CanvasRect.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace crypta {

CanvasRect CanvasRect::Of(const GameObject& object)
{
    Vector3 pivot = object.GetWorldPosition();
    Vector3 scale = object.GetWorldScale();
    float w = object.rect.size.x * scale.x;
    float h = object.rect.size.y * scale.y;
    float x0 = pivot.x - object.rect.pivot.x * w;
    float y0 = pivot.y - object.rect.pivot.y * h;
    // A negative scale swaps the edges, hence min and max: x0 10 and w -4 give 6 to 10.
    return {{std::min(x0, x0 + w), std::min(y0, y0 + h)}, {std::max(x0, x0 + w), std::max(y0, y0 + h)}};
}

} // namespace crypta

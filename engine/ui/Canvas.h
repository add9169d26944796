#pragma once
// The root of a drawn tree of interface objects.

#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace crypta {

class Engine;

// Everything below an object with a Canvas is drawn and can be hit; objects outside every canvas are not.
// The canvas's rectangle is the reference area (1280 x 720, centred on the origin) that the window scales to
// its size. Contract: a canvas nested inside another canvas's tree draws as part of that tree (its sorting order
// is not used).
class Canvas : public Component {
public:
    static constexpr Vector2 referenceSize{1280.f, 720.f};

    // Canvases draw in increasing sorting order; equal ones in the order of the scene's root objects, the
    // persistent ones after the active scene's.
    int sortingOrder = 0;

    // Sets the object's rectangle to the reference area.
    void OnCreate() override;

    // The active, enabled canvases at the top of their trees, first drawn first.
    static std::vector<Canvas*> InDrawOrder(Engine& engine);
};

} // namespace crypta

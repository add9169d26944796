#pragma once
// Clips the object's descendants to its rectangle.

#include "engine/Component.h"

namespace crypta {

// Contract: while enabled, nothing below the object is drawn or hit outside the object's rectangle (hit testing
// and the renderer both honour it); masks nest, each clipping further.
class Mask : public Component {
public:
    // Whether the object's own image is drawn (a mask is often an invisible clipping frame).
    bool showMaskGraphic = true;
};

} // namespace crypta

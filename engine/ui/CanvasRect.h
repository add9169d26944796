#pragma once
// Axis-aligned rectangles on the canvas, for hit testing, masks and scroll views.

#include "engine/Math.h"

namespace crypta {

class GameObject;

// A rectangle in canvas units (origin at the canvas centre, y up).
struct CanvasRect {
    Vector2 min;
    Vector2 max;

    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
    Vector2 Size() const { return max - min; }
    // Edges included; an empty rectangle contains nothing.
    bool Contains(Vector2 point) const
    {
        return max.x > min.x && max.y > min.y && point.x >= min.x && point.x <= max.x && point.y >= min.y &&
               point.y <= max.y;
    }

    // Where the object's rectangle lies on the canvas: its world pivot position, its size times its world scale
    // (a negative scale mirrors it in place). Rotations are ignored: a turned object is tested as if upright,
    // which is close enough for the small turns the game's animations make.
    static CanvasRect Of(const GameObject& object);
};

} // namespace crypta

#pragma once
// Finds what a click at a canvas point reaches: the hit testing of the window backend and the driver.

#include "engine/Math.h"

namespace crypta {

class Button;
class Engine;
class GameObject;
class Selectable;

// The walk: canvases from the last drawn to the first; inside a canvas, later siblings before earlier ones and
// children before their parent (the reverse of drawing order). Only active objects count; outside an enabled
// Mask's rectangle nothing below that mask is hit. The first object whose rectangle (CanvasRect::Of: rotation
// ignored) contains the point and that catches clicks — an enabled Image or Text with raycastTarget, or an
// enabled Selectable — is the hit. The click then goes to the nearest enabled Selectable on that object or
// above it (a button's label passes the click to its button); when that control is not clickable right now, or
// there is none, the click reaches nothing: it never falls through to what lies underneath.
class UiRaycast {
public:
    // The object the click hits, or nullptr.
    static GameObject* TopmostTargetAt(Engine& engine, Vector2 canvasPoint);
    // The control the click reaches and that would take it, or nullptr.
    static Selectable* TopmostSelectableAt(Engine& engine, Vector2 canvasPoint);
    // The same, when that control is a Button (or derived from one).
    static Button* TopmostButtonAt(Engine& engine, Vector2 canvasPoint);
};

} // namespace crypta

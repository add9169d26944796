#pragma once
namespace crypta {

// Turns the object tree into the frame's draw list: the one place that knows how the interface components look.

class Engine;
class TextMeasurer;
struct DrawList;

// What it reads, for every active object under an active canvas (canvases by sorting order; inside one, depth
// first, an object before its children and earlier siblings before later ones, so that later ones lie on top):
// its Image (the picture, or the rectangle in its colour when it has none; tinted by the image colour and a
// control's state tint; partly filled for bars; kept in proportion with preserveAspect), then its Text (broken
// into lines by the measurer; the focused input field's label with a blinking insertion point), and a Mask's
// rectangle as a clip around its descendants (the mask's own image drawn only with showMaskGraphic). Group
// opacity multiplies down the tree; an object at no opacity, or whose clip is empty, is left out with everything
// below it, and so is a picture that is missing.
// Contract: reads the tree only; once the list's room has grown to a screen's size, a frame allocates nothing
// but what the canvases' order and a changed label's new lines need.
class DrawListBuilder {
public:
    // Replaces list's content with the engine's frame as it stands now.
    static void Build(Engine& engine, const TextMeasurer& measurer, DrawList& list);
};

} // namespace crypta

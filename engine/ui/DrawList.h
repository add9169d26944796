#pragma once
// The frame as a flat list of draw commands: what the game hands the backend to draw.
//
// Design. The game side (DrawListBuilder, the one place that knows the interface components' looks) walks the
// object tree in drawing order and writes down what each object shows: a picture or a plain colour over a
// rectangle, partly filled for bars and pies, turned and scaled with its object (DrawQuad); a label whose text is
// already broken into lines by the engine's line breaker (DrawText); and the rectangles of masks as a stack of
// clips (DrawPushClip / DrawPopClip). The backends (the window and the offscreen renderer) only turn this list into
// pixels, in order, later commands on top; they know no component and break no line, so a label is laid out once
// by one line breaker, whether it is measured, counted or drawn.
//
// Plain data: numbers, canvas units, colours as the components hold them, and the texts (picture files and line
// texts) in one string, so a frame of a few hundred commands costs a few vectors whose room is kept from frame to
// frame, and two frames compare with == (a later backend may skip presenting an unchanged frame). Geometry stays
// in the object's own units and canvas units: the pixel mapping, texture caches and font sizes in pixels are the
// backend's business, so the same list draws in any window size.

#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/TextLines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace crypta {

// Where a command's object sits: its pivot on the canvas, canvas units per local unit along its own axes
// (negative: mirrored), and its turn in degrees, counter-clockwise.
struct DrawPlacement {
    Vector2 pivot;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float degrees = 0.f;
    friend bool operator==(const DrawPlacement&, const DrawPlacement&) = default;
};

// A rectangle in the object's local units, relative to its pivot, y up.
struct DrawRect {
    float x0 = 0.f;
    float y0 = 0.f;
    float x1 = 0.f;
    float y1 = 0.f;
    friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

// A range of DrawList::strings.
struct DrawString {
    uint32_t begin = 0;
    uint32_t length = 0;
    bool empty() const { return length == 0; }
    friend bool operator==(const DrawString&, const DrawString&) = default;
};

// A picture stretched over a rectangle, or without a picture the rectangle in its colour. fillAmount below 1
// draws only part of it (fillMethod, fillOrigin, fillClockwise as Image has them).
struct DrawQuad {
    DrawPlacement placement;
    DrawRect rect;
    DrawString picture;              // the picture's file; empty: a solid fill
    Color color;                     // the tint (a control's state tint included)
    float opacity = 1.f;             // the group opacity it is drawn with
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.f;
    friend bool operator==(const DrawQuad&, const DrawQuad&) = default;
};

// A label in its rectangle: lines (DrawList::lines, firstLine onwards) stacked top to bottom and aligned as
// alignment says, in fontSize units of the label's own space. With caret, the focused input field's insertion
// point is drawn after the last line.
struct DrawText {
    DrawPlacement placement;
    DrawRect rect;
    Color color;
    float opacity = 1.f;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1.f;
    uint32_t firstLine = 0;
    uint32_t lineCount = 0;
    bool caret = false;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

// Clips what follows, until the matching pop, to a canvas rectangle as well as to the clips already pushed.
struct DrawPushClip {
    CanvasRect rect;
    friend bool operator==(const DrawPushClip&, const DrawPushClip&) = default;
};
struct DrawPopClip {
    friend bool operator==(const DrawPopClip&, const DrawPopClip&) = default;
};

using DrawCommand = std::variant<DrawQuad, DrawText, DrawPushClip, DrawPopClip>;

// Contract: commands in drawing order; pushes and pops balanced; every range inside its vector or string. Line and
// span byte ranges are ranges of `strings`.
struct DrawList {
    Vector2 canvasSize{1280.f, 720.f};   // the reference canvas the backend scales to its pixels
    uint64_t scene = 0;                  // the engine's scene load count: a new number is a new screen
    std::vector<DrawCommand> commands;
    std::string strings;
    std::vector<TextLine> lines;
    std::vector<TextSpan> spans;

    // Empties the list, keeping its room.
    void Clear();
    std::string_view String(DrawString range) const { return std::string_view(strings).substr(range.begin, range.length); }
    std::string_view String(uint32_t begin, uint32_t end) const
    {
        return std::string_view(strings).substr(begin, end - begin);
    }
    // Appends text to strings.
    DrawString Add(std::string_view text);

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace crypta

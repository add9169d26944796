#pragma once
// A label: UTF-8 text drawn in one font with a colour, size, style and alignment inside its object's rectangle.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/TextLines.h"
#include "engine/ui/TextMeasurer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace crypta {

// The backend draws `text` (with markup when richText is set) inside the object's rectangle, wrapped at its
// width when `wrap` is set, in the lines Lines() gives. Contract: the fields are plain data read every frame; the
// only thing kept is the last line breaking, made again whenever a field it depends on, the width or the measurer
// changes.
class Text : public Component {
public:
    std::string text;
    Color color{0.f, 0.f, 0.f, 1.f};
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    // Whether tags such as <color=#RRGGBB> are markup (otherwise they are shown as written).
    bool richText = true;
    // Whether `text` is already in display order: right-to-left text shaped and reordered for drawing, shown as
    // it stands and broken into lines from the right. Whoever writes such text sets it (the localized labels'
    // right-to-left layout does) and clears it with the next text in reading order.
    bool visualOrder = false;
    // Distance between baselines, as a multiple of the font's line height.
    float lineSpacing = 1.f;
    // Whether the label catches clicks (and so blocks what lies under it).
    bool raycastTarget = true;

    // The text as shown: without markup when richText is set.
    std::string PlainText() const;
    TextFormat Format() const;
    // The label's text broken into lines at its width, as measurer lays it out (what is drawn).
    const TextLines& Lines(const TextMeasurer& measurer) const;
    // The lines this label needs for its own text, or for another candidate text, at its current width, font
    // size and style (markup read when richText is set), through the installed text measurer.
    int LineCount() const;
    int LineCount(std::string_view candidate) const;

private:
    float Width() const;

    // The last line breaking and what it was made from.
    struct Kept {
        uint64_t measurer = 0;
        std::string text;
        TextFormat format;
        float width = 0.f;
        TextLines lines;
    };
    mutable Kept kept;
};

} // namespace crypta

#pragma once
// A label: UTF-8 text drawn in one font with a colour, size, style and alignment inside its object's rectangle.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/TextMeasurer.h"

#include <string>
#include <string_view>

// The backend draws `text` (with markup when richText is set) inside the object's rectangle, wrapped at its
// width when `wrap` is set. Contract: the fields are plain data read every frame; nothing is cached here.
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
    // Distance between baselines, as a multiple of the font's line height.
    float lineSpacing = 1.f;
    // Whether the label catches clicks (and so blocks what lies under it).
    bool raycastTarget = true;

    // The text as shown: without markup when richText is set.
    std::string PlainText() const;
    // The lines this label needs for its own text, or for another candidate text, at its current width, font
    // size and style (markup removed when richText is set), through the installed text measurer.
    int LineCount() const;
    int LineCount(std::string_view candidate) const;
};

#pragma once
// A text broken into lines as it is drawn: what a label shows, in styled spans, line by line. Measuring, counting
// lines and drawing all read this one result.

#include "engine/Math.h"
#include "engine/ui/TextMeasurer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

// A stretch of shown text in one style: bytes [begin, end) of the text it belongs to.
struct TextSpan {
    uint32_t begin = 0;
    uint32_t end = 0;
    std::optional<Color> color;           // absent: the label's colour
    FontStyle style = FontStyle::Normal;  // the label's style with the span's bold and italic
    int size = 0;                         // font size in the label's units; 0: the label's
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// One line: bytes [begin, end) of the shown text (hanging spaces left out), its spans (firstSpan onwards,
// spanCount of them, together covering the line exactly) and the direction it is laid out in.
struct TextLine {
    uint32_t begin = 0;
    uint32_t end = 0;
    uint32_t firstSpan = 0;
    uint32_t spanCount = 0;
    TextDirection direction = TextDirection::LeftToRight;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Contract: at least one line (the empty text is one empty line); lines top to bottom; a paragraph's lines share
// its direction (found by the measurer, or AsWritten for text in display order).
struct TextLines {
    // The text as shown: markup removed (when it is markup), and without the zero-width no-break spaces Arabic
    // shaping leaves after lam-alef, which draw nothing. Lines leave out the line feeds and a carriage return
    // before one.
    std::string shown;
    std::vector<TextSpan> spans;
    std::vector<TextLine> lines;

    friend bool operator==(const TextLines&, const TextLines&) = default;

    // Lays text out as format says at width canvas units, measured by measurer (TextMeasurer::BreakLines).
    static TextLines Make(const TextMeasurer& measurer, std::string_view text, const TextFormat& format, float width);
};

} // namespace crypta

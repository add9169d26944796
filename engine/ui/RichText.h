#pragma once
// The markup of rich labels: <color=#RRGGBB>…</color>, <b>…</b>, <i>…</i> and <size=N>…</size>.

#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

// A stretch of text drawn with one style.
struct RichTextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;   // 0: the label's own font size
};

// Contract: only well-formed tags count as markup; anything else, a closing tag without its opening tag included,
// is ordinary text and shown as written. A tag left open lasts to the end of the text. Colours are "#RGB",
// "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the names black, blue, cyan, gray, green, grey, magenta, orange,
// purple, red, white, yellow.
class RichText {
public:
    // The text split into styled runs (line breaks stay inside the runs' text).
    static std::vector<RichTextRun> Parse(std::string_view text, Color baseColor);
    // The text without its markup: what is shown, for length and measurement.
    static std::string Strip(std::string_view text);
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace crypta

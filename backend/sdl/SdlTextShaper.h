#pragma once
// The game's one text shaping path: a line of styled text into runs of one font, direction and script each
// (levels from Bidi, a face of the fallback chain for each character, HarfBuzz through SDL_ttf), placed left to
// right in pixels. Measuring (the engine's TextMeasurer, which this implements) and drawing both come here, so
// what was measured to fit is what is drawn.

#include "backend/sdl/SdlFontLibrary.h"
#include "backend/sdl/TextScript.h"
#include "engine/Math.h"
#include "engine/ui/TextLines.h"
#include "engine/ui/TextMeasurer.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace crypta {

// One line to shape. Sizes are pixels of the target (the caller applies the canvas scale).
struct LineRequest {
    std::string text;                // the line, UTF-8 (no line feed)
    std::vector<TextSpan> spans;     // byte ranges of text with their styles, covering it; none: one plain span
    int pixelSize = 16;
    FontStyle style = FontStyle::Normal;   // the label's style (its weight picks the face of the line pitch)
    TextDirection direction = TextDirection::LeftToRight;
    float lineSpacing = 1.f;         // multiple of the primary font's line pitch
    float unitScale = 1.f;           // pixels per unit of the label's own size (spans with their own size)

    // Appends everything that tells requests apart (a cache key) to key.
    void AppendKey(std::string& key) const;
};

// A piece of a line drawn with one font, direction and script; its text in logical order (HarfBuzz puts a
// right-to-left run's glyphs in visual order).
struct ShapedRun {
    std::string utf8;
    int face = 0;
    int pixelSize = 16;
    int fontStyle = 0;                // TTF_STYLE_* for synthetic bold or italic
    bool rightToLeft = false;
    const char* script = "Latn";
    std::optional<Color> color;       // absent: the label's colour
    int x = 0;                        // left edge in the line, pixels
    int width = 0;
    int top = 0;                      // top of the run's rendered surface, from the top of the line
};

// A shaped line: runs in visual order, left to right.
struct ShapedLine {
    std::vector<ShapedRun> runs;
    int width = 0;
    int height = 0;                   // the line pitch times the line spacing
    int baseline = 0;                 // from the top of the line
};

// Contract: a text that no font covers still shapes (with the primary face, as missing-glyph boxes); with no fonts
// at all every line is empty and every width 0. Shaped lines are cached (bounded), so measuring the same candidate
// line again is cheap. Main thread only (SDL_ttf is not thread-safe).
class SdlTextShaper : public TextMeasurer {
public:
    explicit SdlTextShaper(SdlFontLibrary& fonts);

    // The shaped width at a pixel size equal to the font size: canvas units at the reference scale.
    float LineWidth(std::string_view text, int fontSize, FontStyle style) const override;
    TextDirection ParagraphDirection(std::string_view paragraph) const override;

    // The shaped line of a request (cached; valid until the next call).
    const ShapedLine& Shape(const LineRequest& request) const;
    SdlFontLibrary& Fonts() const { return fonts; }
    // Drops the cached lines (fonts stay open).
    void ClearCache();

private:
    struct Char {
        char32_t c;
        uint16_t span;
        uint8_t level;
        TextScript script;
        int face;
    };

    ShapedLine Build(const LineRequest& request) const;
    int ChooseFace(char32_t c, TextScript script, bool bold, FontRole cjkRole) const;
    int MeasureRun(const ShapedRun& run) const;

    SdlFontLibrary& fonts;
    // Bounded cache: most recently used at the front.
    mutable std::list<std::pair<std::string, ShapedLine>> recent;
    mutable std::unordered_map<std::string, std::list<std::pair<std::string, ShapedLine>>::iterator> index;
    mutable std::string key;              // reused for look-ups
    mutable LineRequest measureRequest;   // reused by LineWidth
};

} // namespace crypta

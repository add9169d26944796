#pragma once
// Lays texts out in pixels: rich-text spans, bidirectional runs (FriBidi), a font of the fallback chain and a
// HarfBuzz script for each run, wrapping to a width. Used for drawing and, headless, for measuring.

#include "backend/sdl/SdlFontLibrary.h"
#include "backend/sdl/TextScript.h"
#include "engine/Math.h"

#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

// What to lay out. Sizes are in pixels of the target (the canvas scale is applied by the caller).
struct TextLayoutRequest {
    std::string text;             // UTF-8
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    int wrapWidth = 0;            // wrap to this many pixels; 0 or less: lines break only at '\n'
    float lineSpacing = 1.f;      // multiple of the primary font's line pitch
    float unitScale = 1.f;        // pixels per unit of the text's own size (for <size=N> spans)

    friend bool operator<(const TextLayoutRequest& a, const TextLayoutRequest& b)
    {
        return std::tie(a.text, a.pixelSize, a.bold, a.italic, a.richText, a.wrapWidth, a.lineSpacing, a.unitScale) <
               std::tie(b.text, b.pixelSize, b.bold, b.italic, b.richText, b.wrapWidth, b.lineSpacing, b.unitScale);
    }
};

// A piece of one line drawn with one font, direction and script; its text is in logical order (HarfBuzz puts a
// right-to-left run's glyphs in visual order).
struct TextRun {
    std::string utf8;
    int face = 0;
    int pixelSize = 16;
    int fontStyle = 0;                // TTF_STYLE_* for synthetic bold or italic
    bool rightToLeft = false;
    const char* script = "Latn";
    std::optional<Color> color;       // absent: the text's colour
    int x = 0;                        // left edge in the line, pixels
    int width = 0;
    int top = 0;                      // top of the run's rendered surface, from the top of the layout
};

// One line in visual order.
struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;                    // trailing spaces excluded
    int top = 0;                      // from the top of the layout
    int height = 0;
    int baseline = 0;                 // from the top of the layout
};

// A laid-out text: lines top to bottom, each with runs left to right.
struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;                    // the widest line
    int height = 0;                   // sum of the line heights
};

// Contract: a text that no font covers still lays out (with the primary face, as missing-glyph boxes); with no
// fonts at all every layout is empty and widths are 0. Layouts are cached (bounded), so measuring the same
// candidate line repeatedly is cheap.
class SdlTextShaper {
public:
    explicit SdlTextShaper(SdlFontLibrary& fonts);

    // The layout of a request (cached).
    const TextLayout& Layout(const TextLayoutRequest& request);
    // The width in pixels of the widest line of the text without wrapping.
    int MeasureWidth(const std::string& text, int pixelSize, bool bold = false, bool richText = true);
    // How many lines the text takes when wrapped to width pixels (an empty text is one line).
    int CountLines(const std::string& text, int pixelSize, int width, bool bold = false, bool richText = true);
    SdlFontLibrary& Fonts() { return fonts; }
    // Drops cached layouts (fonts stay open).
    void ClearCache();

private:
    // How a span of a rich text differs from the text's own style.
    struct SpanStyle {
        std::optional<Color> color;   // absent: the text's colour
        bool bold = false;
        bool italic = false;
        int size = 0;                 // in the text's own units; 0: the text's size
    };
    // A text as code points, each with the index of its span style (0: plain).
    struct StyledText {
        std::u32string chars;
        std::vector<uint16_t> styleOf;
        std::vector<SpanStyle> styles;
    };
    struct Char {
        char32_t c;
        uint16_t style;
        uint8_t level;
        TextScript script;
        int face;
    };
    struct Paragraph {
        std::vector<Char> chars;
        uint8_t baseLevel = 0;
        bool preShaped = false;   // already in visual right-to-left order: wrapped from the right
    };

    TextLayout Build(const TextLayoutRequest& request);
    static StyledText Style(const std::string& text, bool richText);
    Paragraph Analyse(const StyledText& styled, size_t begin, size_t end, const TextLayoutRequest& request);
    int ChooseFace(char32_t c, TextScript script, bool bold, FontRole cjkRole);
    // The runs of chars [begin, end) in logical order, split where font, direction, script or style change.
    std::vector<TextRun> MakeRuns(const Paragraph& paragraph, const StyledText& styled, size_t begin, size_t end,
                                  const TextLayoutRequest& request, bool forDrawing, std::vector<uint8_t>* levels);
    int RunPixelSize(const SpanStyle& style, const TextLayoutRequest& request) const;
    int MeasureRun(const TextRun& run);
    int MeasureRange(const Paragraph& paragraph, const StyledText& styled, size_t begin, size_t end,
                     const TextLayoutRequest& request);
    // The break opportunities of a paragraph: positions a line may start at.
    std::vector<bool> BreakOpportunities(const Paragraph& paragraph) const;
    // Breaks the paragraph into lines, top to bottom: each entry is a [begin, end) range of its characters.
    std::vector<std::pair<size_t, size_t>> BreakLines(const Paragraph& paragraph, const StyledText& styled,
                                                      const TextLayoutRequest& request);
    void AddLine(TextLayout& layout, const Paragraph& paragraph, const StyledText& styled, size_t begin,
                 size_t end, const TextLayoutRequest& request);

    SdlFontLibrary& fonts;
    // Bounded cache: most recently used at the front.
    std::list<std::pair<TextLayoutRequest, TextLayout>> recent;
    std::map<TextLayoutRequest, std::list<std::pair<TextLayoutRequest, TextLayout>>::iterator> index;
};

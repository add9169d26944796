#pragma once
// The engine's text interface: how wide a text is in the game's fonts and which way a paragraph reads; from those
// two, where its lines break (the one line breaker, LineBreaker). The window backend implements it once, with the
// same fonts and shaping it draws with; headless runs without fonts use the estimate below.

#include <cstdint>
#include <memory>
#include <string_view>

namespace crypta {

enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldItalic };

constexpr bool IsBold(FontStyle style)
{
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}
constexpr bool IsItalic(FontStyle style)
{
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}
constexpr FontStyle MakeFontStyle(bool bold, bool italic)
{
    return bold ? (italic ? FontStyle::BoldItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}

// Which way a line is laid out.
enum class TextDirection : uint8_t {
    LeftToRight,   // a paragraph read left to right (right-to-left pieces inside it reordered)
    RightToLeft,   // a paragraph read right to left (Arabic, Farsi)
    AsWritten,     // already in display order (shaped right-to-left text, reordered): drawn as it stands
};

// How a label lays its text out.
struct TextFormat {
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    bool richText = true;      // tags are markup (RichText)
    bool wrap = true;          // lines break at the width
    bool visualOrder = false;  // the text is in display order (TextDirection::AsWritten), read from the right
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct TextLines;

// Contract: widths are canvas units at the reference scale (a font size of N is N pixels there) and come from
// the same shaping the backend draws with, so a text measured to fit is drawn fitting. Main thread only.
class TextMeasurer {
public:
    TextMeasurer();
    virtual ~TextMeasurer() = default;
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;

    // The width of text (plain UTF-8, line feeds read as spaces) laid out on one line in one font size and style.
    virtual float LineWidth(std::string_view text, int fontSize, FontStyle style) const = 0;
    // The base direction of a paragraph, from its first strongly directed character (left to right when it has
    // none). The estimate knows no directions: left to right.
    virtual TextDirection ParagraphDirection(std::string_view paragraph) const;

    // The text broken into lines at width as it is drawn (markup read when format.richText; every line feed
    // starts a line; with format.wrap, lines break where LineBreaker puts them).
    TextLines BreakLines(std::string_view text, const TextFormat& format, float width) const;
    // How many lines plain text needs (the empty text takes one).
    int LineCount(std::string_view text, int fontSize, FontStyle style, float width, bool wrap) const;

    // Tells measurers apart for the labels' kept layouts (a measurer made later never reuses an earlier one's).
    uint64_t Id() const { return id; }

    // The measurer in use: the one installed, else the estimate.
    static const TextMeasurer& Current();
    // Installs a measurer for the whole process (the window backend and the headless game do at start); nullptr
    // restores the estimate (tests that installed one must do so when they end).
    static void Install(std::shared_ptr<const TextMeasurer> measurer);

private:
    uint64_t id;
};

// The fallback when no fonts are loaded: every code point is half the font size wide, bold ones included.
// Good enough for headless line counts of Latin text; real layouts come from the backend's measurer.
class EstimatingTextMeasurer : public TextMeasurer {
public:
    float LineWidth(std::string_view text, int fontSize, FontStyle style) const override;
};

} // namespace crypta

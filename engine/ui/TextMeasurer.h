#pragma once
// Measures how much room a text takes: the width of one line and the number of lines at a width. The window
// backend installs one with real font metrics; headless runs use the estimate below.

#include <memory>
#include <string_view>

enum class FontStyle { Normal, Bold };

// Contract: texts given here are plain (markup already removed) UTF-8; widths are canvas units.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The width of the text laid out on one line, line breaks ignored.
    virtual float LineWidth(std::string_view text, int fontSize, FontStyle style) const = 0;
    // The lines the text needs: every '\n' starts a line; with wrap, a line longer than width breaks at the last
    // space that fits, and a single word longer than width breaks between characters. A width of 0 or less
    // wraps nothing. The empty text takes one line.
    virtual int LineCount(std::string_view text, int fontSize, FontStyle style, float width, bool wrap) const;

    // The measurer in use: the one installed, else the estimate.
    static const TextMeasurer& Current();
    // Installs a measurer for the whole process (the window backend does at start); nullptr restores the
    // estimate (tests that installed one must do so when they end).
    static void Install(std::unique_ptr<TextMeasurer> measurer);
};

// The fallback when no fonts are loaded: every code point is half the font size wide, bold ones included.
// Good enough for headless line counts of Latin text; real layouts come from the backend's measurer.
class EstimatingTextMeasurer : public TextMeasurer {
public:
    float LineWidth(std::string_view text, int fontSize, FontStyle style) const override;
};

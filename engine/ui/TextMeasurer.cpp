/*
 * Holds the process-wide text measurer and the line counting built on it. BreakLines passes the
 * measurer to TextLines::Make, which calls back into LineWidth and ParagraphDirection, so a
 * derived measurer shapes the layout through those two alone.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/ui/TextLines.h"
#include "engine/ui/Utf8.h"

#include <atomic>

namespace crypta {

namespace {
std::shared_ptr<const TextMeasurer>& Installed()
{
    static std::shared_ptr<const TextMeasurer> measurer;
    return measurer;
}

// Numbers start at 1, so a label's empty kept layout, marked 0, matches no measurer.
uint64_t NextId()
{
    static std::atomic<uint64_t> next{1};
    return next++;
}
}

TextMeasurer::TextMeasurer() : id(NextId()) {}

TextDirection TextMeasurer::ParagraphDirection(std::string_view) const
{
    return TextDirection::LeftToRight;
}

TextLines TextMeasurer::BreakLines(std::string_view text, const TextFormat& format, float width) const
{
    return TextLines::Make(*this, text, format, width);
}

int TextMeasurer::LineCount(std::string_view text, int fontSize, FontStyle style, float width, bool wrap) const
{
    TextFormat format;
    format.fontSize = fontSize;
    format.style = style;
    // Tags are counted as ordinary characters here.
    format.richText = false;
    format.wrap = wrap;
    return static_cast<int>(BreakLines(text, format, width).lines.size());
}

// The reference does not keep the measurer alive: a later Install may destroy it, so callers
// should not store it.
const TextMeasurer& TextMeasurer::Current()
{
    static const EstimatingTextMeasurer estimate;
    const std::shared_ptr<const TextMeasurer>& installed = Installed();
    return installed ? *installed : static_cast<const TextMeasurer&>(estimate);
}

void TextMeasurer::Install(std::shared_ptr<const TextMeasurer> measurer)
{
    Installed() = std::move(measurer);
}

// Ten code points at size 14 come to 0.5 * 14 * 10 = 70 units.
float EstimatingTextMeasurer::LineWidth(std::string_view text, int fontSize, FontStyle) const
{
    return 0.5f * static_cast<float>(fontSize) * static_cast<float>(Utf8::Length(text));
}

} // namespace crypta

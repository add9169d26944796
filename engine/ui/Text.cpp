#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/ui/RichText.h"

namespace crypta {

std::string Text::PlainText() const
{
    return richText ? RichText::Strip(text) : text;
}

TextFormat Text::Format() const
{
    TextFormat format;
    format.fontSize = fontSize;
    format.style = fontStyle;
    format.richText = richText;
    format.wrap = wrap;
    format.visualOrder = visualOrder;
    return format;
}

float Text::Width() const
{
    return GetGameObject() ? GetGameObject()->rect.size.x : 0.f;
}

const TextLines& Text::Lines(const TextMeasurer& measurer) const
{
    TextFormat format = Format();
    float width = Width();
    // A label whose text, format and width stay is broken once, not every frame it is drawn (a NaN width
    // never compares equal: it is broken again, harmlessly, as a single line).
    if(kept.measurer == measurer.Id() && kept.width == width && kept.format == format && kept.text == text)
        return kept.lines;
    kept.lines = measurer.BreakLines(text, format, width);
    kept.measurer = measurer.Id();
    kept.text = text;
    kept.format = format;
    kept.width = width;
    return kept.lines;
}

int Text::LineCount() const
{
    return static_cast<int>(Lines(TextMeasurer::Current()).lines.size());
}

int Text::LineCount(std::string_view candidate) const
{
    if(candidate == text)
        return LineCount();
    return static_cast<int>(TextMeasurer::Current().BreakLines(candidate, Format(), Width()).lines.size());
}

} // namespace crypta

#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/ui/RichText.h"

std::string Text::PlainText() const
{
    return richText ? RichText::Strip(text) : text;
}

int Text::LineCount() const
{
    return LineCount(text);
}

int Text::LineCount(std::string_view candidate) const
{
    float width = GetGameObject() ? GetGameObject()->rect.size.x : 0.f;
    std::string plain = richText ? RichText::Strip(candidate) : std::string(candidate);
    return TextMeasurer::Current().LineCount(plain, fontSize, fontStyle, width, wrap);
}

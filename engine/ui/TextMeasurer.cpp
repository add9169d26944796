#include "engine/ui/TextMeasurer.h"

#include "engine/ui/Utf8.h"

#include <string>
#include <vector>

namespace {
std::unique_ptr<TextMeasurer>& Installed()
{
    static std::unique_ptr<TextMeasurer> measurer;
    return measurer;
}

// Lines one paragraph (no '\n') needs when wrapped at width.
int WrappedLines(const TextMeasurer& measurer, std::string_view paragraph, int fontSize, FontStyle style,
                 float width)
{
    std::vector<char32_t> chars = Utf8::Decode(paragraph);
    auto widthOf = [&](size_t from, size_t to) {
        std::vector<char32_t> part(chars.begin() + static_cast<std::ptrdiff_t>(from),
                                   chars.begin() + static_cast<std::ptrdiff_t>(to));
        return measurer.LineWidth(Utf8::Encode(part), fontSize, style);
    };
    int lines = 1;
    size_t lineStart = 0;
    size_t at = 0;
    while(at < chars.size())
    {
        // The next word and the spaces before it.
        size_t wordEnd = at;
        while(wordEnd < chars.size() && chars[wordEnd] == U' ')
            ++wordEnd;
        while(wordEnd < chars.size() && chars[wordEnd] != U' ')
            ++wordEnd;
        if(widthOf(lineStart, wordEnd) <= width)
        {
            at = wordEnd;
            continue;
        }
        if(at > lineStart)
        {
            // The word goes to a new line; the spaces where the line broke are dropped.
            ++lines;
            while(at < chars.size() && chars[at] == U' ')
                ++at;
            lineStart = at;
            continue;
        }
        // A word wider than the whole line: break it between characters.
        size_t end = lineStart + 1;
        while(end < wordEnd && widthOf(lineStart, end + 1) <= width)
            ++end;
        if(end >= chars.size())
            break;
        ++lines;
        lineStart = end;
        at = end;
    }
    return lines;
}
}

int TextMeasurer::LineCount(std::string_view text, int fontSize, FontStyle style, float width, bool wrap) const
{
    int lines = 0;
    size_t start = 0;
    while(true)
    {
        size_t newline = text.find('\n', start);
        std::string_view paragraph = text.substr(start, newline == std::string_view::npos ? std::string_view::npos
                                                                                          : newline - start);
        if(!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        lines += wrap && width > 0.f ? WrappedLines(*this, paragraph, fontSize, style, width) : 1;
        if(newline == std::string_view::npos)
            break;
        start = newline + 1;
    }
    return lines;
}

const TextMeasurer& TextMeasurer::Current()
{
    static const EstimatingTextMeasurer estimate;
    const std::unique_ptr<TextMeasurer>& installed = Installed();
    return installed ? *installed : static_cast<const TextMeasurer&>(estimate);
}

void TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer)
{
    Installed() = std::move(measurer);
}

float EstimatingTextMeasurer::LineWidth(std::string_view text, int fontSize, FontStyle) const
{
    return 0.5f * static_cast<float>(fontSize) * static_cast<float>(Utf8::Length(text));
}

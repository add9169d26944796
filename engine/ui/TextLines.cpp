/*
 * Lays a text out in two stages: the styled runs are decoded into one shown string with merged
 * spans, then that string is cut into paragraphs at line feeds and LineBreaker splits each of
 * them. The breaker works in code point indexes while spans and lines hold byte offsets, and the
 * offsets table converts between the two. Widths come from the measurer through a callback.
 */
#include "engine/ui/TextLines.h"

#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace crypta {

namespace {
// Compares everything but the byte range, to tell whether neighbouring runs can share a span.
bool SameStyle(const TextSpan& a, const TextSpan& b)
{
    return a.color == b.color && a.style == b.style && a.size == b.size;
}
}

TextLines TextLines::Make(const TextMeasurer& measurer, std::string_view text, const TextFormat& format, float width)
{
    TextLines out;
    // The parser fills in the base colour where no tag is open; a colour no tag can produce marks those spans.
    const Color unset{-1.f, -1.f, -1.f, -1.f};
    std::vector<RichTextRun> runs;
    if(format.richText)
        runs = RichText::Parse(text, unset);
    else
        runs.push_back({std::string(text), unset, false, false, 0});

    // The shown text and its spans; code points and their byte offsets for the line breaker.
    std::vector<TextSpan> spans;
    std::u32string chars;
    std::vector<uint32_t> offsets;
    for(const RichTextRun& run : runs)
    {
        TextSpan span;
        span.begin = static_cast<uint32_t>(out.shown.size());
        if(run.color != unset)
            span.color = run.color;
        // Tags can add bold or italic to the label's own style but cannot take it away.
        span.style = MakeFontStyle(IsBold(format.style) || run.bold, IsItalic(format.style) || run.italic);
        span.size = run.size;
        for(size_t at = 0; at < run.text.size();)
        {
            char32_t c = Utf8::Next(run.text, at);
            // A skipped character enters none of chars, offsets and shown, which keeps the three
            // in step.
            if(c == 0xFEFF)
                continue;
            chars.push_back(c);
            offsets.push_back(static_cast<uint32_t>(out.shown.size()));
            Utf8::Append(out.shown, c);
        }
        span.end = static_cast<uint32_t>(out.shown.size());
        // A run holding nothing but skipped characters would leave an empty span.
        if(span.end == span.begin)
            continue;
        // Runs follow each other without gaps in shown, so extending the last span is enough:
        // "<b>a</b><b>b</b>" becomes one bold span [0, 2).
        if(!spans.empty() && SameStyle(spans.back(), span))
            spans.back().end = span.end;
        else
            spans.push_back(span);
    }
    // One extra entry lets an end index equal to the character count be converted too. For "é!"
    // the table is 0, 2, 3.
    offsets.push_back(static_cast<uint32_t>(out.shown.size()));

    // The width of characters [a, b): each span's piece in its own size and style.
    auto widthOf = [&](size_t a, size_t b) {
        // With spans [0, 3) and [3, 8), the byte range [2, 5) is measured as [2, 3) plus [3, 5),
        // each with its own font size and style.
        uint32_t from = offsets[a], to = offsets[b];
        float sum = 0.f;
        for(const TextSpan& span : spans)
        {
            if(span.end <= from || span.begin >= to)
                continue;
            uint32_t pieceBegin = std::max(from, span.begin), pieceEnd = std::min(to, span.end);
            sum += measurer.LineWidth(std::string_view(out.shown).substr(pieceBegin, pieceEnd - pieceBegin),
                                      span.size > 0 ? span.size : format.fontSize, span.style);
        }
        return sum;
    };

    size_t start = 0;
    // Runs at least once, so an empty text still goes through the breaker as one empty paragraph.
    while(true)
    {
        size_t end = start;
        while(end < chars.size() && chars[end] != U'\n')
            ++end;
        // Drops one carriage return before the line feed, or at the very end of the text; others
        // stay in the line.
        size_t contentEnd = end > start && chars[end - 1] == U'\r' ? end - 1 : end;
        std::string_view paragraph =
            std::string_view(out.shown).substr(offsets[start], offsets[contentEnd] - offsets[start]);
        // Text in display order keeps its direction without asking the measurer, and an empty
        // paragraph has nothing to ask about.
        TextDirection direction = format.visualOrder ? TextDirection::AsWritten
                                  : paragraph.empty() ? TextDirection::LeftToRight
                                                      : measurer.ParagraphDirection(paragraph);
        float limit = format.wrap ? width : 0.f;
        // The breaker counts from the start of this piece, so start is added back to its indexes
        // before offsets is read.
        std::u32string_view piece(chars.data() + start, contentEnd - start);
        for(const LineBreaker::Line& broken : LineBreaker::Break(
                piece, limit, direction == TextDirection::AsWritten,
                [&](size_t a, size_t b) { return widthOf(start + a, start + b); }))
        {
            TextLine line;
            line.begin = offsets[start + broken.begin];
            line.end = offsets[start + broken.end];
            line.firstSpan = static_cast<uint32_t>(out.spans.size());
            line.direction = direction;
            // A span that crosses a line break is copied into both lines, clipped to each. The
            // copies for a line are appended together, so firstSpan and spanCount describe them.
            for(const TextSpan& span : spans)
            {
                if(span.end <= line.begin || span.begin >= line.end)
                    continue;
                TextSpan clipped = span;
                clipped.begin = std::max(span.begin, line.begin);
                clipped.end = std::min(span.end, line.end);
                out.spans.push_back(clipped);
            }
            line.spanCount = static_cast<uint32_t>(out.spans.size()) - line.firstSpan;
            out.lines.push_back(line);
        }
        // Stops only when the paragraph ended at the end of the text. After "a\n" the line feed
        // ends the first pass, and a second one handles the empty paragraph behind it.
        if(end >= chars.size())
            break;
        start = end + 1;
    }
    return out;
}

} // namespace crypta

// The one line breaker and the layout of a label's text on it: break places, hanging spaces, over-long words,
// display-order text read from the right, rich-text spans across lines, and the directions of paragraphs.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLines.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace crypta;

namespace {
// The lines of a paragraph when every character is one unit wide, as text.
std::vector<std::string> Lines(const std::u32string& paragraph, float width, bool fromRight = false)
{
    std::vector<std::string> out;
    for(const LineBreaker::Line& line : LineBreaker::Break(
            paragraph, width, fromRight, [](size_t a, size_t b) { return static_cast<float>(b - a); }))
        out.push_back(Utf8::Encode(std::vector<char32_t>(paragraph.begin() + static_cast<long>(line.begin),
                                                         paragraph.begin() + static_cast<long>(line.end))));
    return out;
}

using Strings = std::vector<std::string>;

// Half the font size a character (or another share), and right to left for paragraphs starting with '>'.
class MarkedDirectionMeasurer : public TextMeasurer {
public:
    explicit MarkedDirectionMeasurer(float share = 0.5f) : share(share) {}
    float LineWidth(std::string_view text, int fontSize, FontStyle) const override
    {
        return share * static_cast<float>(fontSize) * static_cast<float>(Utf8::Length(text));
    }
    TextDirection ParagraphDirection(std::string_view paragraph) const override
    {
        return !paragraph.empty() && paragraph.front() == '>' ? TextDirection::RightToLeft
                                                              : TextDirection::LeftToRight;
    }

private:
    float share;
};

std::string LineText(const TextLines& lines, size_t index)
{
    const TextLine& line = lines.lines[index];
    return lines.shown.substr(line.begin, line.end - line.begin);
}
}

TEST(LineBreaking, BreaksWhereUnicodeAllowsAndSpacesHang)
{
    struct Case {
        std::u32string text;
        float width;
        Strings lines;
    };
    const Case cases[] = {
        {U"one two three", 7.f, {"one two", "three"}},
        {U"one two three", 100.f, {"one two three"}},
        {U"ab   cd", 2.f, {"ab", "cd"}},                            // the spaces at the break take no room
        {U"well-known words", 6.f, {"well-", "known", "words"}},    // after a hyphen
        {U"中国人。中国", 3.f, {"中国", "人。中", "国"}},                // ideographs, but no line starts with "。"
        {U"", 5.f, {""}},
        {U"no width", 0.f, {"no width"}},
    };
    for(const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << Utf8::Encode(std::vector<char32_t>(c.text.begin(), c.text.end()));
}

TEST(LineBreaking, AnOverlongWordIsCutButNeverBeforeACombiningMark)
{
    EXPECT_EQ(Lines(U"abcdefghij", 4.f), (Strings{"abcd", "efgh", "ij"}));
    // "é" written as e + combining acute: two characters that stay together.
    const std::u32string accented = U"e\u0301e\u0301e\u0301";
    std::vector<std::string> lines = Lines(accented, 3.f);
    ASSERT_EQ(lines.size(), 3u);
    for(const std::string& line : lines)
        EXPECT_EQ(line, "e\xcc\x81");
}

TEST(LineBreaking, DisplayOrderIsReadFromTheRight)
{
    // "cc bb aa" as drawn: read from the right, "aa" comes first, so the top line is the right part; the space
    // where it breaks hangs at the top line's left end.
    EXPECT_EQ(Lines(U"cc bb aa", 5.f, true), (Strings{"bb aa", "cc"}));
    EXPECT_EQ(Lines(U"cc bb aa", 2.f, true), (Strings{"aa", "bb", "cc"}));
    // A space at the right end starts the line in reading order: it takes room.
    EXPECT_EQ(Lines(U"bb aa ", 5.f, true), (Strings{"aa ", "bb"}));
    EXPECT_EQ(Lines(U"abcdefghij", 4.f, true), (Strings{"ghij", "cdef", "ab"}));
}

TEST(TextLayout, SpansFollowTheirTextAcrossLinesAndSizesTakeTheirRoom)
{
    MarkedDirectionMeasurer measurer;
    TextFormat format;
    format.fontSize = 20;   // ten units a character
    // "big" in a size of 40 is 60 units wide; the whole text does not fit 100 units.
    TextLines lines = measurer.BreakLines("<color=#ff0000>red</color> and <size=40>big</size>", format, 100.f);
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.shown, "red and big");
    EXPECT_EQ(LineText(lines, 0), "red and");
    EXPECT_EQ(LineText(lines, 1), "big");
    const TextLine& first = lines.lines[0];
    ASSERT_EQ(first.spanCount, 2u);
    const TextSpan& red = lines.spans[first.firstSpan];
    ASSERT_TRUE(red.color);
    EXPECT_EQ(*red.color, Color::FromHex(0xff0000));
    EXPECT_EQ(lines.shown.substr(red.begin, red.end - red.begin), "red");
    const TextSpan& plain = lines.spans[first.firstSpan + 1];
    EXPECT_FALSE(plain.color);
    EXPECT_EQ(plain.end, first.end) << "the spans cover the line and stop where it does";
    const TextLine& second = lines.lines[1];
    ASSERT_EQ(second.spanCount, 1u);
    EXPECT_EQ(lines.spans[second.firstSpan].size, 40);
}

TEST(TextLayout, EachParagraphHasItsDirectionAndDisplayOrderIsAsWritten)
{
    MarkedDirectionMeasurer measurer;
    TextFormat format;
    format.fontSize = 20;
    TextLines lines = measurer.BreakLines("left\n>right\r\n", format, 0.f);
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[0].direction, TextDirection::LeftToRight);
    EXPECT_EQ(lines.lines[1].direction, TextDirection::RightToLeft);
    EXPECT_EQ(LineText(lines, 1), ">right") << "the carriage return before the line feed is left out";
    EXPECT_EQ(LineText(lines, 2), "");

    format.visualOrder = true;
    lines = measurer.BreakLines(">right", format, 0.f);
    EXPECT_EQ(lines.lines[0].direction, TextDirection::AsWritten);
    // The zero-width no-break space that Arabic shaping leaves behind takes no room and is not shown.
    format.visualOrder = false;
    EXPECT_EQ(measurer.BreakLines("ab\xef\xbb\xbf" "cd", format, 0.f).shown, "abcd");
}

TEST(TextLayout, ALabelKeepsItsLinesUntilSomethingTheyDependOnChanges)
{
    Engine engine;
    auto* label = engine.CreateObject("Label")->AddComponent<Text>();
    label->fontSize = 20;
    label->GetGameObject()->rect.size.x = 100.f;
    label->text = "one two three four";
    MarkedDirectionMeasurer measurer;
    const TextLines* kept = &label->Lines(measurer);
    ASSERT_EQ(kept->lines.size(), 2u);
    EXPECT_EQ(&label->Lines(measurer), kept);
    EXPECT_EQ(label->Lines(measurer).lines.size(), 2u);
    label->GetGameObject()->rect.size.x = 200.f;
    EXPECT_EQ(label->Lines(measurer).lines.size(), 1u) << "a wider label";
    label->text = "one two three four five six seven";
    EXPECT_EQ(label->Lines(measurer).lines.size(), 2u) << "a new text";
    label->wrap = false;
    EXPECT_EQ(label->Lines(measurer).lines.size(), 1u) << "a new format";
    // Another measurer (other fonts) lays it out anew.
    label->wrap = true;
    MarkedDirectionMeasurer wide(1.f);
    EXPECT_EQ(label->Lines(wide).lines.size(), 4u);
}

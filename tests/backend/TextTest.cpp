// Text layout and drawing: right-to-left runs, joined Arabic letters, scripts and fonts, wrapping, measuring.

#include "BackendTestSupport.h"

#include "backend/sdl/Bidi.h"
#include "backend/sdl/SdlOffscreen.h"
#include "backend/sdl/SdlTextEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/ArabicShaper.h"
#include "i18n/LocalizationManager.h"
#include "i18n/Localize.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>
#include <string>
#include <vector>

using namespace crypta;

using namespace backendtest;

namespace {
// Draws one black label on white, 80 units high, and returns the frame (owned by the offscreen target).
struct LabelShot {
    Engine engine;
    std::unique_ptr<SdlOffscreen> offscreen = SdlOffscreen::Create(engine, 640, 360, Fonts());
    GameObject* canvas = MakeCanvas(engine);

    SDL_Surface* Draw(const std::string& value, Alignment alignment = Alignment::MiddleCenter,
                      bool visualOrder = false)
    {
        for(GameObject* child : canvas->GetChildren())
            engine.Destroy(child);
        engine.Frame(0.);
        Place(canvas, "Paper", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>();
        Text* text = Place(canvas, "Label", 0.f, 0.f, 1200.f, 300.f)->AddComponent<Text>();
        text->text = value;
        text->fontSize = 120;
        text->alignment = alignment;
        text->visualOrder = visualOrder;
        return offscreen->Render();
    }
};

// Connected groups of ink pixels (4-neighbours), ignoring specks of fewer than minArea pixels.
int Blobs(SDL_Surface* frame, int minArea = 12)
{
    std::vector<char> seen(static_cast<size_t>(frame->w * frame->h), 0);
    auto ink = [&](int x, int y) { return PixelAt(frame, x, y).r < 128; };
    int blobs = 0;
    for(int y = 0; y < frame->h; ++y)
        for(int x = 0; x < frame->w; ++x)
        {
            if(seen[static_cast<size_t>(y * frame->w + x)] || !ink(x, y))
                continue;
            int area = 0;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[static_cast<size_t>(y * frame->w + x)] = 1;
            while(!stack.empty())
            {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                ++area;
                const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                for(int k = 0; k < 4; ++k)
                {
                    int nx = cx + dx[k], ny = cy + dy[k];
                    if(nx < 0 || ny < 0 || nx >= frame->w || ny >= frame->h)
                        continue;
                    size_t at = static_cast<size_t>(ny * frame->w + nx);
                    if(!seen[at] && ink(nx, ny))
                    {
                        seen[at] = 1;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            if(area >= minArea)
                ++blobs;
        }
    return blobs;
}

// The x of the column with the most ink, and the ink's horizontal extent.
struct InkColumns {
    int tallest = -1;
    int left = -1;
    int right = -1;
};

// The first line of a label's text at a pixel size, shaped as the renderer shapes it.
ShapedLine ShapeFirstLine(const std::string& text, int pixelSize)
{
    SdlTextShaper& shaper = Fonts()->shaper;
    TextFormat format;
    format.fontSize = pixelSize;
    TextLines lines = shaper.BreakLines(text, format, 0.f);
    const TextLine& line = lines.lines.front();
    LineRequest request;
    request.text = lines.shown.substr(line.begin, line.end - line.begin);
    request.pixelSize = pixelSize;
    request.direction = line.direction;
    for(uint32_t s = line.firstSpan; s < line.firstSpan + line.spanCount; ++s)
    {
        TextSpan span = lines.spans[s];
        span.begin -= line.begin;
        span.end -= line.begin;
        request.spans.push_back(span);
    }
    return shaper.Shape(request);
}

InkColumns Columns(SDL_Surface* frame)
{
    InkColumns columns;
    int best = 0;
    for(int x = 0; x < frame->w; ++x)
    {
        int count = 0;
        for(int y = 0; y < frame->h; ++y)
            count += PixelAt(frame, x, y).r < 128;
        if(count > 0)
        {
            if(columns.left < 0)
                columns.left = x;
            columns.right = x;
        }
        if(count > best)
        {
            best = count;
            columns.tallest = x;
        }
    }
    return columns;
}
}

TEST(TextDrawing, ArabicRunsRightToLeftWithJoinedLetters)
{
    LabelShot shot;
    ASSERT_TRUE(shot.offscreen);
    // "ما": meem then alef. Read right to left, the tall alef (the last letter) stands at the left end.
    InkColumns ma = Columns(shot.Draw("ما"));
    ASSERT_GE(ma.left, 0);
    EXPECT_LT(ma.tallest, (ma.left + ma.right) / 2);
    // Three seens joined into one word make one stroke; apart, three.
    int joined = Blobs(shot.Draw("سسس"));
    int apart = Blobs(shot.Draw("س س س"));
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(apart, 3);
    // Text already shaped and put in visual order (the localized labels' line breaking) draws the same word.
    InkColumns shaped = Columns(shot.Draw("\uFE8E\uFEE3", Alignment::MiddleCenter, true));
    EXPECT_LT(shaped.tallest, (shaped.left + shaped.right) / 2);
}

TEST(TextLayout, RunsCarryDirectionScriptAndFont)
{
    SdlTextShaper& shaper = Fonts()->shaper;
    SdlFontLibrary& fonts = Fonts()->fonts;
    struct Case {
        std::string text;
        std::vector<std::string> scripts;   // runs in visual order, left to right
        std::vector<bool> rightToLeft;
        std::vector<FontRole> roles;
    };
    const Case cases[] = {
        {"Hello Привет", {"Latn", "Cyrl"}, {false, false}, {FontRole::Latin, FontRole::Latin}},
        // An Arabic sentence with an English word: the Arabic reads from the right, the word keeps its order.
        {"مرحبا Crypta", {"Latn", "Arab"}, {false, true}, {FontRole::Latin, FontRole::Arabic}},
        {"नमस्ते", {"Deva"}, {false}, {FontRole::Devanagari}},
        // Characters of the shipped CJK subsets (the languages' own names).
        {"한국어", {"Hang"}, {false}, {FontRole::CjkKorean}},
        {"中文", {"Hani"}, {false}, {FontRole::CjkChinese}},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(shaper.BreakLines(c.text, {}, 0.f).lines.size(), 1u);
        ShapedLine line = ShapeFirstLine(c.text, 24);
        std::vector<std::string> scripts;
        std::vector<bool> rtl;
        std::vector<FontRole> roles;
        int x = 0;
        for(const ShapedRun& run : line.runs)
        {
            if(run.utf8 == " ")
                continue;
            scripts.push_back(run.script);
            rtl.push_back(run.rightToLeft);
            roles.push_back(fonts.Source(run.face).role);
            EXPECT_GE(run.x, x);
            x = run.x + run.width;
        }
        EXPECT_EQ(scripts, c.scripts);
        EXPECT_EQ(rtl, c.rightToLeft);
        EXPECT_EQ(roles, c.roles);
    }
}

TEST(TextLayout, RichTextColoursSpansAndKeepsUnknownTags)
{
    ShapedLine line = ShapeFirstLine("<color=#FF000080>Sell</color> all <b>now</b> <blink>", 20);
    const std::vector<ShapedRun>& runs = line.runs;
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].utf8, "Sell");
    ASSERT_TRUE(runs[0].color);
    EXPECT_FLOAT_EQ(runs[0].color->r, 1.f);
    EXPECT_NEAR(runs[0].color->a, 128.f / 255.f, 1e-6);
    EXPECT_FALSE(runs[1].color);
    EXPECT_TRUE(Fonts()->fonts.Source(runs[2].face).bold);
    EXPECT_EQ(runs.back().utf8.find("<blink>") != std::string::npos, true);
}

TEST(TextLayout, WrapsAtSpacesBetweenIdeographsAndInsideLongWords)
{
    SdlTextShaper& shaper = Fonts()->shaper;
    auto lines = [&](const std::string& text, float width) {
        return shaper.LineCount(text, 20, FontStyle::Normal, width, true);
    };
    float word = shaper.LineWidth("mining", 20, FontStyle::Normal);
    // Two words fit a line, three do not.
    EXPECT_EQ(lines("mining mining mining mining", word * 2.5f), 2);
    EXPECT_EQ(lines("mining\nmining", 1000.f), 2);
    EXPECT_EQ(lines("", 100.f), 1);
    // A word longer than the line breaks between letters.
    EXPECT_EQ(lines("miningminingmining", word * 1.5f), 3);
    // Chinese has no spaces: it breaks between characters.
    float ideograph = shaper.LineWidth("中", 20, FontStyle::Normal);
    EXPECT_EQ(lines("实验室实验室", ideograph * 3.f), 2);
}

TEST(TextLayout, PreShapedRightToLeftTextWrapsFromTheRight)
{
    // Visual order: the logical first word is at the right end, so the top line must be the right part.
    const std::string visual = "ﺚﻟﺎﺜﻟﺍ ﻲﻧﺎﺜﻟﺍ ﻝﻭﻷﺍ";
    SdlTextShaper& shaper = Fonts()->shaper;
    float first = shaper.LineWidth("ﻝﻭﻷﺍ", 20, FontStyle::Normal);
    TextFormat format;
    format.fontSize = 20;
    format.visualOrder = true;
    TextLines lines = shaper.BreakLines(visual, format, first * 1.5f);
    ASSERT_EQ(lines.lines.size(), 3u);
    const TextLine& top = lines.lines[0];
    EXPECT_EQ(lines.shown.substr(top.begin, top.end - top.begin), "ﻝﻭﻷﺍ");
    EXPECT_EQ(top.direction, TextDirection::AsWritten);
    LineRequest request;
    request.text = "ﻝﻭﻷﺍ";
    request.pixelSize = 20;
    request.direction = top.direction;
    const ShapedLine& shaped = shaper.Shape(request);
    ASSERT_EQ(shaped.runs.size(), 1u);
    EXPECT_FALSE(shaped.runs[0].rightToLeft) << "drawn as it stands";
}

TEST(TextMeasurer, RealMetricsReachTheLabels)
{
    ASSERT_TRUE(SdlTextEngine::InstallMeasurer(Fonts()));
    const TextMeasurer& measurer = TextMeasurer::Current();
    EXPECT_GT(measurer.LineWidth("WWWW", 20, FontStyle::Normal), measurer.LineWidth("iiii", 20, FontStyle::Normal));
    EXPECT_GT(measurer.LineWidth("Bank", 20, FontStyle::Bold), measurer.LineWidth("Bank", 20, FontStyle::Normal));
    EXPECT_EQ(measurer.LineWidth("", 20, FontStyle::Normal), 0.f);
    float word = measurer.LineWidth("crypta", 20, FontStyle::Normal);
    EXPECT_EQ(measurer.LineCount("crypta crypta crypta", 20, FontStyle::Normal, word * 2.5f, true), 2);
    EXPECT_EQ(measurer.LineCount("crypta crypta crypta", 20, FontStyle::Normal, word * 2.5f, false), 1);
    EXPECT_EQ(measurer.LineCount("a\nb\nc", 20, FontStyle::Normal, 0.f, true), 3);

    // A label asks through the same hook.
    Engine engine;
    GameObject* canvas = MakeCanvas(engine);
    Text* label = Place(canvas, "Label", 0.f, 0.f, word * 2.5f, 100.f)->AddComponent<Text>();
    label->fontSize = 20;
    label->text = "crypta crypta crypta crypta crypta";
    EXPECT_EQ(label->LineCount(), 3);
    TextMeasurer::Install(nullptr);
}

TEST(TextLocalized, AnArabicLabelIsBrokenFromTheRightThenDrawnInTheLinesItWasMeasuredIn)
{
    // The localized labels' right-to-left fix on the real shaper and fonts: the lines it measures are the lines
    // the renderer draws, as they stand, right-aligned.
    ASSERT_TRUE(SdlTextEngine::InstallMeasurer(Fonts()));
    {
        Engine engine;
        engine.Session().Install<LocalizationManager::State>();
        engine.Session().Install<ArabicShaper::State>();
        ArabicShaper::InstallFunction(Bidi::ShapeArabicForDisplay);
        engine.GetResources().OverrideText(std::string(LocalizationManager::ASSET_RESOURCE), R"({
          "defaultLanguage": "en", "languages": [{"code": "en", "name": "English"}, {"code": "ar", "name": "عربى"}],
          "keys": [{"name": "SELL_ALL", "translations": {"en": "Sell all", "ar": "بيع كل العملات الآن"}}]})");
        LocalizationManager::ReloadAsset();
        LocalizationManager::ChangeLanguage("ar");
        auto offscreen = SdlOffscreen::Create(engine, 640, 360, Fonts());
        ASSERT_TRUE(offscreen);
        GameObject* canvas = MakeCanvas(engine);
        Place(canvas, "Paper", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>();
        const float width = Fonts()->shaper.LineWidth(Bidi::ShapeArabicForDisplay("العملات الآن"), 60,
                                                      FontStyle::Normal) + 20.f;
        Text* label = Place(canvas, "Label", 0.f, 0.f, width, 400.f)->AddComponent<Text>();
        label->fontSize = 60;
        label->alignment = Alignment::MiddleLeft;
        Localize::Bind(label->GetGameObject(), "SELL_ALL");
        engine.Frame(1. / 60);
        engine.Frame(1. / 60);

        // Two lines, the first words read on the top one, in display order.
        EXPECT_TRUE(label->visualOrder);
        EXPECT_EQ(label->alignment, Alignment::MiddleRight);
        const std::string top = Bidi::ShapeArabicForDisplay("بيع كل");
        const std::string bottom = Bidi::ShapeArabicForDisplay("العملات الآن");
        EXPECT_EQ(label->text, top + "\n" + bottom);
        EXPECT_EQ(label->LineCount(), 2);

        SDL_Surface* frame = offscreen->Render();
        const DrawList& list = offscreen->List();
        const DrawText* drawn = nullptr;
        for(const DrawCommand& command : list.commands)
            if(const auto* text = std::get_if<DrawText>(&command))
                drawn = text;
        ASSERT_NE(drawn, nullptr);
        ASSERT_EQ(drawn->lineCount, 2u) << "drawn in the lines it was measured in";
        const TextLine& first = list.lines[drawn->firstLine];
        EXPECT_EQ(list.String(first.begin, first.end), top);
        EXPECT_EQ(first.direction, TextDirection::AsWritten);

        // Right-aligned: the lines' ink ends at the label's right edge (two units a pixel here), and the wider
        // bottom line leaves the room it was given at the left.
        SDL_Rect box = offscreen->Renderer().Mapping().ToPixelRect({{-width / 2.f, -200.f}, {width / 2.f, 200.f}});
        InkColumns ink = Columns(frame);
        EXPECT_NEAR(ink.right, box.x + box.w, 4);
        EXPECT_GT(ink.left, box.x + 4);
        // Joined letters: a word is a few strokes (and its dots), not a letter each.
        EXPECT_LT(Blobs(frame), 12);
    }
    TextMeasurer::Install(nullptr);
}

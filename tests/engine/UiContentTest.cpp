/*
 * Checks what the interface shows and plays. The first half needs no files: rich text is stripped
 * or parsed into runs, labels count their lines with an estimated or an installed measurer, and
 * UTF-8 is decoded by code points. The second half gives an engine a scratch folder of tiny
 * pictures and sounds and a silent audio device that records what it is asked to play, so images
 * and audio sources can be tested without a screen or a speaker.
 */
#include "engine/AudioDevice.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace crypta;

namespace {
// ---- text ----

struct StripCase {
    const char* markup;
    const char* shown;
};

// A tag is removed only when it is known and well formed, even if it is never closed. Unknown
// tags, bad colours and a closing tag with nothing to close stay visible as text.
TEST(UiRichText, StripKeepsWhatIsShown)
{
    const StripCase cases[] = {
        {"plain", "plain"},
        {"<color=#00000000>hidden until fixed</color>", "hidden until fixed"},
        {"<b>Bold</b> and <i><color=red>red</color></i>", "Bold and red"},
        {"<size=20>big</size>", "big"},
        {"a < b > c", "a < b > c"},
        {"stray </color> close", "stray </color> close"},
        {"<color=#GG0000>bad colour</color>", "<color=#GG0000>bad colour</color>"},
        {"open <color=#ff0000>to the end", "open to the end"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"<color=#12>short</color>", "<color=#12>short</color>"},
    };
    for(const StripCase& c : cases)
        EXPECT_EQ(RichText::Strip(c.markup), c.shown) << c.markup;
}

TEST(UiRichText, ParseGivesStyledRuns)
{
    Color base = Color::FromHex(0x333333);
    std::vector<RichTextRun> runs = RichText::Parse("x <color=#62'9B42>up</color> <b><color=#ee3824cc>down</color></b>", base);
    // The quote makes the first colour invalid: it is shown as text.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().text, "x <color=#62'9B42>up</color> ");

    runs = RichText::Parse("x <color=#629B42>up</color> <b><color=#ee3824cc>down</color></b>", base);
    // Four runs, not more: the bold and colour tags open next to each other with no text between
    // them, and that gives no empty run.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "x ");
    EXPECT_EQ(runs[0].color, base);
    EXPECT_EQ(runs[1].text, "up");
    EXPECT_EQ(runs[1].color, Color::FromHex(0x629B42));
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_EQ(runs[2].color, base);
    EXPECT_EQ(runs[3].text, "down");
    EXPECT_TRUE(runs[3].bold);
    // Eight digits carry the opacity in the last two: cc is 204, and 204 / 255 = 0.8.
    EXPECT_EQ(runs[3].color, Color::FromHex(0xee3824, 204.f / 255.f));
    // In the short forms each digit stands for a doubled one, and a fourth digit is the opacity.
    EXPECT_EQ(RichText::ParseColor("#fff"), (Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(RichText::ParseColor("#0000"), (Color{0.f, 0.f, 0.f, 0.f}));
    EXPECT_FALSE(RichText::ParseColor("red!").has_value());
}

TEST(UiText, AlignmentMirrorsLeftAndRight)
{
    EXPECT_EQ(MirrorHorizontally(Alignment::UpperLeft), Alignment::UpperRight);
    EXPECT_EQ(MirrorHorizontally(Alignment::MiddleRight), Alignment::MiddleLeft);
    EXPECT_EQ(MirrorHorizontally(Alignment::LowerLeft), Alignment::LowerRight);
    EXPECT_EQ(MirrorHorizontally(Alignment::UpperCenter), Alignment::UpperCenter);
    EXPECT_EQ(HorizontalFraction(Alignment::LowerRight), 1.f);
    // Lower is 0 and middle is 0.5, so the vertical fraction is counted from the bottom up.
    EXPECT_EQ(VerticalFraction(Alignment::LowerRight), 0.f);
    EXPECT_EQ(VerticalFraction(Alignment::MiddleLeft), 0.5f);
}

struct LineCase {
    const char* text;
    float width;
    bool wrap;
    int lines;
};

// At 100 units a line holds ten characters. "one two three four" splits into "one two" and "three
// four", which fits exactly; at 70 units it needs three lines. A line feed at the end opens one
// more, empty line, and a width of 0 means no wrapping. The last case would need more lines if
// bytes were counted instead of code points.
TEST(UiText, EstimatedLineCounts)
{
    // Font size 20: every character is 10 units wide.
    const LineCase cases[] = {
        {"", 100.f, true, 1},
        {"short", 100.f, true, 1},
        {"ten chars!", 100.f, true, 1},
        {"eleven char", 100.f, true, 2},
        {"one two three four", 100.f, true, 2},
        {"one two three four", 70.f, true, 3},
        {"abcdefghijklmnopqrstuvwxyz", 100.f, true, 3},   // a long word breaks between characters
        {"line\nbreaks\n", 100.f, true, 3},
        {"one two three four", 70.f, false, 1},
        {"no width here", 0.f, true, 1},
        {"\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xd8\xb9\xd9\x84\xd9\x8a\xd9\x83\xd9\x85", 50.f, true, 2},   // 4 + 1 + 5 code points
    };
    Engine engine;
    auto* label = engine.CreateObject("Label")->AddComponent<Text>();
    label->fontSize = 20;
    for(const LineCase& c : cases)
    {
        label->GetGameObject()->rect.size.x = c.width;
        label->wrap = c.wrap;
        EXPECT_EQ(label->LineCount(c.text), c.lines) << c.text << " at " << c.width;
    }
    label->GetGameObject()->rect.size.x = 100.f;
    label->text = "<color=#00000000>ten chars!</color>";
    EXPECT_EQ(label->LineCount(), 1);   // markup takes no room
    // With markup turned off the tags are ordinary characters and take their room, so the same
    // text no longer fits one line.
    label->richText = false;
    EXPECT_GT(label->LineCount(), 1);
    EXPECT_EQ(label->PlainText(), label->text);
}

// A measurer with very wide glyphs, standing in for the backend's font metrics.
class WideMeasurer : public TextMeasurer {
public:
    float LineWidth(std::string_view text, int fontSize, FontStyle) const override
    {
        return 2.f * static_cast<float>(fontSize) * static_cast<float>(Utf8::Length(text));
    }
};

// At size 10 the estimate gives 11 characters * 5 = 55 units, one line. The wide measurer gives 20
// a character, so one word of five fills the 100 units and the second word wraps.
TEST(UiText, InstalledMeasurerReplacesTheEstimate)
{
    Engine engine;
    auto* label = engine.CreateObject("Label")->AddComponent<Text>();
    label->fontSize = 10;
    label->GetGameObject()->rect.size.x = 100.f;
    EXPECT_EQ(label->LineCount("abcde fghij"), 1);
    TextMeasurer::Install(std::make_unique<WideMeasurer>());
    EXPECT_EQ(label->LineCount("abcde fghij"), 2);
    // Brings the estimate back. The installed measurer is shared by the whole program, so leaving
    // it in place would change the line counts of later tests.
    TextMeasurer::Install(nullptr);
    EXPECT_EQ(label->LineCount("abcde fghij"), 1);
}

TEST(UiUtf8, DecodingNeverFailsAndCountsCodePoints)
{
    // One, two, three and four bytes long: ten bytes, four code points.
    EXPECT_EQ(Utf8::Length("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), 4u);
    // A three-byte character cut short gives one replacement for each of its two bytes.
    EXPECT_EQ(Utf8::Decode("\xe2\x82"), (std::vector<char32_t>{Utf8::replacement, Utf8::replacement}));
    EXPECT_EQ(Utf8::Decode("\xed\xa0\x80").front(), Utf8::replacement);   // a surrogate
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("K\xc3\xa9\xf0\x9f\x98\x80")), "K\xc3\xa9\xf0\x9f\x98\x80");
    std::string text = "ab\xf0\x9f\x98\x80";
    // Removes the whole last character, here four bytes, so the text never ends in half of one.
    Utf8::PopBack(text);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(Utf8::Prefix("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9");
}

// ---- pictures and sounds, from a scratch asset folder ----

class UiAssetsTest : public ::testing::Test {
protected:
    // The files must exist and the services must be filled in before the engine is made, because
    // it takes the services over.
    UiAssetsTest()
    {
        std::filesystem::create_directories(root / "Images");
        std::filesystem::create_directories(root / "Audio");
        WritePng(root / "Images" / "coin_btc.png", 64, 32);
        std::ofstream(root / "Audio" / "btn_click_success.ogg") << "OggS";
        std::ofstream(root / "Audio" / "bg_music.ogg") << "OggS";
        EngineServices services;
        services.assetRoot = root;
        auto device = std::make_unique<SilentAudioDevice>();
        // Taken before the device is moved away. The engine owns the device, so this pointer is
        // good only as long as the engine lives.
        audio = device.get();
        services.audio = std::move(device);
        engine = std::make_unique<Engine>(std::move(services));
    }
    ~UiAssetsTest() override
    {
        // The engine goes first, so nothing is using the folder when it is deleted. Left to the
        // members' own destruction, the engine would outlive its files.
        engine.reset();
        std::filesystem::remove_all(root);
    }
    // Writes just the first 24 bytes of a PNG: the signature, the length and name of the header
    // chunk, then width and height. That is enough to read a size from, and there are no pixels.
    static void WritePng(const std::filesystem::path& file, int width, int height)
    {
        unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        for(int i = 0; i < 4; ++i)
        {
            // Most significant byte first, as PNG stores numbers: 64 becomes 0, 0, 0, 64.
            header[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
            header[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
        }
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("crypta_ui_assets_" + std::to_string(::getpid()));
    SilentAudioDevice* audio = nullptr;
    std::unique_ptr<Engine> engine;
};

TEST_F(UiAssetsTest, ImageResolvesItsPictureAndKeepsAMissingPath)
{
    auto* icon = engine->CreateObject("Icon")->AddComponent<Image>();
    // Paths are given without the ending; the file on disk is coin_btc.png.
    icon->SetPicture("Images/coin_btc");
    ASSERT_TRUE(icon->GetPicture().has_value());
    EXPECT_FALSE(icon->IsPictureMissing());
    EXPECT_EQ(icon->GetPictureName(), "coin_btc");
    icon->SetNativeSize();
    EXPECT_EQ(icon->GetGameObject()->rect.size, (Vector2{64.f, 32.f}));

    LogCapture log;
    icon->SetPicture("Images/Flags/flag_xx");
    icon->SetPicture("Images/Flags/flag_xx");
    EXPECT_EQ(icon->GetPicturePath(), "Images/Flags/flag_xx");
    EXPECT_TRUE(icon->IsPictureMissing());
    EXPECT_FALSE(icon->GetPicture().has_value());
    EXPECT_EQ(icon->GetPictureName(), "flag_xx");
    size_t first = log.All().find("flag_xx");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.All().find("flag_xx", first + 1), std::string::npos);   // logged once
    // With the picture missing there is no native size to take, so the size from before stays.
    icon->SetNativeSize();
    EXPECT_EQ(icon->GetGameObject()->rect.size, (Vector2{64.f, 32.f}));

    // A path that climbs out of the asset folder counts as missing, while an empty path means that
    // no picture is wanted and is not reported as missing.
    icon->SetPicture("../outside");
    EXPECT_TRUE(icon->IsPictureMissing());
    icon->SetPicture("");
    EXPECT_FALSE(icon->IsPictureMissing());
}

// The amount is limited when it is set, so readers can rely on 0 to 1. NaN becomes 0, and a new
// image starts full.
TEST_F(UiAssetsTest, FillAmountStaysWithinZeroAndOne)
{
    auto* bar = engine->CreateObject("Bar")->AddComponent<Image>();
    EXPECT_EQ(bar->GetFillAmount(), 1.f);
    bar->SetFillAmount(1.3f);
    EXPECT_EQ(bar->GetFillAmount(), 1.f);
    bar->SetFillAmount(-0.2f);
    EXPECT_EQ(bar->GetFillAmount(), 0.f);
    bar->SetFillAmount(std::nanf(""));
    EXPECT_EQ(bar->GetFillAmount(), 0.f);
    bar->SetFillAmount(0.35f);
    EXPECT_EQ(bar->GetFillAmount(), 0.35f);
}

TEST_F(UiAssetsTest, AudioSourcePlaysExistingClipsOnItsOwnChannelAndSkipsMissingOnes)
{
    GameObject* player = engine->CreateObject("GameSounds");
    auto* effects = player->AddComponent<AudioSource>();
    auto* music = player->AddComponent<AudioSource>();
    // Two sources on the same object still get separate channels, so stopping the music does not
    // concern the effects.
    EXPECT_NE(effects->GetChannel(), music->GetChannel());

    LogCapture log;
    effects->PlayOneShot("Audio/no_such_sound");
    // A missing clip never reaches the device; it leaves a line in the log, which is checked at
    // the end.
    EXPECT_TRUE(audio->played.empty());
    effects->SetVolume(0.3f);
    effects->PlayOneShot("Audio/btn_click_success");
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].channel, effects->GetChannel());
    EXPECT_EQ(audio->played[0].path, "Audio/btn_click_success");
    EXPECT_FLOAT_EQ(audio->played[0].volume, 0.3f);
    EXPECT_TRUE(audio->played[0].oneShot);

    music->SetClip("Audio/bg_music");
    music->loop = true;
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(audio->played.back().loop);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());

    music->Play();
    player->SetActive(false);   // an inactive source stops and plays nothing
    EXPECT_FALSE(music->IsPlaying());
    // Neither call below may add to this count while the object is inactive.
    size_t count = audio->played.size();
    effects->PlayOneShot("Audio/btn_click_success");
    music->Play();
    EXPECT_EQ(audio->played.size(), count);

    music->SetVolume(4.f);
    EXPECT_EQ(music->GetVolume(), 1.f);
    music->SetVolume(std::nanf(""));
    EXPECT_EQ(music->GetVolume(), 0.f);
    EXPECT_TRUE(log.Contains("no_such_sound"));
}

TEST_F(UiAssetsTest, ChannelNumbersAreReusedAfterASourceIsGone)
{
    GameObject* a = engine->CreateObject("A");
    int first = a->AddComponent<AudioSource>()->GetChannel();
    GameObject* b = engine->CreateObject("B");
    int second = b->AddComponent<AudioSource>()->GetChannel();
    EXPECT_NE(first, second);
    engine->Destroy(a);
    // Lets a frame pass so that the destroyed source has given back its channel before the next
    // one asks; the new source must then get that number again and not a third one.
    engine->Frame(1.0 / 60.0);
    GameObject* c = engine->CreateObject("C");
    EXPECT_EQ(c->AddComponent<AudioSource>()->GetChannel(), first);
}
}

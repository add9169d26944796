// Every translated label of every scene, in every language the game offers, laid out with the game's real fonts:
// it fits its rectangle (all its lines, no line cut at the bottom) and no word is broken inside (a label that
// splits "Добыть" into "Добыт / ь" needs a shorter text). Also the texts themselves: complete in every language,
// the English named parameters and colour tags kept.

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLines.h"
#include "engine/ui/Utf8.h"
#include "i18n/LocalizationManager.h"
#include "i18n/Localize.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "state/SceneNames.h"
#include "tests/common/HeadlessGame.h"

#if CRYPTA_HAS_WINDOW
#include "backend/sdl/Bidi.h"
#include "backend/sdl/SdlTextEngine.h"
#include "i18n/ArabicShaper.h"
#endif

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace crypta;

namespace {

// The named parameters ("{powerlevel}") of a text, each as often as it occurs.
std::multiset<std::string> Parameters(const std::string& text)
{
    std::multiset<std::string> names;
    static const std::regex parameter(R"(\{[^{}]*\})");
    for(auto it = std::sregex_iterator(text.begin(), text.end(), parameter); it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// The colour tags of a text in order ("<color=#…>" as "<color>", then "</color>"); empty when they do not nest.
std::optional<std::vector<std::string>> ColourTags(const std::string& text)
{
    static const std::regex tag(R"(<(/?)color(=[^>]*)?>)");
    std::vector<std::string> tags;
    int depth = 0;
    for(auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
    {
        bool closing = !(*it)[1].str().empty();
        depth += closing ? -1 : 1;
        if(depth < 0)
            return std::nullopt;
        tags.push_back(closing ? "</color>" : "<color>");
    }
    if(depth != 0)
        return std::nullopt;
    return tags;
}

bool IsEdgeSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

TEST(TranslationTexts, EveryOfferedLanguageHasEveryTextWithTheEnglishParametersAndTags)
{
    Engine engine;
    engine.Session().Install<LocalizationManager::State>();
    LogCapture log;
    const std::vector<LocalizationKey>& keys = LocalizationManager::LocalizationKeys();
    ASSERT_FALSE(keys.empty()) << log.All();
    ASSERT_EQ(LocalizationManager::LanguagesCount(), 33);
    for(const Language& language : LocalizationManager::Languages())
    {
        SCOPED_TRACE(language.code);
        std::string missing;
        for(const LocalizationKey& key : keys)
        {
            if(key.Type() != LocalizationType::Text)
                continue;
            std::string en = key.GetTranslation("en").value_or("");
            std::string text = key.GetTranslation(language.code).value_or("");
            if(text.find_first_not_of(" \t\n") == std::string::npos)
            {
                missing += " " + key.Name();
                continue;
            }
            EXPECT_EQ(Parameters(text), Parameters(en)) << key.Name() << ": " << text;
            std::optional<std::vector<std::string>> tags = ColourTags(text);
            EXPECT_TRUE(tags.has_value()) << key.Name() << ": colour tags that do not nest in " << text;
            EXPECT_EQ(tags, ColourTags(en)) << key.Name() << ": " << text;
            // The game puts a number right after a text that ends in a space ("Speed: " 5). (Before a text that
            // starts with one, " times cheaper", a language may join the number to its word: "5-mal billiger".)
            EXPECT_EQ(IsEdgeSpace(text.back()), IsEdgeSpace(en.back())) << key.Name() << ": '" << text << "'";
        }
        EXPECT_EQ(missing, "") << "keys without a text (add them to i18n/translations/" << language.code
                               << ".json and run tools/translations.py)";
    }
    EXPECT_EQ(log.All(), "");
}

#if CRYPTA_HAS_WINDOW

bool IsBreakingSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == 0x3000;
}

// Characters between which a line may break without a space: ideographs, kana, Hangul syllables, CJK and
// full-width punctuation (as the line breaker allows).
bool BreaksWithoutSpace(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// A line ends inside a word: no space or line feed at the break, no hyphen or slash before it, and letters of an
// alphabet on both sides.
bool SplitsAWord(const TextLines& laid, size_t line)
{
    const TextLine& a = laid.lines[line];
    const TextLine& b = laid.lines[line + 1];
    if(a.end == a.begin || b.end == b.begin)
        return false;
    std::vector<char32_t> gap = Utf8::Decode(std::string_view(laid.shown).substr(a.end, b.begin - a.end));
    for(char32_t c : gap)
        if(IsBreakingSpace(c))
            return false;
    std::vector<char32_t> before = Utf8::Decode(std::string_view(laid.shown).substr(a.begin, a.end - a.begin));
    std::vector<char32_t> after = Utf8::Decode(std::string_view(laid.shown).substr(b.begin, b.end - b.begin));
    char32_t last = a.direction == TextDirection::AsWritten ? before.front() : before.back();
    char32_t first = b.direction == TextDirection::AsWritten ? after.back() : after.front();
    if(last == '-' || last == '/' || last == 0x2014 || IsBreakingSpace(last) || IsBreakingSpace(first))
        return false;
    return !BreaksWithoutSpace(last) && !BreaksWithoutSpace(first);
}

// The game's scenes with the real fonts installed as the text measurer.
class TranslationFit : public HeadlessGame {
protected:
    void AddGameObjects() override { StartGame(*engine); }

    void SetUp() override
    {
        HeadlessGame::SetUp();
        text = std::make_shared<SdlTextEngine>(SdlTextEngine::FontsFolder(CRYPTA_ASSET_DIR));
        ASSERT_TRUE(SdlTextEngine::InstallMeasurer(text)) << "the game's fonts did not open";
        ArabicShaper::InstallFunction(Bidi::ShapeArabicForDisplay);   // as the game does at start
    }
    void TearDown() override
    {
        TextMeasurer::Install(nullptr);
        ArabicShaper::InstallFunction(nullptr);
        HeadlessGame::TearDown();
    }

    // What the language popup does.
    static void SwitchTo(const std::string& code)
    {
        LocalizationManager::ChangeLanguage(code);
        CryptaData::TranslateCrypta();
        ItemData::TranslateItemsList();
        CoolerData::TranslateCoolerUpgradeList();
        GameUpgradeData::TranslateCoolerUpgradeList();
        WorkerData::TranslateWorkerList();
    }

    // The line pitch of a label's font, as the renderer stacks its lines.
    float LinePitch(const Text& label) const
    {
        LineRequest request;
        request.text = "Ag";
        request.pixelSize = label.fontSize;
        request.style = label.fontStyle;
        request.lineSpacing = label.lineSpacing;
        return static_cast<float>(text->shaper.Shape(request).height);
    }

    // Every fault of the translated labels of the active scene (those of closed popups included), one line each.
    std::string Faults(const std::string& code, const std::string& scene) const
    {
        std::string faults;
        const TextMeasurer& measurer = TextMeasurer::Current();
        std::vector<GameObject*> pending = engine->ActiveScene()->GetRootObjects();
        while(!pending.empty())
        {
            GameObject* object = pending.back();
            pending.pop_back();
            for(GameObject* child : object->GetChildren())
                pending.push_back(child);
            const Text* label = object->GetComponent<Text>();
            Localize* localize = object->GetComponent<Localize>();
            if(!label || !localize)
                continue;
            // A closed popup's labels get their texts when it opens: written here as they would be then.
            if(!object->ActiveInHierarchy())
                localize->ApplyLocalization();
            if(label->PlainText().empty())
                continue;
            const TextLines& laid = label->Lines(measurer);
            std::string where = code + " " + scene + " " + object->GetPath() + " \"" + label->PlainText() + "\"";
            // The lines are stacked a pitch apart; the last one's letters reach about one font size down (the
            // rest of its pitch is the space between lines, which may stick out of the rectangle).
            float needed = LinePitch(*label) * static_cast<float>(laid.lines.size() - 1) +
                           static_cast<float>(label->fontSize);
            if(needed > object->rect.size.y + 1.f)
                faults += where + ": " + std::to_string(laid.lines.size()) + " lines need " +
                          std::to_string(static_cast<int>(needed)) + " of " +
                          std::to_string(static_cast<int>(object->rect.size.y)) + " units\n";
            if(!label->wrap)
                for(const TextLine& line : laid.lines)
                {
                    float width = measurer.LineWidth(std::string_view(laid.shown).substr(line.begin, line.end - line.begin),
                                                     label->fontSize, label->fontStyle);
                    if(width > object->rect.size.x + 1.f)
                        faults += where + ": a line of " + std::to_string(static_cast<int>(width)) +
                                  " units in " + std::to_string(static_cast<int>(object->rect.size.x)) + "\n";
                }
            for(size_t line = 0; line + 1 < laid.lines.size(); ++line)
                if(SplitsAWord(laid, line))
                    faults += where + ": a word is broken at line " + std::to_string(line + 1) + "\n";
        }
        return faults;
    }

    std::shared_ptr<SdlTextEngine> text;
};

TEST_F(TranslationFit, EveryTranslatedLabelOfEveryScreenFitsInEveryLanguage)
{
    const std::string_view scenes[] = {SceneNames::start, SceneNames::home, SceneNames::bank, SceneNames::lab,
                                       SceneNames::upgrade};
    std::string faults;
    for(const Language& language : LocalizationManager::Languages())
    {
        SwitchTo(language.code);
        for(std::string_view scene : scenes)
        {
            if(!engine->HasScene(scene))
                continue;
            engine->LoadScene(scene);
            // Right-to-left labels take their shaped, broken lines one frame after the text is set.
            for(int frame = 0; frame < 3; ++frame)
                engine->Frame(0.05);
            faults += Faults(language.code, std::string(scene));
        }
    }
    EXPECT_EQ(faults, "");
}

// The check itself, on labels made for it: the play test's "Добыть" in the Mine button's 110 x 60 at 28 bold
// (broken inside the word and two lines high), the same word with room, and two words that wrap at their space.
TEST_F(TranslationFit, FindsAWordBrokenInsideAndALabelTooLow)
{
    engine->LoadScene(SceneNames::home);
    engine->Frame(0.05);
    struct Case {
        const char* text;
        float width, height;
        bool broken, tooLow;
    };
    for(Case c : {Case{"Добыть", 110.f, 60.f, true, true}, Case{"Добыть", 160.f, 60.f, false, false},
                  Case{"Sell all", 80.f, 80.f, false, false}, Case{"Sell all", 80.f, 40.f, false, true}})
    {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(static_cast<int>(c.width)));
        GameObject* object = engine->ActiveScene()->GetRootObjects().front()->AddChild("Probe");
        object->rect.size = {c.width, c.height};
        auto* label = object->AddComponent<Text>();
        label->text = c.text;
        label->fontSize = 28;
        label->fontStyle = FontStyle::Bold;
        object->AddComponent<Localize>();   // bound to no key: it leaves the text as set
        std::string faults = Faults("ru", "probe");
        EXPECT_EQ(faults.find("a word is broken") != std::string::npos, c.broken) << faults;
        EXPECT_EQ(faults.find("lines need") != std::string::npos, c.tooLow) << faults;
        engine->Destroy(object);
        engine->Frame(0.05);
    }
}

#endif

}

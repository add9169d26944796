// Labels bound to translation keys: parameters, language switches, right-to-left layout, rebinding, and the small
// components built on them (language button, dialogue lines, hero name).

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/ArabicShaper.h"
#include "i18n/ChangeHeroName.h"
#include "i18n/ChangeLanguage.h"
#include "i18n/CustomLocalization.h"
#include "i18n/DialogCharacter.h"
#include "i18n/DialogNpc.h"
#include "i18n/DialogTextQuickConnect.h"
#include "i18n/LocalizationManager.h"
#include "scenes/GameSession.h"
#include "i18n/Localize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace crypta;

namespace {
// The "ar" and "fa" texts use Latin words so that word order and line width can be counted by eye.
// LONG, for example, has 18 characters and cannot fit a line of ten.
const char* const kAsset = R"({
  "defaultLanguage": "en",
  "languages": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"},
                {"code": "ar", "name": "العربية"}, {"code": "fa", "name": "فارسی"}],
  "keys": [
    {"name": "UPGRADE_TEXT", "translations": {"en": "Level {powerlevel}", "ru": "Уровень {powerlevel}",
                                              "ar": "one two three {powerlevel}", "fa": "five six"}},
    {"name": "LONG", "translations": {"en": "Long", "ar": "one two three four"}},
    {"name": "BLANK", "translations": {"en": "  ", "ar": "  "}},
    {"name": "ONLY_EN", "translations": {"en": "English only"}},
    {"name": "OTHER", "translations": {"en": "Other {powerlevel}", "ar": "other"}},
    {"name": "FLAG", "type": "picture", "translations": {"en": "Images/flag_en", "ru": "Images/flag_ru"}},
    {"name": "HELLO", "type": "sound", "translations": {"en": "Audio/hello_en", "ru": "Audio/hello_ru"}},
    {"name": "NPC_1_DIALOG_0", "translations": {"en": "Zero"}},
    {"name": "NPC_1_DIALOG_1", "translations": {"en": "One", "ru": "Один"}},
    {"name": "NPC_2_DIALOG_1", "translations": {"en": "Hi {ghostName}!"}},
    {"name": "HERO", "translations": {"en": "I am {heroName}", "ru": "Я {heroName}"}}
  ]
})";

// Stands in for the real shaper: reverses the word order (visual order of a right-to-left line) and counts calls.
class WordReversingShaper : public ArabicShaper {
public:
    // The counter belongs to the fixture, so it can be read after the shaper has been handed over.
    // Shape is const and may still raise it, because constness does not extend through a reference
    // member.
    explicit WordReversingShaper(int& calls) : calls(calls) {}
    std::string Shape(std::string_view text) const override
    {
        ++calls;
        std::vector<std::string> words;
        size_t start = 0;
        // Splits at single spaces. The last word has no space behind it, which is what ends the
        // loop; a text without spaces is one word.
        for(;;)
        {
            size_t end = text.find(' ', start);
            words.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
            if(end == std::string_view::npos)
                break;
            start = end + 1;
        }
        std::string out;
        // The index is tested and then lowered, so it runs from the last word down to 0 without
        // wrapping below zero. "one two three 7" becomes "7 three two one".
        for(size_t i = words.size(); i-- > 0;)
            out += words[i] + (i > 0 ? " " : "");
        return out;
    }

private:
    int& calls;
};

// A walking character for the dialogue tests.
class Walker : public Component, public DialogCharacter {
public:
    // This name fills {ghostName} in the greeting.
    std::string_view DialogName() const override { return "Casper"; }
};

class LocalizeTest : public ::testing::Test {
protected:
    LocalizeTest()
    {
        engine = std::make_unique<Engine>();
        InstallGameState(*engine);
        // The override must be in place before the first translation query. No reload is needed
        // because the game state has only just been installed and nothing has been read.
        engine->GetResources().OverrideText(std::string(LocalizationManager::ASSET_RESOURCE), kAsset);
        ArabicShaper::Install(std::make_unique<WordReversingShaper>(shapes));
    }

    // A label 105 units wide with 20-point text: ten characters per line with the headless measurer.
    Text* MakeLabel(std::string name = "Label")
    {
        GameObject* object = engine->CreateObject(std::move(name));
        object->rect.size = {105.f, 60.f};
        auto* label = object->AddComponent<Text>();
        label->fontSize = 20;
        // A text that no key contains, so a test can tell an untouched label from a rewritten one.
        label->text = "as built";
        return label;
    }
    Localize* Bound(Text* label, std::string_view key, std::vector<StringParameter> parameters = {})
    {
        return Localize::Bind(label->GetGameObject(), key, std::move(parameters));
    }
    void Frames(int count)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(1. / 60);
    }

    std::unique_ptr<Engine> engine;
    // Counts the calls to the shaper; an unchanged count shows that a label was not laid out
    // again.
    int shapes = 0;
};

TEST_F(LocalizeTest, DeclaredParametersFillTheTextAndUndeclaredOnesChangeNothing)
{
    Text* label = MakeLabel();
    Localize* localize = Bound(label, "UPGRADE_TEXT", {{"powerlevel", "1"}});
    EXPECT_TRUE(localize->IsConnected());
    EXPECT_EQ(label->text, "Level 1");
    localize->SetStringParameter("powerlevel", "7");
    EXPECT_EQ(label->text, "Level 7");
    // originalText holds the translation with its parameters filled in, not the raw text with
    // markers.
    EXPECT_EQ(localize->originalText, "Level 7");

    // Text set by hand acts as a marker: any rewrite by Localize, even with the same translation,
    // would wipe it out.
    label->text = "changed by hand";
    localize->SetStringParameter("gameupgradelevel", "3");
    EXPECT_EQ(label->text, "changed by hand") << "an undeclared name does not even rewrite";
    localize->SetStringParameter("PowerLevel", "9");
    EXPECT_EQ(label->text, "changed by hand") << "names match exactly";

    ASSERT_NE(localize->GetStringParameter("powerlevel"), nullptr);
    EXPECT_EQ(localize->GetStringParameter("powerlevel")->value, "7");
    EXPECT_EQ(localize->GetStringParameter("other"), nullptr);
    // Access by position and by name lead to the same stored parameter; a position outside the
    // list gives null.
    EXPECT_EQ(localize->GetStringParameterAt(0), localize->GetStringParameter("powerlevel"));
    EXPECT_EQ(localize->GetStringParameterAt(1), nullptr);
    EXPECT_EQ(localize->GetStringParameterAt(-1), nullptr);
}

TEST_F(LocalizeTest, ALanguageSwitchRewritesEveryEnabledLabelWithItsCurrentValues)
{
    Text* level = MakeLabel("Level");
    Localize* levelText = Bound(level, "UPGRADE_TEXT", {{"powerlevel", "4"}});
    Text* flagLabel = MakeLabel("Hidden");
    Bound(flagLabel, "HERO", {{"heroName", "Max"}});
    GameObject* flag = engine->CreateObject("Flag");
    auto* picture = flag->AddComponent<Image>();
    Localize::Bind(flag, "FLAG");
    GameObject* voice = engine->CreateObject("Voice");
    auto* clip = voice->AddComponent<AudioSource>();
    Localize::Bind(voice, "HELLO");
    // Binding writes at once, and the kind of key picks the target: a path for the Image and a
    // path for the AudioSource, where a Text gets a string.
    EXPECT_EQ(picture->GetPicturePath(), "Images/flag_en");
    EXPECT_EQ(clip->GetClipPath(), "Audio/hello_en");

    levelText->SetStringParameter("powerlevel", "5");
    // An inactive label misses the switch and keeps its English text. Activating it applies the
    // current language again, so no stale text is shown.
    flagLabel->GetGameObject()->SetActive(false);
    LocalizationManager::ChangeLanguage("ru");
    EXPECT_EQ(level->text, "Уровень 5") << "the parameter value survives the switch";
    EXPECT_EQ(picture->GetPicturePath(), "Images/flag_ru");
    EXPECT_EQ(clip->GetClipPath(), "Audio/hello_ru");
    EXPECT_EQ(flagLabel->text, "I am Max") << "a disabled label is not rewritten";
    flagLabel->GetGameObject()->SetActive(true);
    EXPECT_EQ(flagLabel->text, "Я Max") << "it catches up when it is shown";
}

TEST_F(LocalizeTest, MissingPiecesLeaveTheTargetAsItWas)
{
    LogCapture log;
    Text* unknown = MakeLabel("Unknown");
    // Bind still returns a component for an unknown key, but an unconnected one, and it leaves the
    // label's text alone.
    Localize* unbound = Bound(unknown, "NO_SUCH_KEY");
    EXPECT_FALSE(unbound->IsConnected());
    EXPECT_EQ(unknown->text, "as built");
    EXPECT_TRUE(log.Contains("no key named \"NO_SUCH_KEY\""));

    Text* english = MakeLabel("English");
    Bound(english, "ONLY_EN");
    EXPECT_EQ(english->text, "English only");
    LocalizationManager::ChangeLanguage("ru");
    EXPECT_EQ(english->text, "English only") << "no Russian text: the label keeps what it showed";

    // A binding whose component went away.
    GameObject* object = engine->CreateObject("NoLabel");
    // Built by hand instead of through Bind to get a connected binding whose Text does not exist.
    // Applying it has to pass over the missing target.
    auto* localize = object->AddComponent<Localize>();
    // A binding remembers its key by identifier, not by name, so it takes the name lookup to fill
    // it in here.
    localize->keyUId = LocalizationManager::GetLocalizationKey("OTHER")->UId();
    localize->targetField = {"text", "Text", "text"};
    localize->isConnected = true;
    localize->ApplyLocalization();
    EXPECT_FALSE(localize->IsValidTargetField(localize->targetField));

    // A picture key on a label: nothing is written, and that is reported once.
    Text* wrong = MakeLabel("Wrong");
    auto* mismatched = wrong->GetGameObject()->AddComponent<Localize>();
    mismatched->keyUId = LocalizationManager::GetLocalizationKey("FLAG")->UId();
    // The three parts are the property, the component that holds it and the kind of value. The
    // target is a valid text field, but the key is a picture, and a path must not end up as label
    // text.
    mismatched->targetField = {"text", "Text", "text"};
    mismatched->ApplyLocalization();
    EXPECT_EQ(wrong->text, "as built");
    EXPECT_TRUE(log.Contains("bound to the picture key \"FLAG\""));
}

TEST_F(LocalizeTest, TargetFieldsMustBeSupportedAndPresent)
{
    Text* label = MakeLabel();
    Localize* localize = Bound(label, "OTHER", {{"powerlevel", "2"}});
    struct Case {
        TargetFieldInfo field;
        bool valid;
    };
    // One valid field, then rows with a single part wrong or absent. The second row is well formed
    // and fails only because the object has no Image.
    const Case cases[] = {
        {{"text", "Text", "text"}, true},
        {{"picture", "Image", "picture"}, false},   // no image on this object
        {{"colour", "Text", "text"}, false},        // not a supported property
        {{"text", "Label", "text"}, false},         // not a known component
        {{"text", "Text", "video"}, false},         // not a known value kind
        {{"", "Text", "text"}, false},
    };
    for(const Case& c : cases)
        EXPECT_EQ(localize->IsValidTargetField(c.field), c.valid) << c.field.component << "." << c.field.name;
}

TEST_F(LocalizeTest, QuickConnectRebindsOnlyToAKeyOfTheSameKind)
{
    Text* label = MakeLabel();
    Localize* localize = Bound(label, "UPGRADE_TEXT", {{"powerlevel", "3"}});
    // The new key takes over the parameters declared at binding, which is why {powerlevel} in
    // OTHER is filled with 3.
    localize->QuickConnect("other");
    EXPECT_EQ(label->text, "Other 3") << "names compare ignoring case; parameters stay";
    EXPECT_EQ(localize->Key()->Name(), "OTHER");

    LogCapture log;
    // A key of another kind would not suit the bound text field, so the call logs an error and
    // keeps the old key. An unknown name is refused in the same way, with key and text unchanged.
    localize->QuickConnect("FLAG");
    EXPECT_TRUE(log.Contains("Localize: Can't QuickConnect to key with other type that was Connected."));
    EXPECT_EQ(localize->Key()->Name(), "OTHER");
    EXPECT_EQ(label->text, "Other 3");

    localize->QuickConnect("NOPE");
    EXPECT_EQ(localize->Key()->Name(), "OTHER");

    localize->isConnected = false;
    localize->QuickConnect("UPGRADE_TEXT");
    EXPECT_EQ(localize->Key()->Name(), "OTHER") << "an unconnected label is not rebound";
}

// A right-to-left text needs the label's final width before it can be broken into lines. Until
// then it is written in a fully transparent colour, which takes up its space without showing words
// in the wrong order.
TEST_F(LocalizeTest, InArabicALabelIsHiddenFirstThenLaidOutFromTheRightOneFrameLater)
{
    LocalizationManager::ChangeLanguage("ar");
    Text* label = MakeLabel();
    label->alignment = Alignment::MiddleLeft;
    Localize* localize = Bound(label, "LONG");
    EXPECT_EQ(label->text, "<color=#00000000>one two three four</color>");
    EXPECT_EQ(label->PlainText(), "one two three four") << "the invisible text keeps the label's size";
    // A newly bound label is laid out in its second frame; the first one leaves text and alignment
    // as they were.
    Frames(1);
    EXPECT_EQ(label->text, "<color=#00000000>one two three four</color>");
    EXPECT_EQ(label->alignment, Alignment::MiddleLeft);
    Frames(1);
    // Shaped into visual order ("four three two one") and broken from its last word: the first line holds the
    // words read first.
    EXPECT_EQ(label->text, "two one\nfour three");
    EXPECT_EQ(label->alignment, Alignment::MiddleRight);
    // The label remembers the text and font size of its last layout. The following frames find
    // nothing changed and do not call the shaper.
    EXPECT_EQ(localize->lastText, label->text);
    EXPECT_EQ(localize->lastFontSize, 20);

    int shapesSoFar = shapes;
    Frames(10);
    EXPECT_EQ(shapes, shapesSoFar) << "an unchanged label is not laid out again";
    EXPECT_EQ(label->text, "two one\nfour three");

    // At 300 units all 18 characters fit on one line. The layout starts again from the
    // translation: shaping the text already on the label would reverse its words a second time.
    label->GetGameObject()->rect.size.x = 300.f;
    Frames(2);
    EXPECT_EQ(label->text, "four three two one") << "a wider label is laid out again";
    EXPECT_EQ(label->alignment, Alignment::MiddleRight);
}

TEST_F(LocalizeTest, AParameterChangeInArabicHidesAndLaysOutAgainAndEnglishGetsItsAlignmentBack)
{
    LocalizationManager::ChangeLanguage("ar");
    Text* label = MakeLabel();
    Localize* localize = Bound(label, "UPGRADE_TEXT", {{"powerlevel", "7"}});
    Frames(2);
    EXPECT_EQ(label->text, "two one\n7 three");   // "7 three two one", ten characters a line
    EXPECT_EQ(label->alignment, Alignment::UpperRight);

    // A new value hides the label again, with the translation in its original word order. This
    // time one frame is enough, since the component is already running.
    localize->SetStringParameter("powerlevel", "8");
    EXPECT_EQ(label->text, "<color=#00000000>one two three 8</color>");
    Frames(1);
    EXPECT_EQ(label->text, "two one\n8 three");

    // Leaving Arabic needs no frame: text and alignment are restored at once, and the value 8 set
    // in the meantime is kept.
    LocalizationManager::ChangeLanguage("en");
    EXPECT_EQ(label->text, "Level 8");
    EXPECT_EQ(label->alignment, Alignment::UpperLeft) << "left to right again";
    // The extra frames make sure that no layout left over from Arabic overwrites the English text.
    Frames(3);
    EXPECT_EQ(label->text, "Level 8");

    LocalizationManager::ChangeLanguage("fa");
    Frames(2);
    EXPECT_EQ(label->text, "six five") << "Farsi is right to left too";
    EXPECT_EQ(label->alignment, Alignment::UpperRight);
}

TEST_F(LocalizeTest, AValueHandedOverAgainUnchangedLeavesAnArabicLabelAsLaidOut)
{
    LocalizationManager::ChangeLanguage("ar");
    Text* label = MakeLabel();
    Localize* localize = Bound(label, "UPGRADE_TEXT", {{"powerlevel", "7"}});
    Frames(2);
    ASSERT_EQ(label->text, "two one\n7 three");

    int shapesSoFar = shapes;
    // This setter compares with the stored value first. Components that pass their value on in
    // every frame can use it without the label being hidden and shaped over and over.
    localize->SetStringParameterIfChanged("powerlevel", "7");
    EXPECT_EQ(label->text, "two one\n7 three") << "not hidden again";
    Frames(2);
    EXPECT_EQ(shapes, shapesSoFar) << "not laid out again";

    localize->SetStringParameterIfChanged("powerlevel", "8");
    EXPECT_EQ(label->text, "<color=#00000000>one two three 8</color>");
    Frames(1);
    EXPECT_EQ(label->text, "two one\n8 three");
    // A name that was not declared at binding is ignored here as well.
    localize->SetStringParameterIfChanged("undeclared", "9");
    EXPECT_EQ(label->text, "two one\n8 three");
}

TEST_F(LocalizeTest, ABlankTranslationIsWrittenUnchangedWithoutShapingOrHiding)
{
    LocalizationManager::ChangeLanguage("ar");
    Text* label = MakeLabel();
    Bound(label, "BLANK");
    // A text of spaces alone has nothing to reorder, so it skips the hidden step and the shaper,
    // and the alignment is not mirrored either.
    EXPECT_EQ(label->text, "  ");
    Frames(3);
    EXPECT_EQ(label->text, "  ");
    EXPECT_EQ(shapes, 0);
    EXPECT_EQ(label->alignment, Alignment::UpperLeft);
}

TEST_F(LocalizeTest, ALabelWithoutMarkupGetsTheShapedTextAtOnce)
{
    LocalizationManager::ChangeLanguage("ar");
    Text* label = MakeLabel();
    // Without markup the colour tag would be shown as plain text, so the label cannot be hidden.
    // It gets the shaped text while binding instead.
    label->richText = false;
    label->GetGameObject()->rect.size.x = 400.f;
    Bound(label, "LONG");
    EXPECT_EQ(label->text, "four three two one");
    // The later frames must not shape this text again, or the words would return to their original
    // order.
    Frames(2);
    EXPECT_EQ(label->text, "four three two one");
    EXPECT_EQ(label->alignment, Alignment::UpperRight);
}

TEST_F(LocalizeTest, FixArabicTextBreaksEachParagraphFromItsLastWord)
{
    struct Case {
        const char* translation;
        float width;
        const char* expected;
    };
    // Paragraphs are shaped and broken one by one and then joined by a line break. In
    // "verylongword x" the 12-character word exceeds the line, so it stands alone and x moves
    // below it.
    const Case cases[] = {
        {"a b c", 400.f, "c b a"},
        {"one two three four", 105.f, "two one\nfour three"},
        {"alpha\nbeta gamma", 400.f, "alpha\ngamma beta"},
        // The candidate keeps the space the walk puts after the line: "gamma beta " needs 11 characters.
        {"beta gamma", 105.f, "beta\ngamma"},
        {"verylongword x", 105.f, "verylongword\nx"},   // a word wider than the label gets no blank line above it
        {"a\n\nb", 105.f, "a\nb"},                       // empty paragraphs are dropped
        {"", 105.f, ""},
    };
    for(const Case& c : cases)
    {
        // A fresh label for every row, so that no width or text carries over from the row before.
        Text* label = MakeLabel();
        label->GetGameObject()->rect.size.x = c.width;
        Localize::FixArabicText(*label, c.translation);
        EXPECT_EQ(label->text, c.expected) << c.translation;
    }
}

TEST_F(LocalizeTest, MirroringTurnsOnlyTheLeftColumn)
{
    struct Case {
        Alignment from;
        Alignment rightToLeft;
        Alignment leftToRight;
    };
    // Towards right-to-left only the left column moves. Towards left-to-right the right column
    // moves back, and this holds for any right-aligned label, whether or not it was mirrored
    // before. The centred rows stay put both ways, and the vertical part is kept throughout.
    const Case cases[] = {
        {Alignment::UpperLeft, Alignment::UpperRight, Alignment::UpperLeft},
        {Alignment::MiddleLeft, Alignment::MiddleRight, Alignment::MiddleLeft},
        {Alignment::LowerLeft, Alignment::LowerRight, Alignment::LowerLeft},
        {Alignment::UpperCenter, Alignment::UpperCenter, Alignment::UpperCenter},
        {Alignment::MiddleCenter, Alignment::MiddleCenter, Alignment::MiddleCenter},
        {Alignment::UpperRight, Alignment::UpperRight, Alignment::UpperLeft},
        {Alignment::MiddleRight, Alignment::MiddleRight, Alignment::MiddleLeft},
        {Alignment::LowerRight, Alignment::LowerRight, Alignment::LowerLeft},
    };
    Text* label = MakeLabel();
    for(const Case& c : cases)
    {
        label->alignment = c.from;
        Localize::SetRTLAlignment(*label);
        EXPECT_EQ(label->alignment, c.rightToLeft) << static_cast<int>(c.from);
        label->alignment = c.from;
        Localize::SetLTRAlignment(*label);
        EXPECT_EQ(label->alignment, c.leftToRight) << static_cast<int>(c.from);
    }
}

TEST_F(LocalizeTest, WithoutAShaperTextsPassUnshapedAndThatIsLoggedOnce)
{
    // Removing the shaper still leaves Current() usable: it returns one that hands the text back
    // unchanged.
    ArabicShaper::Install(nullptr);
    LogCapture log;
    EXPECT_EQ(ArabicShaper::Current().Shape("سلام 12"), "سلام 12");
    EXPECT_TRUE(log.Contains("no shaper is installed"));
    // The log's length is noted after the first call; an equal length after the second proves that
    // the message was not repeated.
    size_t length = log.All().size();
    ArabicShaper::Current().Shape("x");
    EXPECT_EQ(log.All().size(), length);

    // A plain function can take the place of a shaper object, and it replaces the pass-through at
    // once.
    ArabicShaper::InstallFunction([](std::string_view text) { return "<" + std::string(text) + ">"; });
    EXPECT_EQ(ArabicShaper::Current().Shape("x"), "<x>");
}

TEST_F(LocalizeTest, TheLanguageButtonSwitchesByPositionWhileEnabled)
{
    GameObject* object = engine->CreateObject("LangBtn");
    auto* button = object->AddComponent<Button>();
    auto* change = object->AddComponent<ChangeLanguage>();
    struct Case {
        int languageId;
        const char* expected;
    };
    // The rows build on each other. Position 3 selects "fa"; 4 and -1 lie outside the four
    // languages, so the button does nothing and "fa" remains. The last row returns to position 0.
    const Case cases[] = {{1, "ru"}, {3, "fa"}, {4, "fa"}, {-1, "fa"}, {0, "en"}};
    for(const Case& c : cases)
    {
        change->languageId = c.languageId;
        button->Press();
        EXPECT_EQ(LocalizationManager::CurrentLanguage().code, c.expected) << c.languageId;
    }
    // Disabling stops the component from reacting to the button, although the button itself can
    // still be pressed. Enabling it connects the two again.
    change->SetEnabled(false);
    change->languageId = 1;
    button->Press();
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "en") << "a disabled component does not listen";
    change->SetEnabled(true);
    button->Press();
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "ru");
}

TEST_F(LocalizeTest, DialogueComponentsShowTheirKeyedLines)
{
    GameObject* bubble = engine->CreateObject("Dialog");
    bubble->SetActive(false);
    Text* line = MakeLabel("DialogText");
    GameObject* walker = engine->CreateObject("Walker");
    walker->AddComponent<Walker>();
    GameObject* stone = engine->CreateObject("Stone");

    auto* custom = engine->CreateObject("Npc")->AddComponent<CustomLocalization>();
    custom->dialog = bubble;
    custom->dialogText = line;
    // This component reacts to whatever enters, here a plain stone, and shows the line of
    // NPC_1_DIALOG_0.
    custom->OnTriggerEnter(stone);
    EXPECT_EQ(line->text, "Zero");
    EXPECT_TRUE(bubble->ActiveSelf());

    bubble->SetActive(false);
    auto* npc = engine->CreateObject("Npc2")->AddComponent<DialogNpc>();
    // The number selects the key: 2 leads to NPC_2_DIALOG_1.
    npc->npcId = 2;
    npc->dialog = bubble;
    npc->dialogText = line;
    // The stone carries no DialogCharacter, so there is no name to greet and the bubble stays
    // closed. The walker has one, and its name goes into the line.
    npc->OnTriggerEnter(stone);
    EXPECT_FALSE(bubble->ActiveSelf()) << "only the walking character is greeted";
    npc->OnTriggerEnter(walker);
    EXPECT_EQ(line->text, "Hi Casper!");
    EXPECT_TRUE(bubble->ActiveSelf());
}

TEST_F(LocalizeTest, QuickConnectDialogueAlternatesBetweenItsTwoLines)
{
    Text* line = MakeLabel("DialogText");
    Localize* localize = Bound(line, "NPC_1_DIALOG_0");
    auto* alternating = engine->CreateObject("Npc")->AddComponent<DialogTextQuickConnect>();
    alternating->dialogLocalize = localize;
    alternating->OnTriggerEnter(nullptr);
    EXPECT_EQ(alternating->dialogId, 1);
    EXPECT_EQ(line->text, "One");
    alternating->OnTriggerEnter(nullptr);
    EXPECT_EQ(alternating->dialogId, 0);
    EXPECT_EQ(line->text, "Zero");
    // A number outside the pair falls back to 0, so the alternation recovers from a bad starting
    // value.
    alternating->dialogId = 5;
    alternating->OnTriggerEnter(nullptr);
    EXPECT_EQ(alternating->dialogId, 0);
}

TEST_F(LocalizeTest, TheHeroNameFollowsItsFieldEveryFrame)
{
    Text* label = MakeLabel();
    Bound(label, "HERO", {{"heroName", "?"}});
    auto* hero = label->GetGameObject()->AddComponent<ChangeHeroName>();
    EXPECT_EQ(hero->heroName, "Max");
    // The field is handed to the label's parameter during the frame, so the "?" given at binding
    // is gone after the first one.
    Frames(1);
    EXPECT_EQ(label->text, "I am Max");
    hero->heroName = "Anna";
    Frames(1);
    EXPECT_EQ(label->text, "I am Anna");
    LocalizationManager::ChangeLanguage("ru");
    // No frame is needed after the switch: the label's parameter already holds "Anna", and the
    // language change rewrites the text with it.
    EXPECT_EQ(label->text, "Я Anna");
}
}

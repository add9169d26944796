/*
 * Exercises the translation manager from asset text to finished string: parsing, lookups, choice
 * of the current language, saving that choice, key identifiers and parameter replacement. The
 * fixture builds an engine with a fake platform and installs the game state; UseAsset then swaps
 * the asset text and makes the manager forget what it had read. Parsing waits for the first query
 * after that, which is why a LogCapture opened after UseAsset still sees the messages of the load.
 * The saved code in the engine's settings, the device language of the fake platform and the
 * asset's default together decide which language a test starts in.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "tests/common/FakePlatform.h"
#include "i18n/LocalizationManager.h"
#include "scenes/GameSession.h"
#include "i18n/StringParameter.h"
#include "state/GameParams.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace crypta;

namespace {
const char* const kSmallAsset = R"({
  "startWithDeviceLanguage": false,
  "defaultLanguage": "en",
  "languages": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}, {"code": "cn", "name": "中国人"}],
  "keys": [
    {"name": "MAX", "type": "text", "translations": {"en": "MAX", "ru": "МАКС"}},
    {"name": "ONLY ENGLISH", "translations": {"en": "Only English"}},
    {"name": "FLAG", "type": "picture", "uId": "00112233445566778899aabbccddeeff", "translations": {"en": "Images/flag_en"}}
  ]
})";

// An asset with a chosen default and device switch, the rest as above.
std::string AssetWith(bool startWithDevice, const std::string& defaultCode, const std::string& chineseCode)
{
    // The keys list stays empty because the language tests only need codes. The Chinese code is a
    // parameter since the device language "Chinese" is looked up as "zh", which an asset may or
    // may not use.
    return std::string(R"({"startWithDeviceLanguage": )") + (startWithDevice ? "true" : "false") +
           R"(, "defaultLanguage": ")" + defaultCode + R"(", "languages": [{"code": "en", "name": "English"},)" +
           R"({"code": "ru", "name": "Русский"}, {"code": ")" + chineseCode + R"(", "name": "中国人"}], "keys": []})";
}

class LocalizationTest : public testing::Test {
protected:
    LocalizationTest()
    {
        auto fake = std::make_unique<FakePlatform>();
        // Take the raw pointer before the move: afterwards the engine's services own the platform,
        // and the tests still need it to set the device language.
        platform = fake.get();
        EngineServices services;
        services.platform = std::move(fake);
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
    }

    void UseAsset(const std::string& text)
    {
        // The override has to come before the reload. ReloadAsset drops the parsed state, and the
        // next query then reads whatever text the resource holds.
        engine->GetResources().OverrideText(std::string(LocalizationManager::ASSET_RESOURCE), text);
        LocalizationManager::ReloadAsset();
    }
    std::optional<std::string> SavedCode()
    {
        std::optional<SettingValue> value = engine->Settings().Get(LocalizationManager::PREFS_CURRENT_LANGUAGE);
        // An absent setting is kept apart from a saved text, so a test can prove that nothing was
        // written.
        if(!value)
            return std::nullopt;
        return value->textValue;
    }

    FakePlatform* platform = nullptr;
    std::unique_ptr<Engine> engine;
};

TEST_F(LocalizationTest, LookupsCompareKeyNamesIgnoringCaseAndLanguageCodesExactly)
{
    UseAsset(kSmallAsset);
    // ASSERT rather than EXPECT, because the pointer is dereferenced on the next line.
    ASSERT_NE(LocalizationManager::GetLocalizationKey("Max"), nullptr);
    EXPECT_EQ(LocalizationManager::GetLocalizationKey("Max")->Name(), "MAX");
    EXPECT_TRUE(LocalizationManager::ExistKey("max"));
    EXPECT_FALSE(LocalizationManager::ExistKey("MAXI"));
    // Spaces in asset names become underscores.
    EXPECT_TRUE(LocalizationManager::ExistKey("only_english"));

    // The two language queries differ: GetLanguage wants the exact code and returns an invalid
    // Language otherwise, while ExistLanguage ignores case. "EN" therefore exists but cannot be
    // fetched.
    EXPECT_FALSE(LocalizationManager::GetLanguage("EN").IsValid());
    EXPECT_TRUE(LocalizationManager::GetLanguage("en").IsValid());
    EXPECT_TRUE(LocalizationManager::ExistLanguage("EN"));
    EXPECT_FALSE(LocalizationManager::ExistLanguage("de"));

    EXPECT_EQ(LocalizationManager::LanguagesCount(), 3);
    EXPECT_EQ(LocalizationManager::GetLanguageAt(1).code, "ru");
    // Positions run from 0 to count - 1. Outside that range a language comes back invalid and a
    // key comes back as a null pointer, so callers can probe without checking the count first.
    EXPECT_FALSE(LocalizationManager::GetLanguageAt(3).IsValid());
    EXPECT_FALSE(LocalizationManager::GetLanguageAt(-1).IsValid());
    EXPECT_EQ(LocalizationManager::LocalizationKeysCount(), 3);
    EXPECT_EQ(LocalizationManager::GetLocalizationKeyAt(2)->Name(), "FLAG");
    EXPECT_EQ(LocalizationManager::GetLocalizationKeyAt(3), nullptr);

    const LocalizationKey* flag = LocalizationManager::GetLocalizationKeyByUId("00112233445566778899aabbccddeeff");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Name(), "FLAG");
    // Identifiers compare exactly, unlike key names: the same hex digits in capitals find nothing.
    EXPECT_EQ(LocalizationManager::GetLocalizationKeyByUId("00112233445566778899AABBCCDDEEFF"), nullptr);

    // Equality looks at the code alone, case included; the display name plays no part.
    EXPECT_TRUE(Language("English", "en") == Language("Anglais", "en"));
    EXPECT_FALSE(Language("English", "en") == Language("English", "EN"));
}

TEST_F(LocalizationTest, TranslationsAreThoseOfTheCurrentLanguageOnly)
{
    UseAsset(kSmallAsset);
    EXPECT_EQ(LocalizationManager::GetTranslation("MAX"), "MAX");
    // A language code passed along picks that language for this one call. The current language
    // stays English, as the next line shows.
    EXPECT_EQ(LocalizationManager::GetTranslation("max", "ru"), "МАКС");
    // For a picture key the translation is the resource path, returned as it stands in the asset.
    EXPECT_EQ(LocalizationManager::GetTranslation("FLAG"), "Images/flag_en");
    LocalizationManager::ChangeLanguage("ru");
    EXPECT_EQ(LocalizationManager::GetTranslation("MAX"), "МАКС");
    EXPECT_EQ(LocalizationManager::GetLocalizationKey("MAX")->GetTranslation(), "МАКС");

    // No Russian text: nothing, not the English one.
    LogCapture log;
    // A key that exists but has no text in the current language is an ordinary result, so nothing
    // is logged. GetTranslation reports it as nullopt and GetTranslationText as an empty string.
    EXPECT_EQ(LocalizationManager::GetTranslation("ONLY_ENGLISH"), std::nullopt);
    EXPECT_EQ(LocalizationManager::GetTranslationText("ONLY_ENGLISH"), "");
    EXPECT_TRUE(log.All().empty()) << log.All();
}

TEST_F(LocalizationTest, AnUnknownKeyLogsTheErrorAndGivesNothing)
{
    UseAsset(kSmallAsset);
    LogCapture log;
    // An unknown name, in contrast to a missing translation, is logged as an error together with
    // the name that was asked for. The caller still just gets nullopt.
    EXPECT_EQ(LocalizationManager::GetTranslation("NO_SUCH_KEY"), std::nullopt);
    EXPECT_TRUE(log.Contains("Glossa: Can't get translation. key with this name not exist.")) << log.All();
    EXPECT_TRUE(log.Contains("NO_SUCH_KEY"));
    EXPECT_EQ(LocalizationManager::GetTranslation("NO_SUCH_KEY", "en"), std::nullopt);
}

// One row of the start-up decision: the asset's settings, the saved code and the device language
// go in, the code of the resolved language comes out.
struct ResolveCase {
    const char* name;
    bool startWithDevice;
    const char* defaultCode;
    const char* chineseCode;
    const char* savedCode;       // nullptr: nothing saved
    const char* deviceLanguage;
    const char* expected;
};

class CurrentLanguageResolution : public LocalizationTest, public testing::WithParamInterface<ResolveCase> {};

// The order of precedence is a saved code that the asset knows, then the device language if the
// asset switches that on, then the asset's default, and last the first language in the list.
TEST_P(CurrentLanguageResolution, SavedThenDeviceThenDefault)
{
    const ResolveCase& c = GetParam();
    UseAsset(AssetWith(c.startWithDevice, c.defaultCode, c.chineseCode));
    if(c.savedCode)
        engine->Settings().SetString(LocalizationManager::PREFS_CURRENT_LANGUAGE, c.savedCode);
    // Saved code and device language must both be in place before the first CurrentLanguage call,
    // because that call resolves the language and keeps the result.
    platform->systemLanguage = c.deviceLanguage;

    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, c.expected);
    // Resolving saves nothing.
    EXPECT_EQ(SavedCode(), c.savedCode ? std::optional<std::string>(c.savedCode) : std::nullopt);
    // The result is kept: a later change of the saved code does not move it.
    engine->Settings().SetString(LocalizationManager::PREFS_CURRENT_LANGUAGE, "ru");
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, c.expected);
}

// Some rows exist to tell two rules apart. With the switch off, "Russian" as device language is
// ignored and "en" wins. "RU" is not matched to "ru", so it counts as unknown and falls through to
// the default. "Chinese" resolves to "zh" only when the asset lists that code; with "cn" it falls
// back to "en". The Klingon row uses "ru" as default, which is not the first language, so it shows
// that the default is taken before the first entry.
INSTANTIATE_TEST_SUITE_P(Table, CurrentLanguageResolution, testing::Values(
    ResolveCase{"NothingSaved", false, "en", "cn", nullptr, "Russian", "en"},
    ResolveCase{"SavedCode", false, "en", "cn", "ru", "English", "ru"},
    ResolveCase{"SavedCodeBeatsDevice", true, "en", "cn", "en", "Russian", "en"},
    ResolveCase{"UnknownSavedCode", false, "en", "cn", "xx", "English", "en"},
    ResolveCase{"SavedCodeIsExact", false, "en", "cn", "RU", "English", "en"},
    ResolveCase{"DeviceLanguage", true, "en", "cn", nullptr, "Russian", "ru"},
    ResolveCase{"DeviceChineseIsZh", true, "en", "zh", nullptr, "Chinese", "zh"},
    ResolveCase{"DeviceChineseWithOtherCode", true, "en", "cn", nullptr, "Chinese", "en"},
    ResolveCase{"UnknownDeviceLanguage", true, "ru", "cn", nullptr, "Klingon", "ru"},
    ResolveCase{"DefaultNotInListTakesFirst", false, "de", "cn", nullptr, "English", "en"}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, ChangeLanguageSavesSwitchesAndRaisesTheEventOnce)
{
    UseAsset(kSmallAsset);
    std::vector<std::string> calls;
    // The first listener records the language it sees while the event runs. "first:ru" further
    // down proves that the switch is complete before the event is raised.
    LocalizationManager::OnChangeLanguage.AddLastingListener([&] { calls.push_back("first:" + LocalizationManager::CurrentLanguage().code); });
    LocalizationManager::OnChangeLanguage.AddLastingListener([&] { calls.push_back("second"); });

    // The current code: nothing happens, nothing is written.
    LocalizationManager::ChangeLanguage("en");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SavedCode(), std::nullopt);

    {
        // An unknown code is refused before anything changes: one error in the log, but no event,
        // no saved code and the same current language.
        LogCapture log;
        LocalizationManager::ChangeLanguage("de");
        EXPECT_TRUE(log.Contains("Glossa: Can't change language. Language not exist.")) << log.All();
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SavedCode(), std::nullopt);
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "en");

    LocalizationManager::ChangeLanguage("ru");
    // Listeners run in the order they were added, each of them once per change.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:ru", "second"}));
    EXPECT_EQ(SavedCode(), "ru");
    EXPECT_EQ(LocalizationManager::CurrentLanguage().languageName, "Русский");

    // An unknown code after a change keeps the chosen language and its saved code.
    LocalizationManager::ChangeLanguage("RU");
    EXPECT_EQ(SavedCode(), "ru");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LocalizationTest, ResetCurrentLanguageForgetsTheChoice)
{
    UseAsset(AssetWith(true, "en", "cn"));
    platform->systemLanguage = "Russian";
    // This choice is saved as "cn". Had the reset left it in the settings, the saved code would
    // win again and the device language would not be looked at.
    LocalizationManager::ChangeLanguage("cn");
    int raised = 0;
    // Added after the change to "cn", so the counter covers the resets only.
    LocalizationManager::OnChangeLanguage.AddLastingListener([&] { ++raised; });

    // The reset drops the saved code, resolves the language afresh, saves what it found and raises
    // the event. "Russian" gives "ru" here.
    LocalizationManager::ResetCurrentLanguage();
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "ru");
    EXPECT_EQ(SavedCode(), "ru");
    EXPECT_EQ(raised, 1);

    // No language of this asset matches Thai, so the default "en" follows. The "ru" saved by the
    // previous reset does not hold it back, because each reset deletes the saved code first.
    platform->systemLanguage = "Thai";
    LocalizationManager::ResetCurrentLanguage();
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "en");
    EXPECT_EQ(SavedCode(), "en");
    EXPECT_EQ(raised, 2);
}

TEST_F(LocalizationTest, AMissingAssetGivesAnEmptyManager)
{
    EngineServices services;
    // The engine is replaced by one whose asset folder does not exist, and the game state is
    // installed anew on it. The fake platform is not passed on, since this test does not need a
    // device language.
    services.assetRoot = testing::TempDir() + "/no-assets-here";
    engine = std::make_unique<Engine>(std::move(services));
    InstallGameState(*engine);
    LogCapture log;
    // With no asset the manager still answers: counts are 0, languages are invalid and
    // translations are nullopt. The reason is logged once the first query tries to read.
    EXPECT_EQ(LocalizationManager::LanguagesCount(), 0);
    EXPECT_EQ(LocalizationManager::LocalizationKeysCount(), 0);
    EXPECT_FALSE(LocalizationManager::CurrentLanguage().IsValid());
    EXPECT_FALSE(LocalizationManager::DefaultLanguage().IsValid());
    EXPECT_EQ(LocalizationManager::GetTranslation("START"), std::nullopt);
    EXPECT_TRUE(log.Contains("no translation asset")) << log.All();

    // Resetting with no language at all deletes the saved code and saves nothing else.
    engine->Settings().SetString(LocalizationManager::PREFS_CURRENT_LANGUAGE, "ru");
    int raised = 0;
    LocalizationManager::OnChangeLanguage.AddLastingListener([&] { ++raised; });
    // The event is raised even though there is no language to switch to, so listeners must cope
    // with an invalid current language.
    LocalizationManager::ResetCurrentLanguage();
    EXPECT_EQ(SavedCode(), std::nullopt);
    EXPECT_EQ(raised, 1);
}

struct BadAssetCase {
    const char* name;
    const char* text;
    const char* message;   // part of the logged error
};

class MalformedAsset : public LocalizationTest, public testing::WithParamInterface<BadAssetCase> {};

// A wrong type at the top level of the asset rejects the whole asset, unlike a bad entry inside
// one of the lists, which costs that entry alone.
TEST_P(MalformedAsset, IsLoggedAndGivesAnEmptyManager)
{
    UseAsset(GetParam().text);
    // Opened after UseAsset on purpose: the text is parsed by the first query below, and its error
    // must land in this capture.
    LogCapture log;
    EXPECT_EQ(LocalizationManager::LanguagesCount(), 0);
    EXPECT_EQ(LocalizationManager::LocalizationKeysCount(), 0);
    EXPECT_FALSE(LocalizationManager::CurrentLanguage().IsValid());
    EXPECT_TRUE(log.Contains("Glossa/LocalizationManager")) << log.All();
    EXPECT_TRUE(log.Contains(GetParam().message)) << log.All();
}

// The messages name the offending member and the JSON type that was found, so each row checks that
// the right test rejected the asset and not an earlier one.
INSTANTIATE_TEST_SUITE_P(Table, MalformedAsset, testing::Values(
    BadAssetCase{"NotJson", R"({"languages": [)", "is not valid JSON"},
    BadAssetCase{"Empty", "", "is not valid JSON"},
    BadAssetCase{"TopLevelArray", "[]", "not an object"},
    BadAssetCase{"LanguagesNotArray", R"({"languages": {"en": "English"}})", "\"languages\" of type object"},
    BadAssetCase{"KeysNotArray", R"({"languages": [], "keys": "START"})", "\"keys\" of type string"},
    BadAssetCase{"DefaultNotText", R"({"defaultLanguage": 1, "languages": []})", "\"defaultLanguage\" of type number"},
    BadAssetCase{"SwitchNotBool", R"({"startWithDeviceLanguage": "yes"})", "\"startWithDeviceLanguage\" of type string"}),
    [](const testing::TestParamInfo<BadAssetCase>& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, ABadEntryIsSkippedAndTheRestLoads)
{
    // Of the languages, entry 1 has a number as code and entry 2 is a bare string, which leaves
    // "en" and "ru". Of the keys only A and F survive: B has a number as text, the third has no
    // name, C has an unknown type, D has a list for its translations, E has a number as
    // identifier, and 17 is no object. F keeps "en" and "ru" and loses just the unknown "xx".
    UseAsset(R"({"defaultLanguage": "en",
      "languages": [{"code": "en", "name": "English"}, {"code": 7, "name": "Seven"}, "ru", {"code": "ru", "name": "Русский"}],
      "keys": [
        {"name": "A", "translations": {"en": "a"}},
        {"name": "B", "translations": {"en": 5}},
        {"translations": {"en": "nameless"}},
        {"name": "C", "type": "video", "translations": {"en": "c"}},
        {"name": "D", "translations": ["d"]},
        {"name": "E", "uId": 12, "translations": {"en": "e"}},
        17,
        {"name": "F", "translations": {"en": "f", "xx": "typo", "ru": "ф"}}
      ]})");
    LogCapture log;
    ASSERT_EQ(LocalizationManager::LanguagesCount(), 2);
    // The surviving entries close up: "ru" was entry 3 in the asset and is language 1 in the
    // manager.
    EXPECT_EQ(LocalizationManager::GetLanguageAt(1).code, "ru");
    ASSERT_EQ(LocalizationManager::LocalizationKeysCount(), 2);
    EXPECT_EQ(LocalizationManager::GetLocalizationKeyAt(0)->Name(), "A");
    EXPECT_EQ(LocalizationManager::GetLocalizationKeyAt(1)->Name(), "F");
    EXPECT_EQ(LocalizationManager::GetLocalizationKey("F")->TranslationsCount(), 2);
    EXPECT_EQ(LocalizationManager::GetTranslation("F", "ru"), "ф");
    // The log counts entries from 0 by their place in the asset, not by their place after
    // skipping, so a message leads straight to the faulty entry. The name is added where the key
    // has one.
    for(const char* expected : {"language entry 1", "language entry 2", "key entry 1 of the translation asset (\"B\")",
                                "key entry 2", "(\"C\") has the type \"video\"", "(\"D\") has \"translations\" of type array",
                                "(\"E\") has a \"uId\"", "key entry 6", "\"xx\" is not one of the asset's languages"})
        EXPECT_TRUE(log.Contains(expected)) << expected << "\n" << log.All();
}

TEST_F(LocalizationTest, KeyIdentifiersAreStableWhenDerivedAndRandomWhenGenerated)
{
    // An identifier is 32 hexadecimal digits in lower case, the same form as the one written out
    // for FLAG.
    auto isId = [](const std::string& id) {
        return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    UseAsset(kSmallAsset);
    std::string maxId = LocalizationManager::GetLocalizationKey("MAX")->UId();
    EXPECT_TRUE(isId(maxId)) << maxId;
    EXPECT_NE(maxId, LocalizationManager::GetLocalizationKey("ONLY_ENGLISH")->UId());
    // Loading took nothing from the game's random source...
    Random reference(5489u);
    // These agree only if the load has drawn no number: a single earlier draw would shift the
    // engine's sequence against the fresh one. Deriving identifiers must therefore not touch this
    // source, or loading texts would change the course of a game.
    EXPECT_EQ(engine->GetRandom().Bits(), reference.Bits());
    // ...and gives the same identifiers in the next run.
    LocalizationManager::ReloadAsset();
    // MAX has no identifier in the asset, so this one is derived; a second load has to arrive at
    // the same value, because labels store it to find their key.
    EXPECT_EQ(LocalizationManager::GetLocalizationKey("MAX")->UId(), maxId);

    std::string a = LocalizationManager::GenerateKeyUId();
    std::string b = LocalizationManager::GenerateKeyUId();
    EXPECT_TRUE(isId(a)) << a;
    EXPECT_NE(a, b);
    // A key made in code gets the same treatment as one from the asset: spaces in its name become
    // underscores, and it receives an identifier at once.
    LocalizationKey made("NEW KEY NAME", LocalizationType::Text);
    EXPECT_EQ(made.Name(), "NEW_KEY_NAME");
    EXPECT_TRUE(isId(made.UId()));
    EXPECT_EQ(made.Type(), "text");
}

TEST_F(LocalizationTest, RenamingToAnExistingNameIsRefused)
{
    UseAsset(kSmallAsset);
    LocalizationManager& manager = LocalizationManager::Instance();
    // A reference into the manager's own list, so a rename through it is seen by later lookups.
    // Entry 2 is FLAG.
    LocalizationKey& flag = manager.localizationKeys[2];
    // "max" collides with MAX because names are compared ignoring case. The key keeps its old name
    // when the call returns false.
    EXPECT_FALSE(manager.RenameKey(flag, "max"));
    EXPECT_EQ(flag.Name(), "FLAG");
    EXPECT_TRUE(manager.RenameKey(flag, "COUNTRY FLAG"));
    EXPECT_EQ(flag.Name(), "COUNTRY_FLAG");
    EXPECT_TRUE(LocalizationManager::ExistKey("country_flag"));
}

TEST(TranslationTest, ValueFollowsTheStoredType)
{
    Translation translation;
    // A translation that has been given no value yet has no type to read from, which gives nullopt
    // and not an empty text.
    EXPECT_EQ(translation.GetValue(), std::nullopt);
    translation.SetText("Start");
    EXPECT_EQ(translation.GetValue(), "Start");
    // "video" is not a known kind, so the call is ignored and the text stays in place.
    translation.SetAsset("video", "Video/intro");
    EXPECT_EQ(translation.type, "text");
    translation.SetAsset(LocalizationType::Sound, "Audio/click");
    EXPECT_EQ(translation.GetValue(), "Audio/click");
    // The text and the asset path are held side by side; the type decides which of them GetValue
    // returns.
    EXPECT_EQ(translation.valueString, "Start");
    // Clearing empties the value but keeps the type, hence "" here and nullopt only once the type
    // itself is unknown.
    translation.ClearValue();
    EXPECT_EQ(translation.GetValue(), "");
    EXPECT_EQ(translation.type, "sound");
    translation.type = "video";
    EXPECT_EQ(translation.GetValue(), std::nullopt);

    LocalizationKey key("K", LocalizationType::Text);
    Translation english;
    english.languageCode = "en";
    english.SetText("one");
    key.SetTranslation(english);
    english.SetText("two");
    // A second translation for the same language code replaces the first, so the count stays at 1.
    key.SetTranslation(english);
    EXPECT_EQ(key.TranslationsCount(), 1);
    EXPECT_EQ(key.GetTranslation("en"), "two");
    EXPECT_TRUE(key.ExistTranslation("en"));
    EXPECT_FALSE(key.ExistTranslation("EN"));
    EXPECT_EQ(key.GetPrivateTranslationAt(1), nullptr);
}

// Text, parameters in the order they are applied, and the expected result.
struct ReplaceCase {
    const char* text;
    std::vector<StringParameter> parameters;
    const char* expected;
};

class ReplaceParameters : public testing::TestWithParam<ReplaceCase> {};

// The parameters are applied one after another, and text put in by one is open to those after it
// but not to itself or to earlier ones.
TEST_P(ReplaceParameters, EachParameterRunsOnceInListOrder)
{
    EXPECT_EQ(StringParameter::ReplaceByStringParameters(GetParam().text, GetParam().parameters), GetParam().expected);
}

// With a before b, "{b}{a}" becomes "{b}x" and then "{a}x"; that {a} stays because a has already
// run. With b first it becomes "{a}{a}" and then "xx". A value that contains its own marker is not
// expanded again, so replacement ends. Unknown markers and names in another case are left as they
// are, and "{{n}}" loses only its inner braces.
INSTANTIATE_TEST_SUITE_P(Table, ReplaceParameters, testing::Values(
    ReplaceCase{"{b}{a}", {{"a", "x"}, {"b", "{a}"}}, "{a}x"},
    ReplaceCase{"{b}{a}", {{"b", "{a}"}, {"a", "x"}}, "xx"},
    ReplaceCase{"Level {powerlevel}", {{"powerlevel", "7"}}, "Level 7"},
    ReplaceCase{"Level {powerlevel}", {{"other", "7"}}, "Level {powerlevel}"},
    ReplaceCase{"{n} + {n} = {sum}", {{"n", "1"}, {"sum", "2"}}, "1 + 1 = 2"},
    ReplaceCase{"{N}", {{"n", "1"}}, "{N}"},
    ReplaceCase{"{{n}}", {{"n", "1"}}, "{1}"},
    ReplaceCase{"{n}", {{"n", "{n}{n}"}}, "{n}{n}"},
    ReplaceCase{"no parameters", {}, "no parameters"},
    ReplaceCase{"", {{"n", "1"}}, ""}));

// The shipped translation asset.
class ShippedAsset : public LocalizationTest {};

TEST_F(ShippedAsset, LoadsCleanlyWithTheGameLanguagesAndEnglishAndRussianTexts)
{
    // UseAsset is not called here, so the first query reads the engine's own asset. The capture
    // has to be open before that, as the test ends by requiring an empty log.
    LogCapture log;
    const std::vector<Language>& languages = LocalizationManager::Languages();
    // The sizes must match before the loop indexes both lists with the same i.
    ASSERT_EQ(languages.size(), GameParams::languages.size());
    for(size_t i = 0; i < languages.size(); ++i)
    {
        EXPECT_EQ(languages[i].code, GameParams::languages[i].first);
        EXPECT_EQ(languages[i].languageName, GameParams::languages[i].second);
    }
    EXPECT_EQ(LocalizationManager::DefaultLanguage().code, "en");
    EXPECT_FALSE(LocalizationManager::Instance().StartWithDeviceLanguage);
    for(const LocalizationKey& key : LocalizationManager::LocalizationKeys())
    {
        EXPECT_EQ(key.Type(), "text") << key.Name();
        // value_or folds a missing translation into an empty one, so both fail the check.
        for(const char* code : {"en", "ru"})
            EXPECT_FALSE(key.GetTranslation(code).value_or("").empty()) << key.Name() << " " << code;
    }
    for(const char* name : {"START", "CHOOSE_LANGUAGE", "OK", "Bitcoin", "Everex", "DigixDAO", "Dash", "OFFLINE_TITLE",
                            "OFFLINE_DESC", "MAX", "UPGRADE_CHANCE", "YELLOW_ENERGY", "DIALOG15", "SOLODIALOG1"})
        EXPECT_TRUE(LocalizationManager::ExistKey(name)) << name;
    EXPECT_EQ(LocalizationManager::GetTranslation("START", "ru"), "Начать");
    EXPECT_TRUE(log.All().empty()) << log.All();
}
}

namespace {
// Assets whose texts the game reads one language at a time; each must read as the whole asset read at once.
const char* const kLazyAssets[] = {
    // Escapes, braces and member names inside texts, a value that is no text in a language read later (its key
    // is skipped as a full reading skips it), a repeated name, a picture key, an unknown language code.
    R"({"defaultLanguage": "en",
      "languages": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}, {"code": "de", "name": "Deutsch"}],
      "keys": [
        {"name": "QUOTE", "translations": {"en": "say \"hi\" \\", "ru": "скажи «привет»", "de": "sag \"hallo\"\\\\"}},
        {"name": "TRICKY", "translations": {"de": "{\"translations\": [1, 2]}", "en": "} ] , :", "ru": "\\\""}},
        {"name": "BAD", "translations": {"en": "bad", "ru": "плохо", "de": 5}},
        {"name": "twice", "translations": {"en": "first", "de": "erst"}},
        {"name": "TWICE", "translations": {"en": "second", "de": "zweit"}},
        {"name": "FLAG", "type": "picture", "translations": {"en": "Images/en", "de": "Images/de"}},
        {"name": "TYPO", "translations": {"en": "typo", "xx": "tippfehler"}},
        {"name": "EMPTY", "translations": {}}
      ]})",
    // The keys before the language list, and no whitespace at all.
    R"({"keys":[{"name":"A","translations":{"en":"a","de":"ä"}}],"languages":[{"code":"en","name":"English"},{"code":"de","name":"Deutsch"}]})",
};

class LazyReading : public LocalizationTest, public testing::WithParamInterface<const char*> {};

TEST_P(LazyReading, EachLanguageReadOnFirstUseGivesTheTextsOfAFullReading)
{
    LogCapture fullLog;
    // The yardstick: the whole text parsed in one go into a separate manager, with its messages in
    // fullLog.
    LocalizationManager full = LocalizationManager::FromAssetText(GetParam());
    // The saved code decides which language is current when the asset is first used, so the passes
    // begin reading from different languages.
    for(const std::string saved : {"", "ru", "de"})
    {
        SCOPED_TRACE("saved language \"" + saved + "\"");
        engine->Settings().SetString(LocalizationManager::PREFS_CURRENT_LANGUAGE, saved);
        // fullLog is still alive at this point. The comparison at the end needs the messages of
        // this pass to go to the inner capture alone.
        LogCapture log;
        UseAsset(GetParam());
        // Lookups by name and code first, language by language, then the keys of a walk over all of them.
        ASSERT_EQ(LocalizationManager::LanguagesCount(), static_cast<int>(full.languages.size()));
        // Entry i must be the same key from the very first lookup. BAD is broken only in German,
        // yet it may not appear in the list while English is being read, or the later entries
        // would shift.
        for(const char* code : {"de", "en", "ru"})
            for(size_t i = 0; i < full.localizationKeys.size(); ++i)
            {
                const LocalizationKey& expected = full.localizationKeys[i];
                const LocalizationKey* key = LocalizationManager::GetLocalizationKeyAt(static_cast<int>(i));
                ASSERT_NE(key, nullptr) << expected.Name();
                EXPECT_EQ(key->GetTranslation(code), expected.GetTranslation(code)) << expected.Name() << " " << code;
                // Compared with the manager's own lookup by name and not with entry i: "twice" and
                // "TWICE" are one name when case is ignored, so a lookup may give the other entry.
                // Both ways must settle on the same one.
                EXPECT_EQ(LocalizationManager::GetTranslation(expected.Name(), code),
                          LocalizationManager::GetLocalizationKey(expected.Name())->GetTranslation(code));
            }
        const std::vector<LocalizationKey>& keys = LocalizationManager::LocalizationKeys();
        ASSERT_EQ(keys.size(), full.localizationKeys.size());
        for(size_t i = 0; i < keys.size(); ++i)
        {
            EXPECT_EQ(keys[i].UId(), full.localizationKeys[i].UId());
            ASSERT_EQ(keys[i].TranslationsCount(), full.localizationKeys[i].TranslationsCount()) << keys[i].Name();
            for(int t = 0; t < keys[i].TranslationsCount(); ++t)
            {
                const Translation* translation = keys[i].GetPrivateTranslationAt(t);
                // Matched by language code, because the order of translations inside a key may
                // depend on which language was read first.
                EXPECT_EQ(keys[i].GetTranslation(translation->languageCode),
                          full.localizationKeys[i].GetTranslation(translation->languageCode));
            }
        }
        // Every problem of the asset is still reported, once.
        EXPECT_EQ(log.All(), fullLog.All());
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, LazyReading, testing::ValuesIn(kLazyAssets));
}

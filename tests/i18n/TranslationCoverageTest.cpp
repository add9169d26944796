// The shipped translations against every key the game looks up, and the lookup of keys by name.

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/Crypta.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "scenes/GameSession.h"
#include "scenes/GameScenes.h"
#include "state/SceneNames.h"
#include "tests/common/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace crypta;

namespace {

// A lookup by code, and a label bound to a key, that find no key.
const std::string kMissingKey = "Can't get translation";
const std::string kUnboundLabel = "Localize: no key named";

// Every scene the game may load; those not made yet are skipped. "Shop" and "Workers" are screens still to come,
// named here until they join SceneNames.
const std::string_view kSceneNames[] = {SceneNames::preload, SceneNames::start, SceneNames::home, SceneNames::bank,
                                        "Shop", "Workers", SceneNames::lab, SceneNames::upgrade};

// Keys read by name by screens that build their texts in code: the coin drop, the cooler card, the game upgrade
// rows, the crypta list, the gift names, the bonus mining list, the reminders and the tutorial.
std::vector<std::string> ScreenKeys()
{
    std::vector<std::string> keys = {
        "START", "CHOOSE_LANGUAGE", "OK", "empty", "not_enough_crystals", "not_enough_bitcoins", "MAX", "AUTOSALE",
        "MINING_OF", "MONEY", "YELLOW_ENERGY", "BLUE_ENERGY", "AD_WATCH", "UPGRADE_LEVEL", "WORKER", "WORKERS",
        "NO_WORKERS", "SECONDS", "DISCOUNT", "NO_DISCOUNT", "NO_MONEY", "ITEM_LV", "INCREASE", "CHANCE",
        "UPGRADE_ITEMLEVEL", "UPGRADE_FREEWORKERS", "UPGRADE_SPEED", "UPGRADE_SEC", "UPGRADE_TIMESCHEAPER",
        "UPGRADE_MININGBONUS", "UPGRADE_CHANCE", "UPGRADE_QUANTITY", "UPGRADE_GROWTH", "OFFLINE_TITLE",
        "OFFLINE_DESC", "MORNING_TITLE", "MORNING_DESC", "AFTERNOON_TITLE", "AFTERNOON_DESC", "EVENING_TITLE",
        "EVENING_DESC", "OFFLINE_MINING_CHANNEL_NAME", "OFFLINE_MINING_CHANNEL_DESCRIPTION",
        "CONTINUE_PLAY_CHANNEL_NAME", "CONTINUE_PLAY_CHANNEL_DESCRIPTION", "SOLODIALOG1",
    };
    for(int dialog = 1; dialog <= 15; ++dialog)
        keys.push_back("DIALOG" + std::to_string(dialog));
    return keys;
}

// Only the missing-key lines of a capture, so a failure names the keys and nothing else.
std::string MissingKeyLines(const LogCapture& log)
{
    std::istringstream lines(log.All());
    std::string out;
    for(std::string line; std::getline(lines, line);)
        if(line.find(kMissingKey) != std::string::npos || line.find(kUnboundLabel) != std::string::npos)
            out += line + "\n";
    return out;
}

// The named parameters ("{powerlevel}") of a text.
std::multiset<std::string> Parameters(const std::string& text)
{
    std::multiset<std::string> names;
    for(size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
    {
        size_t close = text.find('}', open);
        if(close == std::string::npos)
            break;
        names.insert(text.substr(open, close - open + 1));
    }
    return names;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The whole game on a headless engine with the shipped assets, started as at boot (every scene registered, the
// single instances made) with no scene loaded yet.
class TranslationCoverage : public HeadlessGame {
protected:
    void AddGameObjects() override { StartGame(*engine); }

    // Builds every scene of the game (their labels bind to keys), then every catalogue not built yet.
    void PlayAndBuildEverything()
    {
        for(std::string_view scene : kSceneNames)
        {
            if(!engine->HasScene(scene))
                continue;
            engine->LoadScene(scene);
            for(int frame = 0; frame < 3; ++frame)
                engine->Frame(0.05);
        }
        CryptaData::GetCryptaList();
        CoolerData::GetCoolerList();
        GameUpgradeData::GetDefaultGameUpgradeList();
        ItemData::GetItemList();
        WorkerData::GetWorkerList();
    }

    // What the language popup does, plus the worker names, which the popup leaves as they were built.
    static void SwitchTo(const std::string& code)
    {
        LocalizationManager::ChangeLanguage(code);
        CryptaData::TranslateCrypta();
        ItemData::TranslateItemsList();
        CoolerData::TranslateCoolerUpgradeList();
        GameUpgradeData::TranslateCoolerUpgradeList();
        WorkerData::TranslateWorkerList();
    }
};

TEST_F(TranslationCoverage, EveryKeyTheGameLooksUpHasEnglishAndRussianTexts)
{
    LogCapture log;
    PlayAndBuildEverything();
    ASSERT_GT(LocalizationManager::LocalizationKeysCount(), 0) << "the shipped asset did not load:\n" << log.All();
    for(const std::string code : {"ru", "en"})
    {
        SCOPED_TRACE(code);
        SwitchTo(code);
        ASSERT_EQ(LocalizationManager::CurrentLanguage().code, code);

        // Catalogue names are shown as looked up; a missing key would show the key itself or nothing.
        for(const auto& [index, crypta] : CryptaData::GetCryptaList())
            EXPECT_EQ(crypta.GetName(), LocalizationManager::GetTranslation(crypta.GetNameKey(), code)) << index;
        ASSERT_EQ(ItemData::GetItemList().size(), static_cast<size_t>(ItemData::itemCount));
        for(const auto& [index, item] : ItemData::GetItemList())
        {
            EXPECT_FALSE(item.GetTitle().empty()) << "item " << index;
            EXPECT_EQ(item.GetTitle(), LocalizationManager::GetTranslation(item.GetNameKey(), code)) << index;
        }
        ASSERT_EQ(WorkerData::GetWorkerList().size(), static_cast<size_t>(WorkerData::maxWorkers));
        for(const auto& [id, worker] : WorkerData::GetWorkerList())
        {
            EXPECT_FALSE(worker.GetName().empty()) << "worker " << id;
            EXPECT_EQ(worker.GetName(), LocalizationManager::GetTranslation(worker.GetNameKey(), code)) << id;
        }
        for(const auto& [index, cooler] : CoolerData::GetCoolerList())
            EXPECT_TRUE(!cooler.GetTitle().empty() && !cooler.GetEffect().empty()) << "cooler " << index;
        for(const auto& [index, upgrade] : GameUpgradeData::GetDefaultGameUpgradeList())
            EXPECT_TRUE(!upgrade.GetTitle().empty() && !upgrade.GetShortTitle().empty()) << "upgrade " << index;

        for(const std::string& key : ScreenKeys())
            EXPECT_FALSE(LocalizationManager::GetTranslation(key, code).value_or("").empty()) << key;
    }
    EXPECT_EQ(MissingKeyLines(log), "");
}

TEST_F(TranslationCoverage, EveryShippedKeyIsUniqueAndItsRussianTextMatchesTheEnglishForm)
{
    LogCapture log;
    const std::vector<LocalizationKey>& keys = LocalizationManager::LocalizationKeys();
    ASSERT_FALSE(keys.empty()) << log.All();
    std::set<std::string> lowered;
    for(const LocalizationKey& key : keys)
    {
        std::string name = key.Name();
        for(char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(lowered.insert(name).second) << key.Name() << " is there twice";
        std::string en = key.GetTranslation("en").value_or("");
        std::string ru = key.GetTranslation("ru").value_or("");
        ASSERT_FALSE(en.empty()) << key.Name();
        ASSERT_FALSE(ru.empty()) << key.Name();
        // The game fills named parameters and puts numbers right next to edge spaces: both must survive.
        EXPECT_EQ(Parameters(ru), Parameters(en)) << key.Name();
        EXPECT_EQ(IsSpace(ru.front()), IsSpace(en.front())) << key.Name();
        EXPECT_EQ(IsSpace(ru.back()), IsSpace(en.back())) << key.Name();
    }
    // A repeated name, a dropped language or a malformed entry is reported while loading.
    EXPECT_EQ(log.All(), "");
}

// Lookups by name go through an index of the names; it must answer exactly as a scan of the list would.
class KeyLookup : public testing::Test {
protected:
    KeyLookup() { InstallGameState(engine); }

    void UseAsset(const std::string& text)
    {
        engine.GetResources().OverrideText(std::string(LocalizationManager::ASSET_RESOURCE), text);
        LocalizationManager::ReloadAsset();
    }
    static std::optional<std::string> English(std::string_view name)
    {
        return LocalizationManager::GetTranslation(name, "en");
    }

    Engine engine;
    LogCapture quiet;
};

const char* const kRepeatedNames = R"({"languages": [{"code": "en", "name": "English"}],
  "keys": [
    {"name": "Alpha", "translations": {"en": "first alpha"}},
    {"name": "BETA", "translations": {"en": "beta"}},
    {"name": "ALPHA", "translations": {"en": "second alpha"}},
    {"name": "two words", "translations": {"en": "spaced"}}
  ]})";

TEST_F(KeyLookup, FindsTheFirstKeyOfANameIgnoringCase)
{
    UseAsset(kRepeatedNames);
    EXPECT_EQ(English("alpha"), "first alpha");
    EXPECT_EQ(English("ALPHA"), "first alpha");
    EXPECT_EQ(English("beta"), "beta");
    EXPECT_EQ(LocalizationManager::GetLocalizationKey("Beta"), LocalizationManager::GetLocalizationKeyAt(1));
    // Names are stored with underscores; a lookup is not rewritten.
    EXPECT_EQ(English("TWO_WORDS"), "spaced");
    EXPECT_EQ(English("two words"), std::nullopt);
    EXPECT_EQ(English("alph"), std::nullopt);
    EXPECT_EQ(English(""), std::nullopt);
}

TEST_F(KeyLookup, FollowsRenamesAndKeysAddedAfterLoading)
{
    UseAsset(kRepeatedNames);
    LocalizationManager& manager = LocalizationManager::Instance();

    // Renaming the first "alpha" hands the old name to the later key of that name.
    ASSERT_TRUE(manager.RenameKey(manager.localizationKeys[0], "GAMMA"));
    EXPECT_EQ(English("gamma"), "first alpha");
    EXPECT_EQ(English("alpha"), "second alpha");
    // A refused rename changes no lookup.
    EXPECT_FALSE(manager.RenameKey(manager.localizationKeys[1], "gamma"));
    EXPECT_EQ(English("beta"), "beta");
    // A key may be renamed to its own name in another case.
    ASSERT_TRUE(manager.RenameKey(manager.localizationKeys[1], "Beta"));
    EXPECT_EQ(LocalizationManager::GetLocalizationKey("BETA")->Name(), "Beta");

    LocalizationKey added("DELTA", LocalizationType::Text);
    Translation text;
    text.languageCode = "en";
    text.SetText("delta");
    added.SetTranslation(text);
    manager.localizationKeys.push_back(added);
    EXPECT_EQ(English("delta"), "delta");
    EXPECT_EQ(English("gamma"), "first alpha");
}

}

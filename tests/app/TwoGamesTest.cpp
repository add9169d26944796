// Whole games in one process: each game is its own engine with its own session, so two games one after the other,
// or two at the same time in two threads, each on its own data folder, save exactly what each saves when it runs
// alone. Nothing of one game (catalogues, single instances, flags, listeners) reaches the other.

#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace crypta;

namespace {
// A new player from an empty data folder, as the screens lead: the start button, taps in the room, the bank and
// its sell-all button with the auto-sale choice, time running (price drift, the minute save), the app going to
// the background and coming back, more taps, and quit.
const std::vector<std::string> kWholeGame = {
    "advance 0.2",        "press StartButton", "advance 0.1",  "tap 60",       "advance 5",
    "press BankBtn",      "advance 0.1",       "press SellAllBtn", "press AnyPriceBtn", "advance 30",
    "press BankPanelCloseBtn", "advance 0.1",  "tap 80",       "advance 75",   "focus lost",
    "advance 1",          "focus gained",      "advance 2",    "tap 25",       "press BankBtn",
    "advance 0.1",        "press SellAllBtn",  "advance 3",    "quit",
};

// Every saved key of a data folder after the game: kind and value as text.
using SavedGame = std::map<std::string, std::string>;

struct Outcome {
    SavedGame saved;
    std::vector<std::string> refused;   // commands answered with an error, with their answers
};

// Plays the whole game on the folder, on the calling thread, and reads what it saved.
Outcome PlayWholeGame(const std::filesystem::path& folder)
{
    Outcome outcome;
    {
        GameOptions options;
        options.headless = true;
        options.dataDir = folder;
        options.seed = 31;
        options.now = ParseIsoUtc("2026-12-29T12:00:00Z");
        std::unique_ptr<Engine> engine = MakeGameEngine(options, true, CRYPTA_ASSET_DIR);
        HeadlessDriver driver(*engine);
        StartPreload(*engine);
        for(const std::string& line : kWholeGame)
        {
            std::string answer = driver.Execute(line);
            if(!nlohmann::json::parse(answer, nullptr, false).value("ok", false))
                outcome.refused.push_back(line + " -> " + answer);
        }
    }
    std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(folder);
    for(const auto& [key, value] : store->AllValues())
    {
        switch(value.kind)
        {
        case SettingKind::Int: outcome.saved[key] = "int " + std::to_string(value.intValue); break;
        case SettingKind::Float: outcome.saved[key] = "float " + std::to_string(value.floatValue); break;
        case SettingKind::Text: outcome.saved[key] = "text " + value.textValue; break;
        }
    }
    return outcome;
}

class TwoGames : public testing::Test {
protected:
    void SetUp() override
    {
        TempDir alone("crypta-alone");
        reference = PlayWholeGame(alone.path);
        ASSERT_TRUE(reference.refused.empty()) << reference.refused.front();
        // The play reached the saved state a player would have: money from the sales, coins held, the choice.
        ASSERT_TRUE(reference.saved.count("money")) << "nothing was sold";
        ASSERT_NE(reference.saved["money"], "text 0");
        ASSERT_TRUE(reference.saved.count("minedcryptaamountlist"));
        ASSERT_EQ(reference.saved["auto_sale"], R"(text {"isSellByGoodPrice":false,"isSellByAnyPrice":true})");
    }

    void ExpectSameAsAlone(const Outcome& outcome, const char* which)
    {
        EXPECT_TRUE(outcome.refused.empty()) << which << ": " << outcome.refused.front();
        EXPECT_EQ(outcome.saved.size(), reference.saved.size()) << which;
        for(const auto& [key, value] : reference.saved)
        {
            auto found = outcome.saved.find(key);
            if(found == outcome.saved.end())
                ADD_FAILURE() << which << ": \"" << key << "\" was not saved";
            else
                EXPECT_EQ(found->second, value) << which << ": \"" << key << "\"";
        }
    }

    LogCapture quiet;   // the shipped translations lack keys, and the missing services say so
    Outcome reference;
};

TEST_F(TwoGames, OneAfterTheOtherInOneProcessSaveWhatEachSavesAlone)
{
    TempDir first("crypta-first"), second("crypta-second");
    Outcome a = PlayWholeGame(first.path);
    Outcome b = PlayWholeGame(second.path);
    ExpectSameAsAlone(a, "the first game");
    ExpectSameAsAlone(b, "the second game");
}

TEST_F(TwoGames, TwoAtTheSameTimeInTwoThreadsSaveWhatEachSavesAlone)
{
    TempDir first("crypta-thread-a"), second("crypta-thread-b");
    Outcome a, b;
    std::thread one([&] { a = PlayWholeGame(first.path); });
    std::thread two([&] { b = PlayWholeGame(second.path); });
    one.join();
    two.join();
    ExpectSameAsAlone(a, "the game of the first thread");
    ExpectSameAsAlone(b, "the game of the second thread");
}
}

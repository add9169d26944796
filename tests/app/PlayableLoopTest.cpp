// The first playable loop played through the real executable's headless driver: tap in the room until Everex is
// held, sell it in the bank, and find the money again in the next run.

#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using nlohmann::json;

namespace {
// The text of the named child of the first row (in a "tree" answer's node) whose "Icon" shows the picture.
std::optional<std::string> RowText(const json& list, const std::string& picture, const std::string& child)
{
    for(const json& row : list.value("children", json::array()))
    {
        std::optional<std::string> found;
        bool matches = false;
        for(const json& part : row.value("children", json::array()))
        {
            if(part.value("name", "") == "Icon" && part.value("picture", "") == picture)
                matches = true;
            if(part.value("name", "") == child && part.contains("text"))
                found = part["text"].get<std::string>();
        }
        if(matches)
            return found;
    }
    return std::nullopt;
}

// The number a short-form amount stands for ("1.3", "12.5K"), enough to tell whether it grew.
double ShortFormValue(std::string text)
{
    if(auto dollar = text.find(" $"); dollar != std::string::npos)
        text.erase(dollar);
    double factor = 1.;
    if(!text.empty() && (text.back() == 'K' || text.back() == 'M' || text.back() == 'B'))
    {
        factor = text.back() == 'K' ? 1e3 : text.back() == 'M' ? 1e6 : 1e9;
        text.pop_back();
    }
    return std::stod(text) * factor;
}

const std::string everex = "Images/Crypta/coin_evx";
}

TEST(PlayableLoop, TapSellAndFindTheMoneyAgainInTheNextRuns)
{
    DataFolder data;
    // A new player, from an empty data folder, exactly as the screens lead: nothing is set by hand.
    std::vector<json> first = RunGame(data, {
        "scene",                             // 0
        "advance 0.2",                       // 1
        "press StartButton",                 // 2
        "advance 0.1",                       // 3
        "scene",                             // 4
        "text MoneyAmount",                  // 5
        "tap 40",                            // 6
        "tree CryptaList",                   // 7
        "press BankBtn",                     // 8
        "advance 0.1",                       // 9
        "scene",                             // 10
        "tree SellingBtns",                  // 11
        "text MoneyAmount",                  // 12
        "press SellBtn",                     // 13
        "text MoneyAmount",                  // 14
        "tree SellingBtns",                  // 15
        "get money",                         // 16
        "quit",                              // 17
    });
    ASSERT_EQ(first.size(), 18u);
    for(const json& answer : first)
        ASSERT_EQ(answer.value("ok", false), true) << answer.dump();
    EXPECT_EQ(first[4]["scene"], "Home");
    EXPECT_EQ(first[6]["taps"], 40);

    std::optional<std::string> held = RowText(first[7]["tree"], everex, "Counter");
    ASSERT_TRUE(held.has_value()) << "the home list has an Everex row";
    EXPECT_GT(ShortFormValue(*held), 0.) << "40 taps on the starting item mine some Everex";

    EXPECT_EQ(first[10]["scene"], "Bank");
    const json& bankRows = first[11]["tree"];
    ASSERT_FALSE(bankRows.value("children", json::array()).empty());
    ASSERT_EQ(RowText(bankRows, everex, "Counter"), "1.") << "Everex is the first row, so SellBtn is its button";
    EXPECT_EQ(RowText(bankRows, everex, "Amount"), *held) << "the bank shows what the home showed";

    EXPECT_EQ(first[13]["clicked"], true);
    double before = ShortFormValue(first[12]["text"]);
    double after = ShortFormValue(first[14]["text"]);
    EXPECT_GT(after, before) << first[12]["text"] << " -> " << first[14]["text"];
    EXPECT_EQ(RowText(first[15]["tree"], everex, "Amount"), "0");

    // Back half a minute later, then two hours after that: the start button keeps what the player earned.
    for(const char* now : {"2026-12-29T12:00:35Z", "2026-12-29T14:05:00Z"})
    {
        std::vector<json> again = RunGame(data, {
            "advance 0.2", "press StartButton", "advance 0.1", "scene", "text MoneyAmount", "get money",
        }, now);
        ASSERT_EQ(again.size(), 6u) << now;
        EXPECT_EQ(again[3]["scene"], "Home") << now;
        EXPECT_EQ(again[4]["text"], first[14]["text"]) << now << ": the money shown after the sale";
        EXPECT_EQ(again[5]["value"], first[16]["value"]) << now << ": and the saved money itself";
    }
}

TEST(PlayableLoop, AnUnreadableSavedGameIsKeptAsideAndTheDailyCopyIsRestoredWithANotice)
{
    DataFolder data;
    std::vector<json> first = RunGame(data, {
        "advance 0.2", "press StartButton", "advance 0.1", "tap 40", "press BankBtn", "advance 0.1",
        "press SellAllBtn", "get money", "quit",
    });
    ASSERT_EQ(first.size(), 9u);
    const json money = first[7]["value"];
    ASSERT_NE(money, "0");

    // The disk damages the saved game between two runs.
    {
        std::fstream database(data.path / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(database.is_open());
        database.write("this is no database at all, sorry", 33);
    }
    std::vector<json> second = RunGame(data, {
        "advance 0.2", "find StartNotice", "text StartNoticeText", "press StartNoticeOkBtn", "find StartNotice",
        "press StartButton", "advance 0.1", "get money",
    }, "2026-12-29T12:10:00Z");
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[1]["active"], true) << "the player is told before playing";
    const std::string notice = second[2].value("text", "");
    EXPECT_NE(notice.find("settings.db.unreadable-"), std::string::npos) << notice;
    EXPECT_EQ(second[4]["active"], false);
    EXPECT_EQ(second[7]["value"], money) << "the progress of the daily copy is back";

    int unreadable = 0;
    for(const auto& entry : std::filesystem::directory_iterator(data.path))
        unreadable += entry.path().filename().string().rfind("settings.db.unreadable-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(unreadable, 1) << "the damaged file is kept";
}

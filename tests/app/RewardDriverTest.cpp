// The rewarded ads as the headless driver plays them on the real executable (placeholder ads, from a fresh data
// folder through the title screen): each reward kind credits what it offers and lists it in the reward popup; a
// placeholder closed early or failing to load credits nothing; the free gift is taken once in 12 hours.

#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The title screen into the home, on a fresh folder.
const std::vector<std::string> intoHome = {"advance 0.5", "press ConfirmBtn", "press StartButton", "advance 0.5"};

struct RewardCase {
    const char* name;
    std::vector<std::string> open;   // from the home to the watch button, pressed last
    const char* key;                 // the saved key credited
    double credited;                 // its value after the reward
    const char* row;                 // the reward popup's first row
};

std::vector<json> Play(const std::vector<std::string>& steps, const std::string& mode, bool closeEarly,
                       const char* key)
{
    DataFolder data;
    std::vector<std::string> script = intoHome;
    script.push_back("ads " + mode);
    script.insert(script.end(), steps.begin(), steps.end());
    // The placeholder loads in 3 s, then counts 5 s down; closed at 2 s of the countdown it pays nothing.
    script.push_back("advance 3.2");
    script.push_back(closeEarly ? "advance 2" : "advance 5.2");
    script.push_back("press AdFakeCloseBtn");
    script.push_back("advance 0.5");
    script.push_back("find PopupAdvReward");
    script.push_back("tree RewardList");
    script.push_back(std::string("get ") + key);
    script.push_back("quit");
    return RunGame(data, script);
}

// A saved number, kept as text or as a number depending on its key; 0 when absent.
double SavedNumber(const json& answer)
{
    if(answer.value("absent", false))
        return 0.;
    const json& value = answer.at("value");
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

TEST(RewardDriver, EachRewardedAdCreditsItsRewardOnceAndAnEarlyCloseOrAFailedLoadNothing)
{
    const RewardCase cases[] = {
        {"free money", {"press MoneyPlusBtn", "advance 0.5", "press MoreMoneyAdBtn"}, "money", 250000., "x 250K $"},
        {"free energy", {"press EnergyPlusBtn", "advance 0.5", "press MoreEnergyAdBtn"}, "activecrystals", 10.1,
         "x 10.1"},
        {"watch point", {"press AdGiftsBtn", "advance 0.5", "press AdWatchPointBtn"}, "ad_watch_points", 1., "x 1"},
    };
    for(const RewardCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<json> paid = Play(c.open, "normal", false, c.key);
        ASSERT_GE(paid.size(), 4u);
        const json& popup = paid[paid.size() - 4];
        const json& rows = paid[paid.size() - 3];
        const json& credited = paid[paid.size() - 2];
        EXPECT_EQ(popup.value("active", false), true) << popup.dump();
        ASSERT_TRUE(rows["tree"].contains("children")) << rows.dump();
        EXPECT_EQ(rows["tree"]["children"].size(), 1u);
        EXPECT_NE(rows.dump().find(c.row), std::string::npos) << rows.dump();
        EXPECT_DOUBLE_EQ(SavedNumber(credited), c.credited) << credited.dump();

        for(auto [mode, early] : {std::pair{"normal", true}, std::pair{"loadMustFail", false}})
        {
            SCOPED_TRACE(mode);
            std::vector<json> unpaid = Play(c.open, mode, early, c.key);
            ASSERT_GE(unpaid.size(), 4u);
            EXPECT_EQ(unpaid[unpaid.size() - 4].value("active", true), false);
            const json& after = unpaid[unpaid.size() - 2];
            EXPECT_EQ(SavedNumber(after), 0.) << after.dump();
        }
    }
}

} // namespace

namespace {

TEST(RewardDriver, TheFreeGiftIsTakenThenLockedForTwelveHours)
{
    DataFolder data;
    std::vector<std::string> script = intoHome;
    for(const char* line : {"press GiftPopupBtn", "advance 0.5", "press FreeGiftBtn", "advance 0.5",
                            "find PopupAdvReward", "press RewardOkBtn", "press GiftPopupBtn", "advance 0.5",
                            "find FreeGiftBtn", "text FreeGiftCountdown", "press GiftPopupCloseBtn"})
        script.push_back(line);
    script.push_back("quit");
    std::vector<json> answers = RunGame(data, script);
    auto answerTo = [&](size_t line) { return answers.at(line); };
    const size_t first = intoHome.size();
    EXPECT_EQ(answerTo(first + 4).value("active", false), true) << "the free gift's reward popup";
    EXPECT_EQ(answerTo(first + 8).value("active", true), false) << "locked after taking it";
    EXPECT_NE(answerTo(first + 9).value("text", std::string()).find("11:59:5"), std::string::npos)
        << answerTo(first + 9).dump();

    // The player comes back the next day, twelve hours and a minute later: the gift is open again.
    std::vector<json> again = RunGame(data, {"advance 0.5", "press StartButton", "advance 0.5", "press GiftPopupBtn",
                                             "advance 1.5", "find FreeGiftBtn", "quit"},
                                      "2026-12-30T00:01:00Z");
    ASSERT_GE(again.size(), 6u);
    EXPECT_EQ(again[5].value("active", false), true) << "open again after 12 hours";
}

} // namespace

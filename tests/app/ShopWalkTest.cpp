// The core loop through the real executable's headless driver, from an empty data folder: tap and sell, hire two
// workers, buy worker 1 an item in its popup, buy two items for the home and see them in the room; three hours
// later the next run finds all of it again with the workers' offline earnings, buys a bonus mining level, answers
// the review request and resets the game; then, with nothing held, the bank's sell-all refuses, and once coins are
// mined and sold again the buy-previous-items option buys item 2 with item 3.

#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using nlohmann::json;

namespace {
// One driver command and what its answer must say.
struct Step {
    std::string command;
    std::function<void(const json&)> check = [](const json&) {};
};

auto Is(const char* field, json value)
{
    return [field, value](const json& answer) { EXPECT_EQ(answer.value(field, json()), value) << answer.dump(); };
}
auto Active(bool active) { return Is("active", active); }
// The saved owned-items list of a worker as its 52 flags.
auto Owns(std::vector<int> items)
{
    return [items](const json& answer) {
        // A worker that never bought anything has no saved list: it owns the starting item.
        if(answer.value("absent", false))
        {
            EXPECT_EQ(items, std::vector<int>{1});
            return;
        }
        json saved = json::parse(answer.value("value", std::string("{}")), nullptr, false);
        std::vector<bool> flags = saved.value("Items", std::vector<bool>{});
        ASSERT_EQ(flags.size(), 52u) << answer.dump();
        for(int item = 1; item <= 52; ++item)
            EXPECT_EQ(flags[item - 1], std::find(items.begin(), items.end(), item) != items.end()) << "item " << item;
    };
}
auto MoneyAtLeast(double least)
{
    return [least](const json& answer) { EXPECT_GE(std::stod(answer.value("value", std::string("0"))), least); };
}

void Play(const DataFolder& data, const std::vector<Step>& steps, const std::string& now = "2026-12-29T12:00:00Z")
{
    std::vector<std::string> script;
    for(const Step& step : steps)
        script.push_back(step.command);
    script.push_back("quit");
    std::vector<json> answers = RunGame(data, script, now);
    ASSERT_EQ(answers.size(), script.size()) << "every command answers once";
    for(size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(steps[i].command);
        EXPECT_TRUE(answers[i].value("ok", false)) << answers[i].dump();
        steps[i].check(answers[i]);
    }
    EXPECT_TRUE(answers.back().value("saved", false));
}
}

TEST(ShopWalk, HireBuyForAWorkerAndForTheHomeThenFindItAllAgain)
{
    DataFolder data;
    Play(data, {
        {"advance 0.2"},
        {"press StartButton"},
        {"advance 0.1"},
        {"tap 400"},
        {"press BankBtn"},
        {"advance 0.1"},
        {"press SellAllBtn"},
        {"get money", MoneyAtLeast(2 * 2500. + 12500. + 700.)},
        {"press BankPanelCloseBtn"},
        {"advance 0.1"},
        {"press WorkersBtn"},
        {"advance 0.1"},
        {"scene", Is("scene", "Workers")},
        {"find YouDontHaveWorkers", Active(true)},
        {"text Price", Is("text", "100$")},
        {"press HireNewWorkerBtn"},
        {"text Price", Is("text", "600$")},
        {"press HireNewWorkerBtn"},
        {"text TotalWorkers", Is("text", "Workers: 2")},
        {"find YouDontHaveWorkers", Active(false)},
        {"press Upgrade"},
        {"advance 0.1"},
        {"find PopupSelectUpgradeItem", Active(true)},
        {"press ItemRow_2"},
        {"find BuyBtn", Active(true)},
        {"press BuyBtn"},
        {"advance 0.1"},
        {"find PopupSelectUpgradeItem", Active(false)},
        {"get purchaseditemlist1", Owns({1, 2})},
        {"press WorkersPanelCloseBtn"},
        {"advance 0.1"},
        {"press ShopBtn"},
        {"advance 0.1"},
        {"scene", Is("scene", "Shop")},
        {"press ItemRow_2"},
        {"press BuyBtn"},
        {"advance 0.1"},
        {"scene", Is("scene", "Home")},
        {"find Item_2", Active(true)},
        {"press ShopBtn"},
        {"advance 0.1"},
        {"press ItemRow_3"},
        {"press BuyBtn"},
        {"advance 1.5"},
        {"find Item_3", Active(true)},
        {"text AvatarLevel", Is("text", "Level 3")},
    });
    Play(data, {
        {"advance 0.2"},
        {"press StartButton"},
        {"advance 0.1"},
        {"find OfflinePanel", Active(true)},
        {"press OfflineCollectBtn"},
        {"advance 0.1"},
        {"find OfflinePanel", Active(false)},
        {"find Item_2", Active(true)},
        {"find Item_3", Active(true)},
        {"get purchaseditemlist0", Owns({1, 2, 3})},
        {"get purchaseditemlist1", Owns({1, 2})},
        {"get purchaseditemlist2", Owns({1})},
        {"press WorkersBtn"},
        {"advance 0.1"},
        {"text TotalWorkers", Is("text", "Workers: 2")},
        {"text Price", Is("text", "3.6K$")},
        {"press WorkersPanelCloseBtn"},
        {"advance 0.1"},
        {"tap 300"},
        {"press BankBtn"},
        {"advance 0.1"},
        {"press SellAllBtn"},
        {"press BankPanelCloseBtn"},
        {"advance 0.1"},
        {"press BonusMiningBtn"},
        {"advance 0.1"},
        {"find BonusCryptaList", Active(true)},
        {"press UpgradeAvailBtn"},
        {"get bonusmininglevelList", [](const json& answer) {
             json saved = json::parse(answer.value("value", std::string("{}")), nullptr, false);
             EXPECT_EQ(saved["Items"][1], 1) << "Everex, the first row, one level up";
         }},
        {"press BonusMiningCloseBtn"},
        {"press ResetBtn"},
        {"advance 0.1"},
        {"find PopupResetGame", Active(true)},
        // The review request comes over the reset popup while it may still be asked; answered, never again.
        {"find ReviewPopup", Active(true)},
        {"press NotLikeBtn"},
        {"press ReviewCloseBtn"},
        {"advance 0.1"},
        {"find ReviewPopup", Active(false)},
        {"find PopupResetGame", Active(true)},
        {"get reviewstatus", Is("value", 0)},
        {"press ResetConfirmBtn"},
        {"advance 0.2"},
        {"scene", Is("scene", "Home")},
        {"find Item_2", Active(false)},
        {"find Item_1", Active(true)},
        {"get purchaseditemlist0", Owns({1})},
        {"get purchaseditemlist1", Owns({1})},
        {"get bonusmininglevelList", Is("absent", true)},
        {"get workerminingdatalist", [](const json& answer) {
             // No hired workers: the list is gone or empty (the save on leaving writes what the run holds).
             if(!answer.value("absent", false))
             {
                 EXPECT_EQ(answer.value("value", std::string()), "{\"Items\":[]}");
             }
         }},
        {"text AvatarLevel", Is("text", "Level 1")},
        // The reset took every held coin: the bank's sell-all button refuses until something is mined again.
        {"press BankBtn"},
        {"advance 0.1"},
        {"press SellAllBtn", Is("clicked", false)},
        {"press BankPanelCloseBtn"},
        {"advance 0.1"},
        {"tap 400"},
        {"press BankBtn"},
        {"advance 0.1"},
        {"press SellAllBtn", Is("clicked", true)},
        {"get money", MoneyAtLeast(2500. + 12500.)},
        {"press BankPanelCloseBtn"},
        {"advance 0.1"},
        // With buy-previous-items ticked, buying item 3 buys item 2 before it too.
        {"press ShopBtn"},
        {"advance 0.1"},
        {"find BuyPreviousItemTickle", Active(false)},
        {"press BuyPreviousItemsBtn"},
        {"find BuyPreviousItemTickle", Active(true)},
        {"get buypreviousitemsenabled", Is("value", 1)},
        {"press ItemRow_3"},
        {"press BuyBtn"},
        {"advance 1.5"},
        {"scene", Is("scene", "Home")},
        {"find Item_2", Active(true)},
        {"find Item_3", Active(true)},
        {"get purchaseditemlist0", Owns({1, 2, 3})},
    }, "2026-12-29T15:00:00Z");
}

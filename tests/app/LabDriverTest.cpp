// The lab and the upgrade shop played through the real executable's headless driver alone, across runs on one
// data folder: a saved game set up with `set` at home level 9 with energy and batteries, then the screens as a
// player walks them, a countdown finishing on screen in the next run, and what the saved keys hold then.

#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

using nlohmann::json;

namespace {
const std::string lab = "Canvas/Overlay/LabPanel/";
const std::string batteries = lab + "Tab1/Panel/Mask/BatteryListWrap/";
const std::string items = lab + "Tab2/Panel/Mask/InsertedItemListWrap/";
const std::string coolers = lab + "Tab3/Panel/CoolerList/Mask/CoolerListWrap/";
const std::string sets = lab + "Tab4/Panel/BatterySetList/Mask/BatterySetListWrap/";
const std::string upgrades = "Canvas/Overlay/UpgradePanel/Tab1/Panel/Mask/GameUpgradeList/";

std::string List(const std::string& element, int count, const std::string& rest)
{
    std::string list = "{\"Items\":[" + element;
    for(int i = 1; i < count; ++i)
        list += "," + rest;
    return list + "]}";
}

// A script whose answers are looked up by a label given to a line, not by counting lines.
class Script {
public:
    Script& Add(const std::string& line, const std::string& label = {})
    {
        if(!label.empty())
            labels[label] = lines.size();
        lines.push_back(line);
        return *this;
    }
    void Run(const DataFolder& data, const std::string& now)
    {
        answers = RunGame(data, lines, now);
        ASSERT_EQ(answers.size(), lines.size()) << "one answer per command";
        for(size_t i = 0; i < answers.size(); ++i)
            EXPECT_EQ(answers[i]["ok"], true) << lines[i] << ": " << answers[i].dump();
    }
    const json& operator[](const std::string& label) { return answers.at(labels.at(label)); }

private:
    std::vector<std::string> lines;
    std::map<std::string, size_t> labels;
    std::vector<json> answers;
};

std::string ItemsOwned(int highest)
{
    std::string list = "{\"Items\":[";
    for(int i = 1; i <= 52; ++i)
        list += std::string(i > 1 ? "," : "") + (i <= highest ? "true" : "false");
    return list + "]}";
}
}

TEST(LabDriver, TheLabAndTheUpgradeShopPlayedThroughTheDriverAlone)
{
    DataFolder data;
    Script first;
    first.Add("advance 0.2")
        .Add("press ConfirmBtn")
        .Add("set purchaseditemlist0 text " + ItemsOwned(9))
        .Add("set itemselectedbyworkerslist text {\"Items\":[9]}")
        .Add("set activecrystals text 2000")
        .Add("set batteryitemlist text {\"Items\":[12,0,1,0,0,0,0,0,0]}")
        .Add("press StartButton")
        .Add("advance 0.5")
        .Add("press LabBtn")
        .Add("advance 0.5")
        .Add("scene", "lab")
        // A battery upgrade starts: two of level 1 are left, the countdown runs on the game's clock.
        .Add("press " + batteries + "BatteryRow1/UpgradeAvailBtn")
        .Add("advance 1")
        .Add("text " + batteries + "BatteryRow1/UpgradeProcess/Clock/Countdown", "countdown")
        .Add("text " + batteries + "BatteryRow1/AmountBg/Amount", "left")
        // The level-3 battery goes into item 9, the home's highest: its first coin is mined five times over.
        .Add("press Tab2Btn")
        .Add("press " + items + "InsertedItem9/Bg/AddBatteryBtn")
        .Add("advance 0.5")
        .Add("find InsertBatteryPopup", "insertPopup")
        .Add("press Canvas/Overlay/InsertBatteryPopup/Mask/InsertBatteryListWrap/InsertBattery3/SelectBtn")
        .Add("advance 0.5")
        .Add("image " + items + "InsertedItem9/Bg/Slot", "slot")
        .Add("text " + items + "InsertedItem9/Bg/MiningList/MiningCoin/Bonus", "bonus")
        .Add("press " + items + "InsertedItem9/Bg/RemoveBatteryBtn")
        .Add("advance 1")
        .Add("find " + items + "InsertedItem9/Bg/RemoveProcess", "removal")
        // Cooler 1 costs a level-1 battery and 5 Bitcoin. The held coin amounts live in the running game and are
        // saved by it, so `set` cannot give Bitcoin (the raises themselves are walked in tests/lab): without it the
        // card says what is missing and the pay button opens the shortage notice.
        .Add("press Tab3Btn")
        .Add("text " + coolers + "Cooler1/UpgradeAmount", "coolerAmount")
        .Add("text " + coolers + "Cooler1/NotEnoughMessage", "coolerMissing")
        .Add("press " + coolers + "Cooler1/UpgradeBtn")
        .Add("advance 0.5")
        .Add("press RealPriceBtn")
        .Add("advance 0.5")
        .Add("find NotEnoughResourcesPopup", "shortage")
        .Add("press NotEnoughResourcesOkBtn")
        .Add("press UpgradeCoolerCloseBtn")
        // A battery set for 990 of the 2000 crystals.
        .Add("press Tab4Btn")
        .Add("press " + sets + "BatterySet1/BuyAvailBtn")
        .Add("advance 0.5")
        .Add("find SetBuyResultPopup", "result")
        .Add("press SetBuyResultOkBtn")
        .Add("advance 0.5")
        .Add("get activecrystals", "crystalsAfterSet")
        // The upgrade shop: starting money for one crystal.
        .Add("press LabPanelCloseBtn")
        .Add("advance 0.5")
        .Add("press UpgradeBtn")
        .Add("advance 0.5")
        .Add("scene", "upgrade")
        .Add("press " + upgrades + "GameUpgrade1/UpgradeBtn")
        .Add("advance 0.5")
        .Add("text " + upgrades + "GameUpgrade1/Level", "upgradeLevel")
        .Add("get activecrystals", "crystalsAfterUpgrade")
        .Add("quit");
    first.Run(data, "2026-12-29T12:00:00Z");
    EXPECT_EQ(first["lab"]["scene"], "Lab");
    EXPECT_EQ(first["countdown"]["text"].get<std::string>().substr(0, 7), "07:59:5");
    EXPECT_EQ(first["left"]["text"], "Total: 2");
    EXPECT_EQ(first["insertPopup"]["active"], true);
    EXPECT_EQ(first["slot"]["image"], "Images/batteries_3");
    EXPECT_EQ(first["bonus"]["text"], "x5");
    EXPECT_EQ(first["removal"]["active"], true);
    EXPECT_EQ(first["coolerAmount"]["text"], "0% >>> 25%");
    EXPECT_EQ(first["coolerMissing"]["text"], "Not enough Bitcoin");
    EXPECT_EQ(first["shortage"]["active"], true);
    EXPECT_EQ(first["result"]["active"], true);
    EXPECT_EQ(first["crystalsAfterSet"]["value"], "1010");
    EXPECT_EQ(first["upgrade"]["scene"], "Upgrade");
    EXPECT_EQ(first["upgradeLevel"]["text"], "Level 2");
    EXPECT_EQ(first["crystalsAfterUpgrade"]["value"], "1009");

    // Eight hours later, less a few seconds: the countdown finishes on screen and the level-2 battery appears.
    Script second;
    second.Add("advance 0.2")
        .Add("press StartButton")
        .Add("advance 0.5")
        .Add("press LabBtn")
        .Add("advance 0.5")
        .Add("find " + batteries + "BatteryRow2", "before")
        .Add("advance 6")
        .Add("find " + batteries + "BatteryRow2", "after")
        .Add("get batteryupgradelist", "upgrades")
        .Add("get coolerupgradelevellist", "coolers")
        .Add("get gameupgradelevellist", "gameUpgrades")
        .Add("get inserteditemlist", "inserted")
        .Add("get itemremovelist", "removals")
        .Add("get activecrystals", "crystals")
        // Set 2 costs 350000: refused with its popup.
        .Add("press Tab4Btn")
        .Add("press " + sets + "BatterySet2/BuyNotAvailBtn")
        .Add("advance 0.5")
        .Add("find NotEnoughCrystalsPopup", "refused")
        .Add("quit");
    second.Run(data, "2026-12-29T19:59:58Z");
    EXPECT_EQ(second["before"]["found"], false);
    EXPECT_EQ(second["after"]["found"], true);
    EXPECT_EQ(second["upgrades"]["value"], List("\"\"", 9, "\"\""));
    EXPECT_EQ(second["coolers"]["absent"], true) << "no cooler was raised";
    EXPECT_EQ(second["gameUpgrades"]["value"], "{\"Items\":[2,1,1,1,1,1,1,1,1]}");
    const std::string inserted = second["inserted"]["value"];
    EXPECT_NE(inserted.find("0,0,0,0,0,0,0,0,3,0"), std::string::npos) << inserted;
    const std::string removals = second["removals"]["value"];
    EXPECT_NE(removals.find("12/29/2026 20:00:"), std::string::npos) << "the removal's end, eight hours on: " << removals;
    EXPECT_EQ(second["crystals"]["value"], "1009");
    EXPECT_EQ(second["refused"]["active"], true);
}

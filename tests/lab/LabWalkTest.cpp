// The lab as a player meets it: from the title screen into the home and on to the lab, through its tabs: battery
// upgrades with their countdowns, a battery inserted into the home's highest item and taken out again, coolers
// raised, the popups that refuse, and what a relaunch finds saved.

#include "tests/lab/LabWalk.h"

using namespace std::chrono;

TEST_F(LabWalk, FromAClosedLabToBatteriesUpgradedInsertedAndTakenOut)
{
    StartRun(firstStart);
    // A fresh home is level 1: the lab is closed and says so, closing without a sound of its own.
    ASSERT_TRUE(Press("LabBtn"));
    EXPECT_TRUE(Shown("LabClosedPopup"));
    ASSERT_TRUE(Press("LabClosedOkBtn"));
    EXPECT_FALSE(Shown("LabClosedPopup"));
    EXPECT_EQ(engine->ActiveSceneName(), "Home");

    // Setup, the one step that is not the player's own: reaching home level 9 by mining and selling takes hours,
    // and the shop's screens are not part of this walk, so the player is given the money of items 2 to 9 and
    // buys them through the shop's purchase rule; batteries come as a reward or a battery set would bring them.
    for(int item = 2; item <= 9; ++item)
    {
        Keeper().UpdatePlayerMoneyBy(ItemData::GetItem(item)->GetPrice());
        ItemPurchase::BuyItem(0, item);
    }
    Frames(2);
    ASSERT_EQ(Keeper().GetWorkerLevel(0), 9);
    Keeper().UpdateBatteryList(1, 15);
    Keeper().UpdateBatteryList(3, 1);

    engine->LoadScene(SceneNames::home);
    Frames(3);
    ASSERT_TRUE(Press("LabBtn"));
    Frames(2);
    ASSERT_EQ(engine->ActiveSceneName(), "Lab");
    EXPECT_TRUE(TabOpen(1)) << "the battery list opens first";
    EXPECT_FALSE(TabOpen(2));

    // The battery list: level 1 can be upgraded, level 3 cannot (one battery), no other level is listed.
    ASSERT_NE(BatteryRow(1), nullptr);
    ASSERT_NE(BatteryRow(3), nullptr);
    EXPECT_EQ(BatteryRow(2), nullptr);
    EXPECT_EQ(TextOf(BatteryRow(1)->FindChild("AmountBg/Amount")), "Total: 15");
    EXPECT_EQ(TextOf(BatteryRow(1)->FindChild("Paragraph/Level")), "Battery level 1");
    EXPECT_EQ(PictureOf(BatteryRow(3)->FindChild("Icon")), "Images/batteries_3");
    EXPECT_EQ(UpgradePart(BatteryRow(1)), "UpgradeAvailBtn");
    EXPECT_EQ(UpgradePart(BatteryRow(3)), "UpgradeNotAvailBtn");

    // Fewer than ten: the popup says why, with the refusal sound.
    ASSERT_TRUE(Press(BatteryRow(3)->FindChild("UpgradeNotAvailBtn")));
    EXPECT_TRUE(Shown("LessThenTenPopup"));
    EXPECT_EQ(LastSound(), "Audio/btn_click_failure");
    ASSERT_TRUE(Press("LessThenTenOkBtn"));
    EXPECT_FALSE(Shown("LessThenTenPopup"));

    // A double press upgrades once: ten batteries, one running upgrade.
    ASSERT_TRUE(Press(BatteryRow(1)->FindChild("UpgradeAvailBtn"), 2));
    Frames(1);
    EXPECT_EQ(Keeper().GetBatteryAmount(1), 5);
    EXPECT_EQ(TextOf(BatteryRow(1)->FindChild("AmountBg/Amount")), "Total: 5");
    ASSERT_EQ(UpgradePart(BatteryRow(1)), "UpgradeProcess");
    GameObject* countdown = BatteryRow(1)->FindChild("UpgradeProcess/Clock/Countdown");
    // A frame of the game has passed since the start, and the fraction of a second is dropped.
    EXPECT_EQ(TextOf(countdown), "07:59:59");
    EXPECT_TRUE(BatteryRow(1)->FindChild("UpgradeProcess/InstantBtn")->ActiveSelf())
        << "the ad speed-up is offered while the upgrade runs";
    Wait(3 * 3600 + 60 * 4 + 51);
    EXPECT_EQ(TextOf(BatteryRow(1)->FindChild("UpgradeProcess/Clock/Countdown")), "04:55:08");
    EXPECT_EQ(TextOf(BatteryRow(1)->FindChild("UpgradeProcess/Clock/Countdown")),
              TimeLeftTo(BatteryStock::GetUpgradeEndTime(1)));

    // The countdown reaches its end on screen: the upgrade completes without leaving the list.
    Wait(eightHours - (3 * 3600 + 60 * 4 + 51));
    ASSERT_NE(BatteryRow(2), nullptr) << "the new level-2 battery";
    EXPECT_EQ(TextOf(BatteryRow(2)->FindChild("AmountBg/Amount")), "Total: 1");
    EXPECT_EQ(UpgradePart(BatteryRow(1)), "UpgradeNotAvailBtn");
    EXPECT_EQ(Keeper().UpgradeBatteryEndTime(1), "");

    // The home's items: one row per owned item, each with an empty slot and the insert button.
    ASSERT_TRUE(Press("Tab2Btn"));
    EXPECT_TRUE(TabOpen(2));
    EXPECT_FALSE(TabOpen(1));
    for(int item = 1; item <= 9; ++item)
    {
        ASSERT_NE(ItemRow(item), nullptr) << item;
        EXPECT_EQ(SlotPart(ItemRow(item)), "AddBatteryBtn") << item;
        EXPECT_EQ(PictureOf(ItemRow(item)->FindChild("Bg/Slot")), "Images/battery_slot");
    }
    EXPECT_EQ(ItemRow(10), nullptr);

    // The insert popup for item 9 lists the levels in stock with the multipliers each would give its coins.
    const Item& item9 = *ItemData::GetItem(9);
    const int firstCoin = item9.GetMiningCoins().front().first;
    const double tapBefore = CryptaData::GetCoinData(firstCoin).GetPlayerMining();
    ASSERT_TRUE(Press(ItemRow(9)->FindChild("Bg/AddBatteryBtn")));
    ASSERT_TRUE(Shown("InsertBatteryPopup"));
    ASSERT_NE(InsertRow(1), nullptr);
    ASSERT_NE(InsertRow(2), nullptr);
    ASSERT_NE(InsertRow(3), nullptr);
    GameObject* lines = InsertRow(3)->FindChild("IncreaseCoinList");
    ASSERT_EQ(lines->ChildCount(), 3u) << "level 3 multiplies the first three coins";
    const char* expected[] = {"x5", "x3", "x2"};
    for(size_t i = 0; i < 3; ++i)
        EXPECT_EQ(TextOf(lines->GetChildren()[i]->FindChild("Amount")), expected[i]);
    EXPECT_EQ(TextOf(InsertRow(3)->FindChild("HaveText")), "You have: 1");

    // Inserting (pressed twice) takes one battery, closes the popup and the row shows the battery at work.
    ASSERT_TRUE(Press(InsertRow(3)->FindChild("SelectBtn"), 2));
    Frames(1);
    EXPECT_FALSE(Shown("InsertBatteryPopup"));
    EXPECT_EQ(Keeper().GetBatteryAmount(3), 0);
    EXPECT_EQ(Keeper().GetInsertedItemList()[8], 3);
    ASSERT_NE(ItemRow(9), nullptr);
    EXPECT_EQ(PictureOf(ItemRow(9)->FindChild("Bg/Slot")), "Images/batteries_3");
    EXPECT_EQ(SlotPart(ItemRow(9)), "RemoveBatteryBtn");
    EXPECT_EQ(TextOf(ItemRow(9)->FindChild("Bg/MiningList")->GetChildren()[0]->FindChild("Bonus")), "x5");
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(firstCoin).GetPlayerMining(), tapBefore * 5);

    // The removal runs eight hours; the battery works until it ends, then returns to the stock.
    ASSERT_TRUE(Press(ItemRow(9)->FindChild("Bg/RemoveBatteryBtn"), 2));
    Frames(1);
    ASSERT_EQ(SlotPart(ItemRow(9)), "RemoveProcess");
    EXPECT_EQ(TextOf(ItemRow(9)->FindChild("Bg/RemoveProcess/Clock/CountdownRemoveBattery")), "07:59:59");
    Wait(3600);
    EXPECT_EQ(TextOf(ItemRow(9)->FindChild("Bg/RemoveProcess/Clock/CountdownRemoveBattery")), "06:59:59");
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(firstCoin).GetPlayerMining(), tapBefore * 5);
    Wait(eightHours - 3600);
    EXPECT_EQ(SlotPart(ItemRow(9)), "AddBatteryBtn");
    EXPECT_EQ(Keeper().GetBatteryAmount(3), 1);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(firstCoin).GetPlayerMining(), tapBefore);

    // Start another upgrade and a removal, quit and relaunch: the saved keys hold what the screens did.
    ASSERT_TRUE(Press(ItemRow(9)->FindChild("Bg/AddBatteryBtn")));
    ASSERT_TRUE(Press(InsertRow(3)->FindChild("SelectBtn")));
    ASSERT_TRUE(Press(ItemRow(9)->FindChild("Bg/RemoveBatteryBtn")));
    const DateTime removalStart = engine->GetClock().UtcNow();
    EndRun();

    StartRun(removalStart + 3600s);
    EXPECT_EQ(Keeper().GetBatteryList(), (std::vector<int>{5, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Keeper().GetInsertedItemList()[8], 3);
    EXPECT_TRUE(BatteryStock::IsRemoveRunning(9));
    ASSERT_TRUE(Press("LabBtn"));
    Frames(2);
    ASSERT_TRUE(Press("Tab2Btn"));
    EXPECT_EQ(TextOf(ItemRow(9)->FindChild("Bg/RemoveProcess/Clock/CountdownRemoveBattery")),
              TimeLeftTo(BatteryStock::GetRemoveEndTime(9)));
    EXPECT_EQ(TextOf(ItemRow(9)->FindChild("Bg/RemoveProcess/Clock/CountdownRemoveBattery")).substr(0, 3), "06:");
    // The close button goes home.
    ASSERT_TRUE(Press("LabPanelCloseBtn"));
    Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Home");
}

TEST_F(LabWalk, AnEmptyStockShowsItsNoticeAndTheNoBatteryPopup)
{
    StartRun(firstStart);
    BuyItemsUpToNineAndOpenTheLab();
    EXPECT_TRUE(Shown("NoBatteriesToUpgrade"));
    EXPECT_EQ(Object("BatteryListWrap")->ChildCount(), 0u);
    ASSERT_TRUE(Press("Tab2Btn"));
    ASSERT_EQ(SlotPart(ItemRow(1)), "NoBatteryAvailBtn");
    ASSERT_TRUE(Press(ItemRow(1)->FindChild("Bg/NoBatteryAvailBtn")));
    EXPECT_TRUE(Shown("NoBatteryAvailPopup"));
    EXPECT_EQ(LastSound(), "Audio/btn_click_failure");
}

TEST(LabCountdown, ShowsHoursMinutesAndSecondsWithTwoDigitsEach)
{
    struct Case {
        int seconds;
        const char* shown;
    };
    const Case cases[] = {{25509, "07:05:09"}, {28800, "08:00:00"}, {59, "00:00:59"}, {0, "00:00:00"},
                          {-5, "00:00:00"}, {360000, "100:00:00"}};
    for(const Case& c : cases)
        EXPECT_EQ(CountdownController::FormatTimeLeft(c.seconds), c.shown) << c.seconds;
}

TEST_F(LabWalk, CoolersAreRaisedFromTheirCardsAndTheirLevelsSurviveARelaunch)
{
    StartRun(firstStart);
    BuyItemsUpToNineAndOpenTheLab();
    ASSERT_TRUE(Press("Tab3Btn"));
    ASSERT_TRUE(TabOpen(3));
    ASSERT_NE(CoolerCard(9), nullptr);
    GameObject* tap = CoolerCard(1);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(PictureOf(tap->FindChild("Icon")), "Images/power_station_1");
    EXPECT_EQ(TextOf(tap->FindChild("Level")), "Level 1");
    EXPECT_EQ(TextOf(tap->FindChild("UpgradeAmount")), "0% >>> 25%");
    EXPECT_EQ(TextOf(tap->FindChild("NotEnoughMessage")), "Not enough batteries\r\nNot enough Bitcoin");
    EXPECT_EQ(TextOf(CoolerCard(5)->FindChild("UpgradeAmount")), "3 times cheaper");

    // Without the price, the popup shows it in red and its button opens the shortage notice.
    ASSERT_TRUE(Press(tap->FindChild("UpgradeBtn")));
    ASSERT_TRUE(Shown("UpgradeCoolerPopup"));
    EXPECT_TRUE(Shown("PriceDiscountBg")) << "the discount for a video is offered beside the full price";
    GameObject* section = Object("RealPriceSection");
    ASSERT_EQ(section->ChildCount(), 2u);
    EXPECT_EQ(TextOf(section->GetChildren()[0]->FindChild("Amount")), "x 1");
    EXPECT_EQ(TextOf(section->GetChildren()[1]->FindChild("Amount")), "x 5");
    EXPECT_EQ(section->GetChildren()[1]->FindChild("Amount")->GetComponent<Text>()->color.r, 1.f);
    EXPECT_EQ(PictureOf(Object("RealPriceBtn")), "Images/payprice_grey");
    ASSERT_TRUE(Press("RealPriceBtn"));
    EXPECT_TRUE(Shown("NotEnoughResourcesPopup"));
    EXPECT_EQ(LastSound(), "Audio/btn_click_failure");
    ASSERT_TRUE(Press("NotEnoughResourcesOkBtn"));
    ASSERT_TRUE(Press("UpgradeCoolerCloseBtn"));
    EXPECT_FALSE(Shown("UpgradeCoolerPopup"));

    // Setup: Bitcoin comes from mining with the higher items, and batteries from sets or rewards; the player is
    // given what two raises cost.
    Keeper().UpdateBatteryList(1, 3);
    Keeper().UpdateBatteryList(2, 1);
    CryptaData::UpdateBitcoinAmount(100.);
    ASSERT_TRUE(Press("Tab1Btn"));
    ASSERT_TRUE(Press("Tab3Btn"));
    EXPECT_EQ(TextOf(CoolerCard(1)->FindChild("NotEnoughMessage")), "");

    // Raising cooler 1 twice in a row (the pay button pressed twice) pays once.
    const double tapBefore = CryptaData::GetCoinData(2).GetPlayerMining();
    ASSERT_TRUE(Press(CoolerCard(1)->FindChild("UpgradeBtn")));
    EXPECT_EQ(PictureOf(Object("RealPriceBtn")), "Images/payprice_green");
    ASSERT_TRUE(Press(Object("RealPriceBtn"), 2));
    Frames(1);
    EXPECT_FALSE(Shown("UpgradeCoolerPopup"));
    EXPECT_EQ(Keeper().GetBatteryAmount(1), 2);
    EXPECT_DOUBLE_EQ(CryptaData::GetBitcoinAmount(), 95.);
    EXPECT_EQ(Keeper().GetCoolerUpgradeLevelList()[0], 2);
    EXPECT_EQ(TextOf(CoolerCard(1)->FindChild("Level")), "Level 2");
    EXPECT_EQ(TextOf(CoolerCard(1)->FindChild("UpgradeAmount")), "25% >>> 50%");
    EXPECT_GT(CryptaData::GetCoinData(2).GetPlayerMining(), tapBefore);

    // Cooler 2 (selling prices): its price is a level-2 battery and Bitcoin.
    const CoolerUpgradeOffer offer = CoolerUpgrade::MakeOffer(2);
    ASSERT_TRUE(Press(CoolerCard(2)->FindChild("UpgradeBtn")));
    ASSERT_TRUE(Press("RealPriceBtn"));
    Frames(1);
    EXPECT_EQ(Keeper().GetBatteryAmount(2), 1 - offer.priceInBatteries);
    EXPECT_DOUBLE_EQ(CryptaData::GetBitcoinAmount(), 95. - offer.priceInBitcoin);
    EXPECT_EQ(TextOf(CoolerCard(2)->FindChild("Level")), "Level 2");

    EndRun();
    StartRun(firstStart + 1h);
    EXPECT_EQ(Keeper().GetCoolerUpgradeLevelList(), (std::vector<int>{2, 2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Keeper().GetBatteryList()[0], 2);
    EXPECT_DOUBLE_EQ(CryptaData::GetBitcoinAmount(), 95. - offer.priceInBitcoin);
}

TEST_F(LabWalk, ACoolerAtItsHighestLevelOnlyRefuses)
{
    StartRun(firstStart);
    // Setup: eighty raises are beyond a walk; the saved level is what a player who made them has.
    Keeper().SetCoolerUpgradeLevel(4, 80);
    CoolerData::UpdateCoolerUpgradeListLevel();
    BuyItemsUpToNineAndOpenTheLab();
    ASSERT_TRUE(Press("Tab3Btn"));
    GameObject* card = CoolerCard(4);
    EXPECT_EQ(TextOf(card->FindChild("UpgradeAmount")), "max level is reached");
    EXPECT_EQ(TextOf(card->FindChild("UpgradeBtn/UpgradeBtnText")), "MAX");
    EXPECT_EQ(TextOf(card->FindChild("NotEnoughMessage")), "");
    ASSERT_TRUE(Press(card->FindChild("UpgradeBtn")));
    EXPECT_FALSE(Shown("UpgradeCoolerPopup"));
    EXPECT_EQ(LastSound(), "Audio/btn_click_failure");
}

TEST_F(LabWalk, ABatterySetIsBoughtWithActiveCrystalsAndShowsWhatItBrought)
{
    StartRun(firstStart);
    // Setup: active crystals come from a game reset, whose screen is not part of this walk; the player is given
    // what set 1 costs and one short of it again.
    Keeper().UpdatePlayerActiveCrystalsBy(990 + 989);
    BuyItemsUpToNineAndOpenTheLab();
    ASSERT_TRUE(Press("Tab4Btn"));
    ASSERT_TRUE(TabOpen(4));
    GameObject* list = Object("BatterySetListWrap");
    ASSERT_EQ(list->ChildCount(), 7u);
    GameObject* first = list->GetChildren()[0];
    EXPECT_EQ(TextOf(first->FindChild("Id")), "Battery set 1");
    EXPECT_EQ(TextOf(first->FindChild("Price/Amount")), "990");
    EXPECT_EQ(TextOf(first->FindChild("RandomDesc")), "5 random batteries, levels 1-3");
    EXPECT_EQ(TextOf(list->GetChildren()[5]->FindChild("RandomDesc")), "8 random batteries, levels 1-7");
    EXPECT_TRUE(first->FindChild("BuyAvailBtn")->ActiveSelf());
    EXPECT_TRUE(list->GetChildren()[1]->FindChild("BuyNotAvailBtn")->ActiveSelf());

    // A double press buys one set: five batteries of levels 1 to 3 for 990 crystals.
    ASSERT_TRUE(Press(first->FindChild("BuyAvailBtn"), 2));
    ASSERT_TRUE(Shown("SetBuyResultPopup"));
    EXPECT_EQ(TextOf(Object("SetHeader")), "Battery set 1");
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerActiveCrystals(), 989.);
    EXPECT_EQ(TextOf(Object("CrystalAmount")), "989");
    int shown = 0;
    for(GameObject* line : Object("BatteryPackList")->GetChildren())
    {
        const std::string picture = PictureOf(line->FindChild("Icon"));
        const int level = picture.back() - '0';
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 3);
        const int count = std::stoi(TextOf(line->FindChild("Total")).substr(2));
        EXPECT_EQ(Keeper().GetBatteryAmount(level), count);
        shown += count;
    }
    EXPECT_EQ(shown, 5);
    const std::vector<int> stock = Keeper().GetBatteryList();

    // Closing redraws the list with the new balance: 989 is one short.
    ASSERT_TRUE(Press("SetBuyResultOkBtn"));
    EXPECT_FALSE(Shown("SetBuyResultPopup"));
    Frames(1);
    first = Object("BatterySetListWrap")->GetChildren()[0];
    ASSERT_TRUE(first->FindChild("BuyNotAvailBtn")->ActiveSelf());
    ASSERT_TRUE(Press(first->FindChild("BuyNotAvailBtn")));
    EXPECT_TRUE(Shown("NotEnoughCrystalsPopup"));
    EXPECT_EQ(LastSound(), "Audio/btn_click_failure");
    ASSERT_TRUE(Press("NotEnoughCrystalsOkBtn"));

    // The batteries are in the battery list, and saved.
    ASSERT_TRUE(Press("Tab1Btn"));
    for(int level = 1; level <= 3; ++level)
        EXPECT_EQ(BatteryRow(level) != nullptr, stock[level - 1] > 0) << level;
    EndRun();
    StartRun(firstStart + 1h);
    EXPECT_EQ(Keeper().GetBatteryList(), stock);
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerActiveCrystals(), 989.);
}

TEST_F(LabWalk, ACountdownWithTheClockSetBackNeverShowsANegativeOrAbsurdTime)
{
    StartRun(firstStart);
    BuyItemsUpToNineAndOpenTheLab();
    // Setup: batteries as a set or a reward brings them.
    Keeper().UpdateBatteryList(2, 10);
    Keeper().UpdateBatteryList(9, 25);
    ASSERT_TRUE(Press("Tab2Btn"));
    ASSERT_TRUE(Press("Tab1Btn"));
    ASSERT_NE(BatteryRow(9), nullptr);
    EXPECT_EQ(UpgradePart(BatteryRow(9)), "none") << "level 9 has no upgrade";
    ASSERT_TRUE(Press(BatteryRow(2)->FindChild("UpgradeAvailBtn")));
    Frames(1);
    ManualClock& clock = *engine->GetManualClock();
    // The device clock goes back two days: the countdown shows at most the eight hours an upgrade takes.
    clock.SetUtcNow(clock.UtcNow() - 48h);
    Frames(2);
    EXPECT_EQ(TextOf(BatteryRow(2)->FindChild("UpgradeProcess/Clock/Countdown")), "08:00:00");
    // And forward past the end: the upgrade completes on screen, no time below zero is ever shown.
    clock.SetUtcNow(clock.UtcNow() + 72h);
    Frames(2);
    EXPECT_EQ(BatteryRow(2), nullptr) << "no level-2 battery is left and none is upgrading";
    ASSERT_NE(BatteryRow(3), nullptr);
    EXPECT_EQ(Keeper().GetBatteryAmount(3), 1);
}

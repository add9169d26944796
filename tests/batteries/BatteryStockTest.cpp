// The battery stock rules: timed upgrades, insertion, timed removal, lazy completion and the ad speed-ups.

#include "batteries/BatteryStock.h"
#include "state/DateTimeText.h"
#include "tests/upgrades/GameFixture.h"

#include <chrono>
#include <string>

using namespace crypta;

namespace {
// Runs the battery timers on a clock that the tests move by hand, so eight hours pass at once and
// boundaries are hit to the second. Starting an upgrade or a removal stores an end time in the
// keeper; time passing alone changes nothing, and a later check of the list moves the batteries.
// The tests therefore follow one pattern: set the stock, start the timer, advance, check the list,
// then read the keeper. The ad speed-ups and the end of a countdown act on the same stored end
// times without waiting for that check.
constexpr int kEightHours = 28800;
}

// Adds the catalogues to the base game, since insertion is checked through the items and coins
// they hold.
class BatteryStockTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        BuildCatalogues();
    }

    int Stock(int level) { return keeper->GetBatteryAmount(level); }
};

TEST_F(BatteryStockTest, TenBatteriesBecomeOneOfTheNextLevelAfterEightHoursWhenTheListIsDrawn)
{
    SetBatteries(3, 10);
    ASSERT_TRUE(BatteryStock::UpgradeBattery(3));
    EXPECT_EQ(Stock(3), 0);
    EXPECT_TRUE(BatteryStock::IsUpgradeRunning(3));
    // The clock has not moved since the start, so the full time is left. The end time is an
    // optional value, and dereferencing it is valid only while an upgrade runs.
    EXPECT_EQ(BatteryStock::GetRemainingSeconds(*BatteryStock::GetUpgradeEndTime(3)), kEightHours);
    // The row stays listed while its upgrade runs, although the count is 0.
    EXPECT_EQ(BatteryStock::GetListedLevels(), std::vector<int>{3});

    Advance(kEightHours - 1);
    EXPECT_EQ(BatteryStock::CheckUpgradeList(), 0);
    EXPECT_EQ(Stock(4), 0);

    // Due now, but nothing completes until the list is drawn.
    Advance(1);
    EXPECT_EQ(Stock(4), 0);
    EXPECT_EQ(BatteryStock::CheckUpgradeList(), 1);
    EXPECT_EQ(Stock(4), 1);
    EXPECT_FALSE(BatteryStock::IsUpgradeRunning(3));
    EXPECT_EQ(BatteryStock::GetListedLevels(), std::vector<int>{4});
    // A completed upgrade has cleared its timer, so a second check pays nothing again.
    EXPECT_EQ(BatteryStock::CheckUpgradeList(), 0);
}

TEST_F(BatteryStockTest, AnUpgradeIsOfferedOnlyForTenBatteriesOfLevelsOneToEightWithNoneRunning)
{
    struct Case {
        int level;
        int count;
        bool running;
        bool offered;
    };
    // Each refusal has one cause: nine batteries are one too few, level 9 has no next level, level
    // 5 is busy despite its 30 batteries, and level 0 is below the range.
    const Case cases[] = {
        {1, 10, false, true}, {8, 10, false, true}, {3, 9, false, false},
        {9, 25, false, false}, {5, 30, true, false}, {0, 10, false, false},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.count) + " batteries");
        // Level 0 is only asked about; no stock is set for it.
        if(c.level >= 1)
            SetBatteries(c.level, c.count);
        // Written for every case, so the empty text also clears the timer left by the case with a
        // running upgrade.
        keeper->UpdateUpgradeList(5, c.running ? DateTimeText::Format(Now() + std::chrono::hours(1)) : "");
        EXPECT_EQ(BatteryStock::CanUpgrade(c.level), c.offered);
    }

    LogCapture log;
    SetBatteries(9, 25);
    EXPECT_FALSE(BatteryStock::UpgradeBattery(9));
    SetBatteries(3, 9);
    EXPECT_FALSE(BatteryStock::UpgradeBattery(3));
    EXPECT_EQ(Stock(9), 25);
    EXPECT_EQ(Stock(3), 9);
    // A refused upgrade leaves no end time behind, just as it leaves the stock as it was.
    EXPECT_EQ(keeper->UpgradeBatteryEndTime(9), "");
}

TEST_F(BatteryStockTest, SeveralDueUpgradesCompleteTogether)
{
    SetBatteries(1, 20);
    SetBatteries(2, 10);
    ASSERT_TRUE(BatteryStock::UpgradeBattery(1));
    ASSERT_TRUE(BatteryStock::UpgradeBattery(2));
    Advance(3 * kEightHours);   // the game was closed meanwhile
    // Level 1 keeps 10 of its 20. Level 2 spent its 10 and gets 1 from level 1, and level 3 gets 1
    // from level 2. Three periods have passed, yet each timer pays once.
    EXPECT_EQ(BatteryStock::CheckUpgradeList(), 2);
    EXPECT_EQ(Stock(1), 10);
    EXPECT_EQ(Stock(2), 1);
    EXPECT_EQ(Stock(3), 1);
}

TEST_F(BatteryStockTest, InsertionTakesOneBatteryAndMultipliesTheHomesCoins)
{
    SetBatteries(2, 1);
    EXPECT_TRUE(BatteryStock::HasAnyBattery());
    EXPECT_EQ(BatteryStock::GetInsertableLevels(), std::vector<int>{2});
    int listRedraws = 0;
    BatteryStock::onInsertedItemListChanged().AddLastingListener([&] { ++listRedraws; });

    ASSERT_TRUE(BatteryStock::InsertBatteryInItem(2, 1));
    EXPECT_EQ(Stock(2), 0);
    EXPECT_FALSE(BatteryStock::HasAnyBattery());
    // The list is indexed by item number minus one and holds the battery's level, with 0 for none.
    EXPECT_EQ(keeper->GetInsertedItemList()[0], 2);
    EXPECT_EQ(ItemData::GetItem(1)->GetInsertedBatteryLevel(), 2);
    // Item 1 counts towards coin 2: its mining of 1.3 becomes 3.9 with a level 2 battery.
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3 * 3);
    EXPECT_EQ(listRedraws, 1);

    // Nothing from an empty stock, and never two batteries in one item.
    LogCapture log;
    // Item 2 is free, so this refusal comes from the stock, whose only level 2 battery is already
    // in item 1.
    EXPECT_FALSE(BatteryStock::InsertBatteryInItem(2, 2));
    SetBatteries(4, 1);
    EXPECT_FALSE(BatteryStock::InsertBatteryInItem(4, 1));
    EXPECT_EQ(Stock(4), 1);
    EXPECT_EQ(keeper->GetInsertedItemList()[0], 2);
}

TEST_F(BatteryStockTest, ARemovalReturnsTheBatteryWhenTheListIsDrawnAfterEightHours)
{
    SetBatteries(2, 1);
    ASSERT_TRUE(BatteryStock::InsertBatteryInItem(2, 1));
    // This starts the timed removal, and its argument is the item's number, not a battery level.
    ASSERT_TRUE(BatteryStock::StartBatteryUpgradeProcess(1));
    EXPECT_TRUE(BatteryStock::IsRemoveRunning(1));
    // A second removal cannot start, and an item without a battery has nothing to remove.
    LogCapture log;
    EXPECT_FALSE(BatteryStock::StartBatteryUpgradeProcess(1));
    EXPECT_FALSE(BatteryStock::StartBatteryUpgradeProcess(2));

    // The battery works until the removal completes.
    Advance(kEightHours - 1);
    EXPECT_EQ(BatteryStock::UpdateRemoveList(), 0);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3 * 3);

    // It ended while the game was closed: the battery comes back as the list is opened.
    Advance(5 * kEightHours);
    // Even long past the end, the battery stays in the item until the list is checked.
    EXPECT_EQ(Stock(2), 0);
    EXPECT_EQ(BatteryStock::UpdateRemoveList(), 1);
    EXPECT_EQ(Stock(2), 1);
    EXPECT_EQ(keeper->GetInsertedItemList()[0], 0);
    EXPECT_EQ(keeper->RemoveEndTime(1), "");
    EXPECT_EQ(ItemData::GetItem(1)->GetInsertedBatteryLevel(), 0);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3);
}

TEST_F(BatteryStockTest, TheEndOfARemovalCountdownCompletesItAtOnce)
{
    SetBatteries(6, 1);
    ASSERT_TRUE(BatteryStock::InsertBatteryInItem(6, 1));
    ASSERT_TRUE(BatteryStock::StartBatteryUpgradeProcess(1));
    Advance(kEightHours - 1);   // the countdown reaches its last second
    // Unlike the list check, this completes the removal with a second still to go, so it does not
    // compare the end time with the clock.
    BatteryStock::RemoveProcessIsOver(1);
    EXPECT_EQ(Stock(6), 1);
    EXPECT_EQ(keeper->GetInsertedItemList()[0], 0);
    // With the battery out, the crystal multipliers are back to the single entry 0 with value 0.
    EXPECT_EQ(CryptaData::GetCrystalMiningMultiplicatorData(), (std::map<int, float>{{0, 0.f}}));
}

// With r whole seconds left: below 60 the timer finishes at once, otherwise floor(r / 2) remain.
struct SpeedUpCase {
    int remaining;
    bool finishes;
    int remainingAfter;
};
// The odd values show the rounding: 28799 / 2 is 14399.5 and leaves 14399, and 61 leaves 30. The
// pair 60 and 59 marks the limit, as 60 is still halved while 59 finishes.
const SpeedUpCase speedUpCases[] = {
    {28800, false, 14400}, {28799, false, 14399}, {61, false, 30}, {60, false, 30}, {59, true, 0}, {1, true, 0},
};

TEST_F(BatteryStockTest, TheAdSpeedUpOfAnUpgradeHalvesOrFinishesIt)
{
    for(const SpeedUpCase& c : speedUpCases)
    {
        SCOPED_TRACE(std::to_string(c.remaining) + " s left");
        SetBatteries(4, 10);
        // Emptied each time, because a finishing case leaves a level 5 battery that would spoil
        // the next count.
        SetBatteries(5, 0);
        ASSERT_TRUE(BatteryStock::UpgradeBattery(4));
        // Leaves exactly the case's seconds on the timer; for 28800 the clock does not move at
        // all.
        Advance(kEightHours - c.remaining);
        ASSERT_TRUE(BatteryStock::InstantUpgradeFinished(4));
        if(c.finishes)
        {
            EXPECT_FALSE(BatteryStock::IsUpgradeRunning(4));
            EXPECT_EQ(Stock(5), 1);
        }
        else
        {
            EXPECT_EQ(BatteryStock::GetRemainingSeconds(*BatteryStock::GetUpgradeEndTime(4)), c.remainingAfter);
            EXPECT_EQ(Stock(5), 0);
            // The halved timer is still running and would make the next case's upgrade refuse to
            // start.
            keeper->UpdateUpgradeList(4, "");
        }
    }
    LogCapture log;
    // The last case finished its upgrade, so there is no timer left to speed up.
    EXPECT_FALSE(BatteryStock::InstantUpgradeFinished(4));
}

TEST_F(BatteryStockTest, TheAdSpeedUpOfARemovalHalvesOrFinishesIt)
{
    for(const SpeedUpCase& c : speedUpCases)
    {
        SCOPED_TRACE(std::to_string(c.remaining) + " s left");
        SetBatteries(3, 1);
        ASSERT_TRUE(BatteryStock::InsertBatteryInItem(3, 1));
        ASSERT_TRUE(BatteryStock::StartBatteryUpgradeProcess(1));
        Advance(kEightHours - c.remaining);
        ASSERT_TRUE(BatteryStock::InstantRemoveFinished(1));
        if(c.finishes)
        {
            EXPECT_EQ(keeper->GetInsertedItemList()[0], 0);
            EXPECT_EQ(Stock(3), 1);
            EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3);
        }
        else
        {
            EXPECT_EQ(BatteryStock::GetRemainingSeconds(*BatteryStock::GetRemoveEndTime(1)), c.remainingAfter);
            EXPECT_EQ(keeper->GetInsertedItemList()[0], 3);
            // Both must be undone by hand: the next case needs item 1 empty and without a removal
            // running.
            keeper->UpdateRemoveList(1, "");
            keeper->UpdateInsertedItemList(1, 0);
        }
    }
}

TEST_F(BatteryStockTest, RemainingTimeDropsTheFractionOfASecond)
{
    // The fraction is cut towards zero, not rounded down: 99.25 s gives 99, 0.25 s past the end
    // still gives 0, and 1.25 s past gives -1.
    const DateTime end = Now() + std::chrono::seconds(100);
    Advance(0.75);
    EXPECT_EQ(BatteryStock::GetRemainingSeconds(end), 99);
    Advance(99.5);
    EXPECT_EQ(BatteryStock::GetRemainingSeconds(end), 0);
    Advance(1);   // 1.25 s past the end
    EXPECT_EQ(BatteryStock::GetRemainingSeconds(end), -1);
}

TEST_F(BatteryStockTest, AClockSetBackCannotStretchATimerBeyondEightHours)
{
    LogCapture log;
    SetBatteries(1, 10);
    ASSERT_TRUE(BatteryStock::UpgradeBattery(1));
    // The player moves the device clock back by two days.
    engine->GetManualClock()->SetUtcNow(Now() - std::chrono::hours(48));
    // Uncut, the end would be 48 + 8 = 56 hours away. Asking for the end time is enough to cut it
    // to eight hours from the new time.
    EXPECT_EQ(BatteryStock::GetRemainingSeconds(*BatteryStock::GetUpgradeEndTime(1)), kEightHours);
    EXPECT_TRUE(log.Contains("clock was set back"));
    // The cut end is what is stored from now on.
    EXPECT_EQ(keeper->UpgradeBatteryEndTime(1), DateTimeText::Format(Now() + std::chrono::seconds(kEightHours)));
    // Counted from the set-back clock, so the upgrade completes at the cut end and the player
    // loses no more than the time already waited.
    Advance(kEightHours);
    EXPECT_EQ(BatteryStock::CheckUpgradeList(), 1);
    EXPECT_EQ(Stock(2), 1);
}

TEST_F(BatteryStockTest, TheResetClearsRunningRemovalsButKeepsStockUpgradesAndInsertedBatteries)
{
    SetBatteries(2, 1);
    SetBatteries(7, 10);
    ASSERT_TRUE(BatteryStock::InsertBatteryInItem(2, 1));
    ASSERT_TRUE(BatteryStock::StartBatteryUpgradeProcess(1));
    ASSERT_TRUE(BatteryStock::UpgradeBattery(7));
    keeper->ResetGame();
    EXPECT_FALSE(BatteryStock::IsRemoveRunning(1));
    EXPECT_EQ(keeper->GetInsertedItemList()[0], 2);
    EXPECT_TRUE(BatteryStock::IsUpgradeRunning(7));
    // The upgrade's end time outlived the reset and still pays its level 8 battery.
    Advance(kEightHours);
    EXPECT_EQ(BatteryStock::CheckUpgradeList(), 1);
    EXPECT_EQ(Stock(8), 1);
}

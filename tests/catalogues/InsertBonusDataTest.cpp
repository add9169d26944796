// The battery insert bonus table and the multipliers it gives the home's highest item.

#include "catalogues/InsertBonusData.h"
#include "tests/upgrades/GameFixture.h"

#include <string>

using namespace crypta;

// Follows the insert bonus from its table to the mining amounts. A battery level gives multipliers
// by position, an item's coin list turns those positions into coin numbers, and only the battery
// in the highest item of the home affects what coins yield. The plain tests read the table alone;
// the fixture tests insert batteries through the stock and then read the multipliers and coin
// amounts that result.
TEST(InsertBonusTable, EveryLevelHasItsMultipliersByCoinPosition)
{
    // The list index plus one is the coin position: level 4 gives 9, 6, 3 and 2 to positions 1 to
    // 4. Up to level 5 a level reaches as many positions as its number; levels 6 to 9 reach six.
    const std::map<int, std::vector<int>> table{
        {1, {2}},
        {2, {3, 2}},
        {3, {5, 3, 2}},
        {4, {9, 6, 3, 2}},
        {5, {13, 10, 7, 4, 2}},
        {6, {14, 15, 20, 15, 8, 3}},
        {7, {15, 20, 35, 20, 15, 8}},
        {8, {25, 40, 50, 50, 35, 20}},
        {9, {35, 70, 95, 120, 80, 50}},
    };
    for(const auto& [level, multipliers] : table)
    {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::map<int, int>& positions = InsertBonusData::GetInsertBonusAmount(level);
        // Equal sizes rule out extra positions, which the loop below would not notice.
        ASSERT_EQ(positions.size(), multipliers.size());
        for(size_t j = 0; j < multipliers.size(); ++j)
            EXPECT_EQ(positions.at(static_cast<int>(j) + 1), multipliers[j]) << "position " << j + 1;
        // No level reaches the seventh coin, where an item lists Bitcoin.
        EXPECT_FALSE(positions.contains(7));
    }
}

TEST(InsertBonusTable, ALevelOutsideTheTableMultipliesNothing)
{
    LogCapture log;
    // Levels 0 and 10 sit just outside both ends of the table; an empty map means that no position
    // is multiplied.
    EXPECT_TRUE(InsertBonusData::GetInsertBonusAmount(0).empty());
    EXPECT_TRUE(InsertBonusData::GetInsertBonusAmount(10).empty());
    EXPECT_TRUE(log.Contains("no battery level 10"));
}

class InsertBonusTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        BuildCatalogues();
    }

    // Inserts a battery of the level into the item through the stock rules.
    void Insert(int level, int item)
    {
        // Stock first, then insert: the insert needs a battery of this level to use. A failed
        // assertion leaves only this helper, so the calling test still runs its remaining checks.
        SetBatteries(level, 1);
        ASSERT_TRUE(BatteryStock::InsertBatteryInItem(level, item));
    }
};

TEST_F(InsertBonusTest, ALevelTwoBatteryInAFreshHomeMultipliesCoinsTwoAndThree)
{
    // Item 1 lists coins 2 and 3 in that order, so the level 2 multipliers 3 and 2 land on them.
    // Coin 4 is not in the item and keeps the plain 1.3.
    Insert(2, 1);
    EXPECT_EQ(CryptaData::GetCrystalMiningMultiplicatorData(), (std::map<int, float>{{2, 3.f}, {3, 2.f}}));
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3 * 3);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(3).GetWorkerMining(), 1.3 * 2);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(4).GetPlayerMining(), 1.3);
}

TEST_F(InsertBonusTest, TheBonusFollowsTheStoredCoinOrderOfTheHighestItem)
{
    struct Case {
        int homeItem;
        int batteryLevel;
        std::map<int, float> multipliers;
    };
    const Case cases[] = {
        // The home only ever rises, so the cases go up in item.
        {8, 3, {{5, 5.f}, {6, 3.f}, {7, 2.f}}},
        {20, 1, {{17, 2.f}}},
        {20, 3, {{17, 5.f}, {18, 3.f}, {19, 2.f}}},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE("item " + std::to_string(c.homeItem) + " level " + std::to_string(c.batteryLevel));
        OwnHomeItems(c.homeItem);
        // Empties the item's slot before the insert. Item 20 appears twice in the cases, and its
        // level 1 battery would otherwise still be there when the level 3 one goes in.
        keeper->UpdateInsertedItemList(c.homeItem, 0);
        Insert(c.batteryLevel, c.homeItem);
        EXPECT_EQ(CryptaData::GetCrystalMiningMultiplicatorData(), c.multipliers);
    }
}

TEST_F(InsertBonusTest, ABatteryBelowTheHighestItemMultipliesNothing)
{
    // At this moment item 1 is the highest item; owning item 2 afterwards leaves the battery one
    // item too low to count.
    Insert(5, 1);
    OwnHomeItems(2);
    // The catalogue's copy of the inserted batteries is refreshed before the amounts are worked
    // out again, so the recalculation sees item 2 without a battery.
    ItemData::UpdateItemsListDataBatteries();
    CryptaData::RecalculateMiningAmounts();
    // No bonus is stored as the single entry 0 with factor 0, not as an empty map.
    EXPECT_EQ(CryptaData::GetCrystalMiningMultiplicatorData(), (std::map<int, float>{{0, 0.f}}));
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3);
    // The battery stays recorded in its item.
    EXPECT_EQ(keeper->GetInsertedItemList()[0], 5);
}

TEST_F(InsertBonusTest, TheInsertPopupListsTheLinesALevelWouldGiveAnItem)
{
    using Lines = std::vector<std::pair<int, int>>;
    const Item* item20 = ItemData::GetItem(20);
    ASSERT_NE(item20, nullptr);
    // The same lines as the inserted batteries give in the test of the highest item, but worked
    // out from a level and a coin list alone, with nothing inserted.
    EXPECT_EQ(InsertBonusData::GetCoinMultipliers(3, item20->GetMiningCoins()), (Lines{{17, 5}, {18, 3}, {19, 2}}));
    EXPECT_EQ(InsertBonusData::GetCoinMultipliers(1, item20->GetMiningCoins()), (Lines{{17, 2}}));
    // Item 8 lists Bitcoin seventh: even level 9 leaves it out.
    const Item* item8 = ItemData::GetItem(8);
    ASSERT_NE(item8, nullptr);
    EXPECT_EQ(InsertBonusData::GetCoinMultipliers(9, item8->GetMiningCoins()),
              (Lines{{5, 35}, {6, 70}, {7, 95}, {8, 120}, {9, 80}, {10, 50}}));
}

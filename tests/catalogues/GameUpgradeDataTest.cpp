// The game upgrade catalogue: level tables and the levels taken from the saved state.

#include "catalogues/GameUpgradeData.h"
#include "tests/upgrades/GameFixture.h"

#include <cmath>
#include <cstdio>
#include <string>

using namespace crypta;

// Checks the upgrade tables in two ways. The first two tests call BuildRows with an upgrade number
// and compare the rows with written-out amounts and prices, without a game. The fixture tests run
// on a game: the levels are first taken from the saved state, by starting the engine or by an
// explicit update, and are then read back through GetGameUpgrade and GetCurrentUpgradeData.
TEST(GameUpgradeTables, AmountsHoldTheirListedValues)
{
    struct Case {
        int upgrade;
        int row;
        double amount;
    };
    // Neighbouring rows pin the places where a table changes its step. Upgrade 4 drops by 10 a row
    // from row 20, so row 45 is 540 - 25 × 10 = 290; upgrade 6 climbs by 5000 from row 25, so row
    // 45 is 45000 + 20 × 5000 = 145000.
    const Case cases[] = {
        {1, 1, 0},      {1, 2, 2500},   {1, 3, 5e4},    {1, 4, 5e5},     {1, 41, 5e42},  {1, 42, 5e44},
        {1, 45, 5e47},  {2, 1, 1},      {2, 45, 45},    {3, 1, 0},       {3, 2, 1},      {3, 45, 44},
        {4, 1, 3000},   {4, 2, 2750},   {4, 19, 550},   {4, 20, 540},    {4, 45, 290},   {5, 1, 1},
        {5, 2, 0.8},    {5, 26, 5e-9},  {5, 30, 3.12e-10}, {5, 45, 9.53e-15}, {6, 1, 0}, {6, 2, 20},
        {6, 24, 40000}, {6, 25, 45000}, {6, 45, 145000}, {7, 1, 0},      {7, 13, 60},    {7, 14, 63},
        {7, 17, 70},    {7, 18, 71},    {7, 45, 98},    {8, 2, 25},      {8, 21, 4000},  {8, 22, 5000},
        {8, 45, 28000}, {9, 11, 50},    {9, 12, 60},    {9, 24, 180},    {9, 25, 200},   {9, 45, 600},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE("upgrade " + std::to_string(c.upgrade) + " row " + std::to_string(c.row));
        // The comparison is exact, so a table value must be the same double as the literal here,
        // even for amounts as small as 9.53e-15.
        EXPECT_EQ(GameUpgradeData::BuildRows(c.upgrade).at(c.row).amount, c.amount);
    }
}

TEST(GameUpgradeTables, PricesAreListedThenGrowByTheirRatio)
{
    // Row 26 is the anchor: each later price is row 26 times the ratio raised to the number of
    // rows past it. For upgrade 1, row 27 is 2.5e29 × 125 = 3.125e31.
    struct Case {
        int upgrade;
        double row1;
        double row26;
        double ratio;
    };
    const Case cases[] = {
        {1, 1, 2.5e29, 125},  {2, 5, 5e37, 2000},   {3, 5, 6.5e33, 1000}, {4, 25, 2e35, 3000}, {5, 20, 1e33, 500},
        {6, 10, 5e29, 700},   {7, 10, 3e37, 1500},  {8, 5, 7.5e35, 2000}, {9, 25, 2e36, 400},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE("upgrade " + std::to_string(c.upgrade));
        const auto rows = GameUpgradeData::BuildRows(c.upgrade);
        // A fatal check, because the lookups below throw when a row is absent.
        ASSERT_EQ(rows.size(), 45u);
        EXPECT_EQ(rows.at(1).price, c.row1);
        EXPECT_EQ(rows.at(26).price, c.row26);
        for(int row = 27; row <= 45; ++row)
        {
            const double stored = rows.at(row).price;
            const double computed = c.row26 * std::pow(c.ratio, row - 26);
            // The error is relative because prices span many orders of magnitude, and std::pow may
            // differ from the stored value in its last bits.
            EXPECT_LT(std::abs(stored - computed) / computed, 1e-13) << "row " << row;
            char text[40];
            std::snprintf(text, sizeof text, "%.15g", stored);
            // A price survives this round trip only if it is the double nearest to a decimal of at
            // most 15 digits, so a product carrying rounding noise in its last bits fails.
            EXPECT_EQ(std::strtod(text, nullptr), stored) << "row " << row << " has more than 15 digits";
        }
        for(int row = 2; row <= 45; ++row)
            EXPECT_GT(rows.at(row).price, rows.at(row - 1).price) << "row " << row;
    }
    // Two telling rows inside the lists.
    EXPECT_EQ(GameUpgradeData::BuildRows(4).at(12).price, 9.35e8);
    EXPECT_EQ(GameUpgradeData::BuildRows(6).at(10).price, 101000.);
}

using GameUpgradeTest = GameTest;

TEST_F(GameUpgradeTest, AFreshGameHasEveryUpgradeAtLevelOne)
{
    StartMiningEngine();
    for(const auto& [id, upgrade] : GameUpgradeData::GetDefaultGameUpgradeList())
    {
        EXPECT_EQ(upgrade.GetIndex(), id);
        EXPECT_EQ(upgrade.GetLevel(), 1);
        EXPECT_EQ(upgrade.GetMaxUpgradeLevel(), 45);
    }
    EXPECT_EQ(GameUpgradeData::GetGameUpgrade(1).GetKey(), "startingmoney");
    EXPECT_EQ(GameUpgradeData::GetGameUpgrade(9).GetKey(), "bitcoingrowth");
    EXPECT_FLOAT_EQ(MiningData::GetWorkerMiningTime(), 3.f);
    // Upgrade 5 has the amount 1 in its first row, so item prices start unreduced.
    EXPECT_EQ(ItemData::GetItemReduction(), 1.);
    EXPECT_EQ(GameUpgradeData::GetCurrentUpgradeData(1).amount, 0.);
    EXPECT_EQ(GameUpgradeData::GetCurrentUpgradeData(2).amount, 1.);
    EXPECT_EQ(GameUpgradeData::GetCurrentUpgradeData(3).amount, 0.);
}

TEST_F(GameUpgradeTest, SavedLevelsOutsideTheTableAreKeptInRange)
{
    // The capture must exist before the update, which is what logs the out-of-range level.
    LogCapture log;
    // Entry 0 belongs to upgrade 1. 46 is lowered to 45, -3 is raised to 1 and 20 is kept; upgrade
    // 9 has no entry in this short list and falls back to level 1.
    engine->Settings().SetString("gameupgradelevellist", R"({"Items":[46,-3,20]})");
    GameUpgradeData::UpdateGameUpgradeListData();
    EXPECT_EQ(GameUpgradeData::GetGameUpgrade(1).GetLevel(), 45);
    EXPECT_EQ(GameUpgradeData::GetGameUpgrade(2).GetLevel(), 1);
    EXPECT_EQ(GameUpgradeData::GetGameUpgrade(3).GetLevel(), 20);
    EXPECT_EQ(GameUpgradeData::GetGameUpgrade(9).GetLevel(), 1);
    EXPECT_TRUE(log.Contains("outside 1 to 45"));
}

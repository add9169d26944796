// The cooler catalogue: level tables built from their rules, and the levels taken from the saved state.

#include "catalogues/CatalogueNumbers.h"
#include "catalogues/CoolerData.h"
#include "tests/upgrades/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace crypta;

namespace {
// Whether the value is written with at most 15 significant digits (what the tables hold).
bool HasAtMost15Digits(double value)
{
    // Large enough for a sign, a point, 15 digits and an exponent.
    char text[40];
    // Printing and reading back must give the same double. A computed 1. / 3. would fail, as its
    // text 0.333333333333333 reads back as a slightly smaller number.
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr) == value;
}

double Relative(double a, double b)
{
    // Measured against b, the expected value, which must not be 0.
    return std::abs(a - b) / std::abs(b);
}
}

// One catalogue row with its expected contents; the row number is also the level, counted from 1.
struct TellingRow {
    int cooler;
    int row;
    double amount;
    int batteryLevel;
    int batteryAmount;
    double bitcoin;
};

TEST(CoolerTables, TellingRowsHoldTheirAmountsAndPrices)
{
    const TellingRow rows[] = {
        {1, 1, 0, 1, 1, 5},
        {1, 2, 25, 1, 1, 10},
        {3, 1, 5, 3, 1, 160},
        {5, 2, 1. / 3., 5, 1, 1500},
        {9, 40, 39, 9, 39, 7.2e11},
        {6, 79, 30000, 6, 78, 9.19e22},
    };
    for(const TellingRow& t : rows)
    {
        SCOPED_TRACE("cooler " + std::to_string(t.cooler) + " row " + std::to_string(t.row));
        // Copied out, so the row does not depend on the table built in this expression.
        const CoolerUpgradeData row = CoolerData::BuildRows(t.cooler).at(t.row);
        EXPECT_EQ(row.Level, t.row);
        // 1/3 is held as the 15-digit decimal 0.333333333333333.
        EXPECT_NEAR(row.UpgradeAmount, t.amount, 1e-14 * std::max(1., t.amount));
        EXPECT_EQ(row.BatteryLevel, t.batteryLevel);
        EXPECT_EQ(row.BatteryAmount, t.batteryAmount);
        // Compared exactly, unlike the amount above: the stored price has to be the very same
        // double as the literal.
        EXPECT_EQ(row.BitcoinAmount, t.bitcoin);
    }
}

// The first and last rows of the runs, where a miscounted run shows.
TEST(CoolerTables, AmountRunsStartAndEndOnTheirRows)
{
    struct Case {
        int cooler;
        int row;
        double amount;
    };
    // Neighbouring rows pin the places where the step changes. Cooler 3 goes from 20 to 22 between
    // rows 16 and 17, so a run that is one row too long or too short moves the later values and
    // fails here.
    const Case cases[] = {
        {1, 7, 150},      {1, 8, 200},      {1, 34, 2000},     {1, 35, 2100},     {1, 53, 6000},
        {1, 57, 9000},    {1, 69, 30000},   {1, 70, 35000},    {1, 81, 90000},    {2, 2, 30},
        {2, 6, 200},      {2, 8, 300},      {2, 38, 9000},     {2, 59, 40000},    {2, 70, 90000},
        {2, 71, 100000},  {2, 76, 200000},  {2, 81, 450000},   {3, 16, 20},       {3, 17, 22},
        {3, 54, 150},     {3, 55, 157},     {3, 57, 172},      {3, 58, 180},      {3, 65, 250},
        {3, 81, 900},     {4, 5, 200},      {4, 9, 650},       {4, 29, 20000},    {4, 33, 50000},
        {4, 37, 110000},  {4, 46, 1e6},     {4, 54, 3e7},      {4, 57, 7e7},      {4, 67, 3e8},
        {4, 76, 1e9},     {4, 80, 2e9},     {4, 81, 2.1e9},    {6, 11, 100},      {6, 12, 115},
        {6, 59, 4000},    {6, 60, 4500},    {6, 67, 8000},     {6, 74, 15000},    {6, 81, 40000},
        {8, 59, 4000},    {8, 64, 6500},    {8, 65, 7500},     {8, 70, 10000},    {8, 75, 15000},
        {8, 79, 25000},   {8, 80, 30000},   {8, 81, 35000},    {9, 1, 0},         {9, 81, 80},
        {5, 1, 0},        {5, 60, 7.08e-29}, {5, 81, 6.7655e-39}, {7, 1, 0},      {7, 2, 0.5},
        {7, 3, 0.25},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE("cooler " + std::to_string(c.cooler) + " row " + std::to_string(c.row));
        EXPECT_DOUBLE_EQ(CoolerData::BuildRows(c.cooler).at(c.row).UpgradeAmount, c.amount);
    }
}

TEST(CoolerTables, BitcoinPricesFollowTheirListsMultiplesAndContinuations)
{
    struct Case {
        int cooler;
        int row;
        double bitcoin;
    };
    // Three kinds of price are mixed here. A continuation multiplies the row before: cooler 3 goes
    // from 4e13 to 9e13 to 2.025e14, each time by 2.25. A multiple scales another price: cooler 8
    // at row 72 is 0.8 times cooler 6's price at that row. The rest are plain listed values.
    const Case cases[] = {
        {3, 61, 4e13},     {3, 62, 9e13},      {3, 63, 2.025e14},     {3, 77, 1.72575953309596e19},
        {3, 78, 3.88e20},  {3, 79, 8.73e20},   {6, 61, 5e15},         {6, 62, 1.05e16},
        {6, 71, 8.3399404891005e18},           {6, 72, 1.50118928803809e19}, {6, 73, 2.7e21},
        {1, 52, 0.05 * 8e10}, {1, 53, 1e10},   {1, 74, 1.6e19},       {1, 80, 1.024e21},
        {2, 61, 1.6e13},   {2, 62, 2.8e13},    {4, 40, 7.5e8},        {4, 41, 1.2e9},
        {4, 61, 9.75e12},  {4, 72, 9.860340252672e13}, {4, 79, 1.0394130166664e15},
        {5, 56, 7.5 * 1.1e12}, {5, 76, 2.47e19}, {5, 79, 1.694e20},   {7, 2, 600},
        {7, 61, 3e15},     {7, 76, 2.6e19},    {7, 79, 1.28e20},      {8, 2, 800},
        {8, 72, 0.8 * 1.50118928803809e19},    {8, 73, 2e19},         {8, 79, 7.3e21},
        {9, 2, 2400},      {9, 61, 1.2e16},    {9, 71, 3.9e20},       {9, 76, 8.6e21},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE("cooler " + std::to_string(c.cooler) + " row " + std::to_string(c.row));
        // The expected value goes through the same rounding as the table. For instance, 0.8 *
        // 1.50118928803809e19 has 16 digits, one more than the table keeps, and would not match
        // exactly without it.
        EXPECT_EQ(CoolerData::BuildRows(c.cooler).at(c.row).BitcoinAmount,
                  CatalogueNumbers::ToTableDecimal(c.bitcoin));
    }
}

TEST(CoolerTables, ProductsAreFifteenDigitDecimalsOfTheComputedValues)
{
    // A run of rows in which each price is the one before times the ratio, counted from the base
    // row, which is not part of the run itself.
    struct Continuation {
        int cooler;
        int baseRow;
        int firstRow;
        int lastRow;
        double ratio;
    };
    const Continuation runs[] = {
        {3, 61, 62, 77, 2.25}, {6, 61, 62, 71, 2.1}, {2, 61, 62, 79, 1.75}, {4, 61, 62, 71, 1.2},
        {4, 72, 73, 79, 1.4},  {5, 71, 72, 75, 1.9}, {7, 61, 62, 71, 1.9},  {7, 71, 72, 75, 1.7},
        {9, 61, 62, 70, 2.25},
    };
    for(const Continuation& run : runs)
    {
        const auto rows = CoolerData::BuildRows(run.cooler);
        // Taken from the table, so this test checks the growth of a run and not its starting
        // price.
        const double base = rows.at(run.baseRow).BitcoinAmount;
        for(int row = run.firstRow; row <= run.lastRow; ++row)
        {
            SCOPED_TRACE("cooler " + std::to_string(run.cooler) + " row " + std::to_string(row));
            const double stored = rows.at(row).BitcoinAmount;
            // The power is taken from the base row, so no rounding piles up along the run: cooler
            // 6 at row 71 is 5e15 * 2.1^10, about 8.34e18. Rounding to 15 digits shifts a value by
            // at most 5e-15 of itself, which fits within the bound.
            EXPECT_LT(Relative(stored, base * std::pow(run.ratio, row - run.baseRow)), 1e-14);
            EXPECT_TRUE(HasAtMost15Digits(stored));
        }
    }
}

TEST(CoolerTables, EveryCoolerHas81RisingRowsPaidInItsOwnBatteries)
{
    for(int cooler = 1; cooler <= CoolerData::kCoolerCount; ++cooler)
    {
        SCOPED_TRACE("cooler " + std::to_string(cooler));
        // The rows are keyed from 1, so 81 is a valid key and 0 is not.
        const auto rows = CoolerData::BuildRows(cooler);
        // Stops the test on a wrong size, since the loop below looks up every row to 81 and a
        // missing one would throw.
        ASSERT_EQ(rows.size(), 81u);
        for(int row = 1; row <= 81; ++row)
        {
            const CoolerUpgradeData& data = rows.at(row);
            EXPECT_EQ(data.Level, row);
            EXPECT_EQ(data.BatteryLevel, cooler);
            // The count is the level before the raise, so row 79 asks for 78. Row 1 would come to
            // 0 by that rule and holds 1 instead.
            EXPECT_EQ(data.BatteryAmount, row == 1 ? 1 : row - 1);
            EXPECT_TRUE(HasAtMost15Digits(data.BitcoinAmount));
            EXPECT_TRUE(HasAtMost15Digits(data.UpgradeAmount));
            // Row 1 has no row before it to compare with.
            if(row == 1)
                continue;
            const CoolerUpgradeData& previous = rows.at(row - 1);
            // Every raise costs more than the one before, the never-paid rows 80 and 81 included.
            EXPECT_GT(data.BitcoinAmount, previous.BitcoinAmount) << "row " << row;
            // Price factors fall with every level (after level 1's "no factor"); every other amount rises.
            if(cooler != 5 && cooler != 7)
            {
                EXPECT_GT(data.UpgradeAmount, previous.UpgradeAmount) << "row " << row;
            }
            else if(row > 2)
            {
                // Starts at row 3, because row 1 holds 0 for "no factor" and row 2 is above it.
                // Cooler 7 goes 0, 0.5, 0.25.
                EXPECT_LT(data.UpgradeAmount, previous.UpgradeAmount) << "row " << row;
            }
        }
    }
}

TEST(CoolerTables, PriceFactorsAreClosePowers)
{
    const auto cooler5 = CoolerData::BuildRows(5);
    const auto cooler7 = CoolerData::BuildRows(7);
    // Row 1 is left out: it holds 0, while the power would be 1.
    for(int row = 2; row <= 81; ++row)
    {
        SCOPED_TRACE("row " + std::to_string(row));
        // Cooler 5 gets the wider bound because some of its factors are held with few digits: row
        // 60 is 7.08e-29, while 3^-59 is about 7.077e-29, which is off by 0.00043 of the value.
        EXPECT_LT(Relative(cooler5.at(row).UpgradeAmount, std::pow(3., -(row - 1))), 0.0005);
        EXPECT_LT(Relative(cooler7.at(row).UpgradeAmount, std::pow(2., -(row - 1))), 1e-6);
    }
}

using CoolerCatalogueTest = GameTest;

TEST_F(CoolerCatalogueTest, AFreshGameHasEveryCoolerAtLevelOne)
{
    CoolerData::UpdateCoolerUpgradeListData();
    const auto& list = CoolerData::GetCoolerList();
    ASSERT_EQ(list.size(), 9u);
    // In id order; ids start at 1 and the array at 0, hence the id - 1 below.
    const char* keys[] = {"clickbonus",   "cryptaprice",    "crystalbonus",    "bitcoinmining", "cheapworkers",
                          "morecrystals", "cheapequipment", "strongerbattery", "betterluck"};
    for(const auto& [id, cooler] : list)
    {
        SCOPED_TRACE("cooler " + std::to_string(id));
        EXPECT_EQ(cooler.GetIndex(), id);
        EXPECT_EQ(cooler.GetCoolerKey(), keys[id - 1]);
        EXPECT_EQ(cooler.GetLevel(), 1);
        EXPECT_EQ(cooler.GetMaxLevel(), 81);
        // Cooler 3 is the exception, as its first row already gives 5 while the others start from
        // 0.
        EXPECT_EQ(cooler.GetCurrentUpgradeData(), id == 3 ? 5. : 0.);
    }
    EXPECT_EQ(CoolerData::GetDefaultCoolerUpgradeLevelList(), std::vector<int>(9, 1));
}

TEST_F(CoolerCatalogueTest, TakesSavedLevelsAndKeepsBadOnesInRange)
{
    LogCapture log;
    // A hand-edited store: a short list, a level past the last reachable one, and one below 1.
    keeper->SetCoolerUpgradeLevel(1, 12);
    keeper->SetCoolerUpgradeLevel(2, 95);
    keeper->SetCoolerUpgradeLevel(3, 0);
    // Writes the stored text directly, with four entries for nine coolers. The 7 is set nowhere
    // else, so cooler 4's level shows that this text is what the catalogue reads.
    engine->Settings().SetString("coolerupgradelevellist", R"({"Items":[12,95,0,7]})");
    CoolerData::UpdateCoolerUpgradeListData();

    EXPECT_EQ(CoolerData::GetCooler(1).GetLevel(), 12);
    // Held at 80 and not at 81, the last row, because the amount after the next upgrade is read
    // from the row above the current level.
    EXPECT_EQ(CoolerData::GetCooler(2).GetLevel(), 80);
    EXPECT_EQ(CoolerData::GetCooler(3).GetLevel(), 1);
    EXPECT_EQ(CoolerData::GetCooler(4).GetLevel(), 7);
    // Coolers beyond the end of the short list start at level 1.
    for(int missing = 5; missing <= 9; ++missing)
        EXPECT_EQ(CoolerData::GetCooler(missing).GetLevel(), 1);
    EXPECT_TRUE(log.Contains("outside 1 to 80"));
    // The catalogue never rewrites what was saved.
    EXPECT_EQ(engine->Settings().GetString("coolerupgradelevellist", ""), R"({"Items":[12,95,0,7]})");

    // Rows level and level + 1 exist at every level the catalogue holds.
    EXPECT_EQ(CoolerData::GetCooler(2).GetAfterUpgradeAmount(), 450000.);
}

TEST_F(CoolerCatalogueTest, ALookupBeforeTheEngineStartsBuildsTheCatalogue)
{
    keeper->SetCoolerUpgradeLevel(4, 3);   // saved only: nothing has built the catalogue of this game yet
    // The first lookup builds the catalogue and must already see the saved level 3, not the
    // default 1, whose amount would be 0.
    EXPECT_EQ(CoolerData::GetCurrentUpgradeData(4), 100.);
    EXPECT_EQ(CoolerData::GetCooler(4).GetAfterUpgradeAmount(), 150.);
    // Prices come from the current level's row and the new amount from the one after: at level 3
    // the raise costs 3 - 1 = 2 batteries and 375 bitcoin, and leads to row 4's 150.
    EXPECT_EQ(CoolerData::GetCooler(4).GetPriceInBattery(), 2);
    EXPECT_EQ(CoolerData::GetCooler(4).GetPriceInBitcoin(), 0.75 * 500);
}

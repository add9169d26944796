// The worker roster: rows, prices, names and the mined list.

#include "tests/staff/StaffFixture.h"

#include "engine/Log.h"

#include <cmath>
#include <cstdio>
#include <set>

using namespace crypta;

namespace {

// One expected roster row. A priceBase of 0 is a marker for "do not compare the price", not a
// price of zero.
struct TellingRow {
    int n;
    const char* nameKey;
    int picId;
    double priceBase;
};

} // namespace

using WorkerRosterTest = StaffTest;

TEST_F(WorkerRosterTest, TellingRowsMatchTheShippedTable)
{
    // The rows sit around the places where a rule changes: 12 is the last exact price and 13 the
    // first rounded one, while 35 and 36 show the portrait number going back to 1.
    const TellingRow rows[] = {
        {1, "Annie_Navarro", 1, 100},
        {2, "Leslie_Dillon", 2, 600},
        {3, "Bob_Ramirez", 3, 3600},
        {12, "John_Raff", 12, 36279705600},
        {13, "Cesar_Perez", 13, 2.17678e11},
        {14, "Myrtle_Ray", 14, 1.30607e12},
        {20, "Kim_Gilson", 20, 6.0936e16},
        {35, "Jan_Cordero", 35, 2.86512e28},
        {36, "Carol_Pickett", 1, 1.71907e29},
        {71, "Frances_Ross", 1, 0},   // price checked by the rounding property below
        {105, "Gwen_Brown", 35, 8.46701e82},
    };
    const auto& list = WorkerData::GetWorkerList();
    ASSERT_EQ(list.size(), 105u);
    for(const TellingRow& row : rows)
    {
        SCOPED_TRACE(row.n);
        const Worker& worker = list.at(row.n);
        EXPECT_EQ(worker.GetId(), row.n);
        EXPECT_EQ(worker.GetNameKey(), row.nameKey);
        EXPECT_EQ(worker.GetPicId(), row.picId);
        if(row.priceBase != 0)
        {
            EXPECT_EQ(worker.GetPriceBase(), row.priceBase);   // exact: the table's decimal, not a near value
        }
    }
}

TEST_F(WorkerRosterTest, PricesAreExactPowersThenSixSignificantDigits)
{
    const auto& list = WorkerData::GetWorkerList();
    // Starts at the first price and is multiplied by 6 after each row. The products are whole
    // numbers far below 2^53, so a double holds them exactly and equality is a fair test.
    double exact = 100;
    for(int n = 1; n <= 12; ++n)
    {
        EXPECT_EQ(list.at(n).GetPriceBase(), exact) << n;
        exact *= 6;
    }
    for(int n = 13; n <= 105; ++n)
    {
        SCOPED_TRACE(n);
        double price = list.at(n).GetPriceBase();
        // Six significant digits: printing with six and reading back gives the same double.
        char text[32];
        // One digit before the point and five after it make six significant digits.
        std::snprintf(text, sizeof text, "%.5e", price);
        EXPECT_EQ(std::strtod(text, nullptr), price) << text;
        // Within half a unit of the sixth digit of 100 × 6^(n-1).
        double power = 100 * std::pow(6.0L, n - 1);
        // The value of one step in the sixth digit. For row 13 the power is 217678233600, so the
        // step is 10^(11 - 5) = 1000000; the listed 2.17678e11 is 233600 away, within the allowed
        // 500000.
        double unit = std::pow(10.0, std::floor(std::log10(power)) - 5);
        // The small extra factor leaves room for rounding errors in pow and log10 when a price
        // lies close to the half step.
        EXPECT_LE(std::fabs(price - power), unit / 2 * (1 + 1e-9));
        EXPECT_GT(price, list.at(n - 1).GetPriceBase());
    }
}

TEST_F(WorkerRosterTest, NameKeysAreAllDistinctAndPortraitsRepeatEvery35)
{
    std::set<std::string> keys;
    for(const auto& [n, worker] : WorkerData::GetWorkerList())
    {
        keys.insert(worker.GetNameKey());
        // Subtracting 1 before the remainder and adding it back keeps the range at 1 to 35: worker
        // 35 gives 35 and worker 36 gives 1.
        EXPECT_EQ(worker.GetPicId(), (n - 1) % 35 + 1);
        EXPECT_EQ(worker.GetNameKey(), WorkerData::GetWorkerNameKey(n));
    }
    EXPECT_EQ(keys.size(), 105u);
    // Numbers just outside the roster give an empty key instead of failing.
    EXPECT_EQ(WorkerData::GetWorkerNameKey(0), "");
    EXPECT_EQ(WorkerData::GetWorkerNameKey(106), "");
}

TEST_F(WorkerRosterTest, PricesFollowCooler5AndAZeroValueCountsAsOne)
{
    BuildCatalogues();
    // The rest relies on the first level having the value 0, which the reduction must turn into a
    // factor of 1 so that workers do not become free.
    ASSERT_EQ(CoolerData::GetCurrentUpgradeData(5), 0.);
    EXPECT_EQ(WorkerData::GetWorkerReduction(), 1.);
    EXPECT_EQ(WorkerData::GetWorkerList().at(1).GetPrice(), 100.);

    SetCoolerLevel(5, 3);
    const double factor = CoolerData::GetCurrentUpgradeData(5);
    // The tolerance is relative, 0.05 percent of 1/9, because the cooler table holds a rounded
    // decimal and not the exact fraction.
    EXPECT_NEAR(factor, 1. / 9, 1. / 9 * 5e-4);
    // Prices move only when asked to, and then every row at once.
    EXPECT_EQ(WorkerData::GetWorkerList().at(1).GetPrice(), 100.);
    WorkerData::UpdateWorkerListPrice();
    for(const auto& [n, worker] : WorkerData::GetWorkerList())
        EXPECT_EQ(worker.GetPrice(), worker.GetPriceBase() * factor) << n;
}

TEST_F(WorkerRosterTest, RowsBuiltAfterACoolerUpgradeTakeItsFactor)
{
    // The level is set before the build, so the rows take the reduced price at once and no
    // separate price update is needed.
    keeper->SetCoolerUpgradeLevel(5, 2);
    BuildCatalogues();
    EXPECT_EQ(WorkerData::GetWorkerList().at(2).GetPrice(), 600 * CoolerData::GetCurrentUpgradeData(5));
}

TEST_F(WorkerRosterTest, MinedAmountsCountWorkersOnlyAndStayFinite)
{
    BuildCatalogues();
    HireFree(2);
    // Index 0 stands for the player and must change neither the list nor the total.
    WorkerData::UpdateMinedAmount(0, 50);   // the player's own taps
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 0.);

    WorkerData::UpdateMinedAmount(2, 7.5);
    WorkerData::UpdateMinedAmount(1, 2);
    WorkerData::UpdateMinedAmount(2, 0.5);
    // Worker 1 is entry 0 of the list. Worker 2 was credited twice, and 7.5 + 0.5 gives 8.
    EXPECT_EQ(WorkerData::GetWorkerMiningDataList(), (std::vector<double>{2, 8}));
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 10.);

    LogCapture log;
    WorkerData::UpdateMinedAmount(3, 1);                       // not hired
    WorkerData::UpdateMinedAmount(1, 1e308);
    // The sum would be about 2e308, above the largest double of about 1.8e308. The whole amount is
    // dropped, leaving both the worker's value and the total as they were.
    WorkerData::UpdateMinedAmount(1, 1e308);                   // would overflow to infinity
    // NaN is refused as well; once added, it would turn every later sum into NaN.
    WorkerData::UpdateMinedAmount(2, std::nan(""));
    EXPECT_EQ(WorkerData::GetMinedAmount(2), 8.);
    EXPECT_EQ(WorkerData::GetMinedAmount(1), 2 + 1e308);
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 10 + 1e308);
    EXPECT_TRUE(log.Contains("no hired worker 3"));
    EXPECT_TRUE(log.Contains("not give a finite number"));
    EXPECT_EQ(WorkerData::GetMinedAmount(0), 0.);
}

TEST_F(WorkerRosterTest, MinedListIsReadOnceAndSavedBackByTheKeeper)
{
    engine->Settings().SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>{1.5, 2.5, 3}));
    engine->Settings().SetString("totalminingamount", "7");
    // The first read loads the list into memory, so it has to come before the store is overwritten
    // below. The number of workers is the length of this list.
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 3);
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 7.);

    // Later changes of the store do not reach the in-memory list...
    engine->Settings().SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>{}));
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 3);

    // ...and the keeper's save writes the in-memory values.
    WorkerData::UpdateMinedAmount(2, 10);
    // The list and the total are saved by separate calls. Worker 2 goes from 2.5 to 12.5 and the
    // total from 7 to 17, which also replaces the empty list put in the store above.
    keeper->SaveWorkerMiningDataList();
    keeper->SaveTotalMiningAmount();
    EXPECT_EQ(keeper->GetWorkerMiningDataList(), (std::vector<double>{1.5, 12.5, 3}));
    EXPECT_EQ(keeper->GetTotalMiningAmount(), 17.);

    // Two resets are needed because the total is kept as its own value, not summed from the list.
    WorkerData::ResetWorkerMiningDataList();
    WorkerData::ResetTotalWorkerMined();
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 0);
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 0.);
}

TEST_F(WorkerRosterTest, AStoredListLongerThanTheRosterIsCut)
{
    engine->Settings().SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>(110, 1.)));
    // The cut happens, and is logged, when the list is first read, so the capture has to be in
    // place before the call below.
    LogCapture log;
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 105);
    EXPECT_TRUE(log.Contains("more than the roster"));
}

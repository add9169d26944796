// Hiring for money: the price of the next hire, the paid hire and its announcement.

#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "engine/Log.h"
#include "staff/WorkerHire.h"
#include "tests/staff/StaffFixture.h"

using namespace crypta;

using WorkerHireTest = StaffTest;

// The expected row is hired - (level - 1) + 1, but at least 1. Level 3 with three hired gives 3 -
// 2 + 1 = 2; level 5 with one hired gives -2 and so row 1. Once all 105 rows are hired there is no
// offer, whatever the shift.
struct HirePriceCase {
    const char* what;
    int startingWorkersLevel;   // game upgrade 3 level; its amount is level - 1
    int hired;
    int expectedRow;            // 0: no hire offered
};

void PrintTo(const HirePriceCase& c, std::ostream* out)
{
    *out << c.what;
}

class HirePriceTest : public StaffTest, public ::testing::WithParamInterface<HirePriceCase> {};

TEST_P(HirePriceTest, OffersTheShiftedRow)
{
    const HirePriceCase& c = GetParam();
    BuildCatalogues();
    // The level is set before the free hires, so the price is asked for with both inputs in place.
    SetGameUpgradeLevel(3, c.startingWorkersLevel);
    HireFree(c.hired);
    if(c.expectedRow == 0)
    {
        EXPECT_FALSE(WorkerHire::IsNewWorkerAvailable());
        EXPECT_EQ(WorkerHire::GetNewWorkerPrice(), 0.);
    }
    else
    {
        EXPECT_TRUE(WorkerHire::IsNewWorkerAvailable());
        EXPECT_EQ(WorkerHire::GetNewWorkerPrice(), WorkerData::GetWorkerList().at(c.expectedRow).GetPrice());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HirePriceTest, ::testing::Values(
    HirePriceCase{"fresh game", 1, 0, 1},
    HirePriceCase{"one hired", 1, 1, 2},
    HirePriceCase{"two free workers", 3, 2, 1},
    HirePriceCase{"two free, one paid", 3, 3, 2},
    HirePriceCase{"more free workers than hired", 5, 1, 1},
    HirePriceCase{"last row", 1, 104, 105},
    HirePriceCase{"all hired", 1, 105, 0},
    HirePriceCase{"all hired, shifted", 10, 105, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The first row costs 100, which leaves 900 of 1000. The call returns the price of the following
// hire, 600, so the caller need not ask again.
TEST_F(WorkerHireTest, APaidHireChargesSelectsItemOneBuildsTheDrawAndAnnouncesIt)
{
    BuildCatalogues();
    SetMoney(1000);
    int announced = -1;
    WorkerHire::onWorkerHired.AddLastingListener([&](int n) { announced = n; });

    const double price = WorkerHire::GetNewWorkerPrice();
    const double next = WorkerHire::HireWorkerForPrice(price);

    EXPECT_EQ(WorkerData::GetWorkersAmount(), 1);
    EXPECT_EQ(WorkerData::GetMinedAmount(1), 0.);
    EXPECT_EQ(keeper->GetPlayerMoney(), 900.);
    EXPECT_EQ(next, 600.);
    // Entry 0 is the home and entry 1 the new worker, who starts with item 1.
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList(), (std::vector<int>{1, 1}));
    // An ASSERT, so the test stops here instead of reading entry 1 of a list that is too short.
    ASSERT_GT(MiningData::workerCoins->size(), 1u);
    EXPECT_EQ(MiningData::workerCoins[1], MiningData::BuildCoinDraw(ItemData::GetItem(1)->GetMiningCoins()));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(keeper->GetWorkersAmount(), 1);   // the keeper sees the roster's list
}

// The unpaid and the paid hire must both stop at 105 workers. The paid one returns 0 as the next
// price and leaves the balance, which is 0 from the start, uncharged.
TEST_F(WorkerHireTest, NoHirePastTheLastRow)
{
    BuildCatalogues();
    HireFree(105);
    LogCapture log;
    WorkerData::HireNewWorker();
    EXPECT_EQ(WorkerHire::HireWorkerForPrice(100), 0.);
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 105);
    EXPECT_EQ(keeper->GetPlayerMoney(), 0.);
    EXPECT_TRUE(log.Contains("no further hire"));
}


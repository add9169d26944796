// The game reset: the wipe, the crystal conversion, the starting data and the relaunch of the mining engine.

#include "tests/upgrades/GameFixture.h"
#include "upgrades/GameReset.h"

#include "state/AutoSale.h"
#include "state/DateTimeText.h"

#include <chrono>
#include <cmath>
#include <string>

using namespace crypta;

// Each test begins with a running mining engine, because a reset also relaunches it. The engine
// builds the catalogues when it starts, so the set-up does not build them separately.
class GameResetTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        miner = StartMiningEngine();
    }

    // A play-through in progress: money, items, workers, coins, bonus levels, auto-sale.
    void PlaySomeGame()
    {
        SetMoney(123456);
        OwnHomeItems(5);
        // Three workers each own and use item 2 and have mined 1000, 2000 and 3000, so the worker
        // count, the selected items and the mined total all have something to lose.
        for(int n = 1; n <= 3; ++n)
        {
            WorkerData::HireNewWorker();
            keeper->UpdateItemSelectedByWorker(n, 2);
            keeper->UpdatePurchasedItemList(n, 2, true);
            WorkerData::UpdateMinedAmount(n, 1000. * n);
        }
        CryptaData::GetCoinData(2).SetAmount(50);
        CryptaData::GetCoinData(7).SetAmount(9);
        SetBitcoin(77);
        // This writes only the saved level. The recalculation on the next line carries it into the
        // coin's multiplicator, price and mining amounts.
        keeper->UpdateBonusMiningLevelList(2, 4);
        CryptaData::RecalculateBonusMiningAmounts();
        AutoSale sale;
        sale.EnableByAnyPrice();
        // Storing the setting and starting the sale are separate steps, and a reset has to stop
        // the running sale as well.
        keeper->SetAutoSale(sale);
        miner->InvokeAutoSaleAnyPrice();
        // Comes last, so that the engine restarts with the workers, items and coins set above.
        miner->RelunchMiningEngine();
    }

    // The engine component created in SetUp; the game object holds it and the tests only borrow
    // it.
    MiningEngineController* miner = nullptr;
};

// Cooler 6 at level 2 adds 10 %: 200 x 1.1 = 220, and with the 5 already active that makes 225.
// The bonus applies to the converted crystals only, not to those already active.
TEST_F(GameResetTest, TwoHundredPassiveCrystalsWithCoolerSixAtTenPercentGive220)
{
    SetCoolerLevel(6, 2);
    ASSERT_EQ(CoolerData::GetCurrentUpgradeData(6), 10.);
    SetActiveCrystals(5);
    SetPassiveCrystals(200);
    // Read before the reset, since the passive balance it is worked out from is 0 afterwards.
    EXPECT_EQ(GameReset::GetResetCrystalsAmount(), 220.);
    GameReset::ResetGame();
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 225.);
    EXPECT_EQ(keeper->GetPlayerPassiveCrystals(), 0.);
}

// Sets up one value of each kind, resets once and then checks both groups, so that a wipe reaching
// too far shows as clearly as one that misses something.
TEST_F(GameResetTest, ThePlayThroughIsWipedAndTheLongTermProgressKept)
{
    PlaySomeGame();
    SetCoolerLevel(3, 4);
    SetGameUpgradeLevel(7, 3);
    SetBatteries(2, 12);
    keeper->UpdateInsertedItemList(4, 2);
    // The end time is kept as text for an exact comparison later. The upgrade end time must
    // survive, while the removal end time set next must be cleared.
    const std::string upgradeEnd = DateTimeText::Format(Now() + std::chrono::hours(2));
    keeper->UpdateUpgradeList(5, upgradeEnd);
    keeper->UpdateRemoveList(4, DateTimeText::Format(Now() + std::chrono::hours(1)));
    SetActiveCrystals(40);
    // Makes sure the sale is running, so that finding it stopped after the reset means something.
    ASSERT_TRUE(miner->IsAutoSaleAnyPriceRunning());

    GameReset::ResetGame();

    // Wiped.
    EXPECT_EQ(keeper->GetPlayerMoney(), 0.);
    EXPECT_EQ(keeper->GetWorkerLevel(0), 1);
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 0);
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 0.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(7), 0.);
    EXPECT_EQ(keeper->GetBonusMiningLevelList(), std::vector<double>(54, 0.));
    EXPECT_EQ(CryptaData::GetCoinData(2).GetBonusMining().level, 0.);
    EXPECT_EQ(CryptaData::GetCoinData(2).GetBonusMining().step1price, 5000.);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetWorkerMining(), 1.3);
    EXPECT_FALSE(miner->IsAutoSaleAnyPriceRunning());
    EXPECT_FALSE(miner->IsAutoSaleGoodPriceRunning());
    EXPECT_EQ(keeper->RemoveEndTime(4), "");
    // The coins in play shrink back to those of item 1 plus Bitcoin, although coin 7 had a balance
    // before.
    EXPECT_EQ(MiningData::GetMiningCoinsList(), (std::map<int, bool>{{1, true}, {2, true}, {3, true}}));

    // Kept.
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 77.);
    EXPECT_EQ(CoolerData::GetCooler(3).GetLevel(), 4);
    EXPECT_EQ(keeper->GetCoolerUpgradeLevelList()[2], 4);
    EXPECT_EQ(keeper->GetGameUpgradeLevelList()[6], 3);
    // The chance follows from game upgrade 7 at level 3, so it shows that the kept level is also
    // applied again after the reset.
    EXPECT_EQ(CryptaData::GetBonusMiningChance(), 10.);
    EXPECT_EQ(keeper->GetBatteryAmount(2), 12);
    EXPECT_EQ(keeper->GetInsertedItemList()[3], 2);
    EXPECT_EQ(keeper->UpgradeBatteryEndTime(5), upgradeEnd);
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 40.);
}

// The starting data come from the game upgrade levels, which the reset keeps. They replace the old
// state: three workers were hired before, and exactly the two free ones exist afterwards.
TEST_F(GameResetTest, TheGameUpgradesHandOutMoneyWorkersAndTheirItem)
{
    PlaySomeGame();
    SetGameUpgradeLevel(1, 2);   // 2500 money
    SetGameUpgradeLevel(2, 8);   // item 8
    SetGameUpgradeLevel(3, 3);   // 2 free workers

    GameReset::ResetGame();

    EXPECT_EQ(keeper->GetPlayerMoney(), 2500.);
    ASSERT_EQ(WorkerData::GetWorkersAmount(), 2);
    const std::vector<int> selected = keeper->GetItemSelectedByWorkersList();
    // Entry 0 belongs to no hired worker and returns to item 1, so two workers make three entries.
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0], 1);
    for(int worker = 1; worker <= 2; ++worker)
    {
        SCOPED_TRACE("worker " + std::to_string(worker));
        EXPECT_EQ(selected[static_cast<size_t>(worker)], 8);
        EXPECT_TRUE(keeper->IsItemPurchased(worker, 8));
        // Only the granted item is owned; the items below it are not handed out with it.
        EXPECT_FALSE(keeper->IsItemPurchased(worker, 7));
        EXPECT_EQ(keeper->GetWorkerLevel(worker), 8);
        // The relaunched engine drew the worker's coins from item 8.
        const Item* item = ItemData::GetItem(8);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(MiningData::workerCoins->at(static_cast<size_t>(worker)),
                  MiningData::BuildCoinDraw(item->GetMiningCoins()));
        // Their coins are in play at once, so the bank sells what they mine.
        for(const auto& [coin, weight] : item->GetMiningCoins())
            EXPECT_TRUE(MiningData::GetMiningCoinsList().contains(coin)) << "coin " << coin;
    }
}

// With nothing to convert, the rest of the reset must still run: the three workers go and level 3
// of game upgrade 1 hands out 50000.
TEST_F(GameResetTest, AResetWithNoPassiveCrystalsStillWipesAndGivesTheStartingValues)
{
    PlaySomeGame();
    SetGameUpgradeLevel(1, 3);
    GameReset::ResetGame();
    EXPECT_EQ(keeper->GetPlayerPassiveCrystals(), 0.);
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 0.);
    EXPECT_EQ(keeper->GetPlayerMoney(), 5e4);
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 0);
}

TEST_F(GameResetTest, TheCrystalEarningPairRestartsOnlyWhenTheRemoteSwitchSaysSo)
{
    // Sell enough for one crystal event: the pair moves off its default.
    CryptaData::GetCoinData(2).SetAmount(1);
    CryptaData::GetCoinData(2).GetCryptaPrice().SetNewPrice(1.5e7);
    miner->SellCryptaById(2);
    const std::array<double, 2> earned = MiningEngineController::GetCrystalEarningData();
    ASSERT_NE(earned[1], 1e7);

    struct Case {
        bool ready;
        std::string value;
        bool restarts;
    };
    // The pair restarts only if the remote values are ready and the switch reads "1". A "1" that
    // is not ready yet counts for nothing.
    const Case cases[] = {{false, "1", false}, {true, "0", false}, {true, "", false}, {true, "1", true}};
    for(const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.ready ? "ready" : "not ready") + " \"" + c.value + "\"");
        // Stores the pair and sets it again, and the assertion then confirms that each case starts
        // from the earned values whatever the case before it did.
        keeper->SaveCrystalEarningData();
        MiningEngineController::SetCrystalEarningData();
        ASSERT_EQ(MiningEngineController::GetCrystalEarningData(), earned);
        remote.ready = c.ready;
        remote.values["energy_calculation_reset"] = c.value;
        GameReset::ResetGame();
        const std::array<double, 2> expected = c.restarts ? std::array<double, 2>{1e7, 1e7} : earned;
        EXPECT_EQ(MiningEngineController::GetCrystalEarningData(), expected);
        if(c.restarts)
        {
            // Put the earned pair back for the next case.
            MiningEngineController::crystalEarningData = earned;
        }
    }
}

// The conversion is called on its own here, without the wipe. At level 80 the bonus lifts 1e307
// past the largest double, about 1.8e308, so the result is dropped and the passive crystals are
// not emptied either.
TEST_F(GameResetTest, AConversionBeyondTheNumberRangeChangesNeitherBalance)
{
    LogCapture log;
    SetCoolerLevel(6, 80);
    SetPassiveCrystals(1e307);
    SetActiveCrystals(3);
    GameReset::UpdateResetCrystals();
    EXPECT_EQ(keeper->GetPlayerPassiveCrystals(), 1e307);
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 3.);
    EXPECT_TRUE(log.Contains("no finite number"));
}

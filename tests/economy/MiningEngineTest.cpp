// The mining engine: coin draws, cryptas in play, taps and worker passes, selling, crystal earning, auto-sale,
// periodic save, the single instance and the coin drop seam.

#include "EconomyFixture.h"

#include "engine/Log.h"
#include "state/AutoSale.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <tuple>

using namespace crypta;

// ---- coin draws ----

TEST(CoinDraw, EachCoinFillsItsRoundedUpWeightThenEmptySlotsToOneHundred)
{
    // One list of weights and the draw it must give. The size is checked apart from the counts, so
    // a stray entry of some other crypta would still show up as a wrong length.
    struct Case {
        const char* what;
        ItemMiningCoins coins;
        std::vector<std::pair<int, int>> counts;   // crypta index (or -1) -> entries
        size_t size;
    };
    // A weight is a number of entries out of one hundred, rounded up: 2.5 gives 3 entries and 0.1
    // gives 1, which leaves 96 empty slots marked -1. Weights of 100 and 33 already make 133
    // entries, so that draw is neither padded nor cut.
    const Case cases[] = {
        {"item 1", {{2, 50.f}, {3, 3.f}}, {{2, 50}, {3, 3}, {-1, 47}}, 100},
        {"fractions round up", {{2, 2.5f}, {1, 0.1f}}, {{2, 3}, {1, 1}, {-1, 96}}, 100},
        {"exactly one hundred", {{5, 60.f}, {6, 40.f}}, {{5, 60}, {6, 40}, {-1, 0}}, 100},
        {"longer draws are kept", {{2, 100.f}, {3, 33.f}}, {{2, 100}, {3, 33}, {-1, 0}}, 133},
        {"no coins", {}, {{-1, 100}}, 100},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<int> draw = MiningData::BuildCoinDraw(c.coins);
        EXPECT_EQ(draw.size(), c.size);
        for(const auto& [coin, count] : c.counts)
            EXPECT_EQ(std::count(draw.begin(), draw.end(), coin), count) << coin;
    }
    // Stored order is kept: coins first in the order listed, empty slots last.
    std::vector<int> draw = MiningData::BuildCoinDraw(ItemMiningCoins{{3, 1.f}, {2, 1.f}});
    EXPECT_EQ(draw[0], 3);
    EXPECT_EQ(draw[1], 2);
    EXPECT_EQ(draw[2], -1);
}

// Works on the catalogues and counters with no engine started, so draws and timings change when a
// test asks for it and not on a timer.
class MiningDataTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        BuildCatalogues();
    }
};

TEST_F(MiningDataTest, CatalogueItemsGiveTheirDraws)
{
    struct Case {
        int item;
        size_t size;
        int empty;
        int bitcoin;
    };
    // Item 1 has weights 50 and 3, which leaves 47 slots empty. Item 8 runs to 101 entries without
    // an empty slot, which is why the engine tests below count worker steps with it.
    for(const Case& c : {Case{1, 100, 47, 0}, Case{8, 101, 0, 1}, Case{34, 115, 0, 15}, Case{52, 133, 0, 33}})
    {
        SCOPED_TRACE(c.item);
        OwnHomeItems(c.item);
        // Index 0 is the home draw, the one the player's taps use. Hired workers follow from index
        // 1.
        const std::vector<int>& draw = MiningData::workerCoins[0];
        EXPECT_EQ(draw.size(), c.size);
        // The length is kept in a second list beside the draw, so whatever rebuilds one must
        // update the other as well.
        EXPECT_EQ(MiningData::workerCoinsCount[0], static_cast<int>(c.size));
        EXPECT_EQ(std::count(draw.begin(), draw.end(), -1), c.empty);
        EXPECT_EQ(std::count(draw.begin(), draw.end(), 1), c.bitcoin);
    }
}

TEST_F(MiningDataTest, AStoredSelectionOutsideTheCatalogueMinesWithTheStartingItem)
{
    // The list is indexed like the draws, so its single entry is the home selection. The fallback
    // is item 1, and the log names the number that was rejected.
    engine->Settings().SetString("itemselectedbyworkerslist", JsonHelper::ToJson(std::vector<int32_t>{99}));
    LogCapture log;
    MiningData::UpdateMiningFormula(0);
    EXPECT_EQ(MiningData::workerCoins[0], MiningData::BuildCoinDraw(ItemData::GetItem(1)->GetMiningCoins()));
    EXPECT_TRUE(log.Contains("item 99"));
}

TEST_F(MiningDataTest, RandomCoinIsAnElementOfTheDrawAndBuildsAMissingDraw)
{
    HireFree(1);
    // Hiring left two draws, home at 0 and the worker at 1. Both lists are cut back to the home
    // entry, so the first pick for worker 1 has to build its draw before it can choose from it.
    MiningData::workerCoins->resize(1);   // as if worker 1 had been hired without its draw
    MiningData::workerCoinsCount->resize(1);
    std::map<int, int> seen;
    for(int i = 0; i < 2000; ++i)
        seen[MiningData::GetRandomCoin(1)]++;
    // This check comes before the lookups below because operator[] on a map inserts a missing key.
    // With 50, 3 and 47 entries in a hundred, 2000 picks give about 1000 of coin 2, 60 of coin 3
    // and 940 empty slots.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[-1], 0);
    EXPECT_GT(seen[2], seen[3]);
    EXPECT_GT(seen[3], 0);
    EXPECT_EQ(MiningData::workerCoinsCount->size(), 2u);
}

TEST_F(MiningDataTest, CryptasInPlayAreBitcoinTheSelectedItemsCoinsAndHeldCryptas)
{
    // With no worker hired, item 1 at home brings in coins 2 and 3. Crypta 1 is in play although
    // that item does not mine it.
    MiningData::UpdateMiningCoinsList();
    EXPECT_EQ(MiningData::GetMiningCoinsList(), (std::map<int, bool>{{1, true}, {2, true}, {3, true}}));

    HireFree(1, 6);   // coins 3 to 8
    // Neither item 1 nor item 6 mines crypta 30, so holding half a unit is what puts it in the
    // list.
    CryptaData::UpdateCryptaAmount(30, 0.5);
    MiningData::UpdateMiningCoinsList();
    std::vector<int> indexes;
    for(const auto& [index, inPlay] : MiningData::GetMiningCoinsList())
    {
        EXPECT_TRUE(inPlay);
        indexes.push_back(index);
    }
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 30}));
}

TEST_F(MiningDataTest, WorkerMiningTimeIsTheUpgradeInSecondsAndIgnoresUnusableValues)
{
    // The upgrade value is in milliseconds and the mining time in seconds, so 3000 becomes 3 here
    // and 2750 becomes 2.75 at level 2.
    MiningData::RecalculateWorkerMiningTime(GameUpgradeData::GetGameUpgrade(4));
    EXPECT_EQ(MiningData::GetWorkerMiningTime(), 3.f);
    SetGameUpgradeLevel(4, 2);
    MiningData::RecalculateWorkerMiningTime(GameUpgradeData::GetGameUpgrade(4));
    EXPECT_EQ(MiningData::GetWorkerMiningTime(), 2.75f);
    LogCapture log;
    // Zero and not-a-number are refused with a log line, and the last usable value of 2.75 s stays
    // in force. A wait of zero would leave no time between worker passes.
    MiningData::RecalculateWorkerMiningTime(0.);
    MiningData::RecalculateWorkerMiningTime(std::nan(""));
    EXPECT_EQ(MiningData::GetWorkerMiningTime(), 2.75f);
    EXPECT_TRUE(log.Contains("not usable"));
}

// ---- the engine ----

class MiningEngineTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // The list is shared with the listener, which holds its own pointer and so keeps the list
        // alive for as long as the listener exists.
        drops = std::make_shared<std::vector<Drop>>();
        auto recorded = drops;
        Engine* game = engine.get();
        MiningEngineController::onCoinDrop.AddLastingListener(
            [recorded, game](int coin, double amount, bool isWorker, float delay) {
                recorded->push_back({coin, amount, isWorker, delay, game->GetClock().Time()});
            });
    }

    // One coin drop as the listener saw it. A worker's drop is raised after its delay, so time
    // minus delay gives the moment of the mining pass behind it.
    struct Drop {
        int coin;
        double amount;
        bool isWorker;
        float delay;
        double time;   // game time at which the drop was raised
    };

    // The chance is a percentage: in the tap test, 0 gives coin 2 no bonus and 100 gives it one on
    // every tap.
    void SetBonusChance(double chance) { CryptaData::getBonusMiningChance = chance; }

    // Every crypta mines exactly 1 per worker step with no bonus, so the sum of held amounts counts the steps
    // of workers whose draw has no empty slot (item 8).
    static void OneUnitPerWorkerStep()
    {
        CryptaData::getBonusMiningChance = 0.;
        for(auto& [index, crypta] : CryptaData::GetCryptaList())
            crypta.UpdateWorkerMining(1.);
    }
    // Adds up the held amounts of the whole catalogue. The sum equals the number of steps as long
    // as nothing else in the test gives or sells crypta.
    static double WorkerSteps()
    {
        double steps = 0.;
        for(const auto& [index, crypta] : CryptaData::GetCryptaList())
            steps += crypta.GetAmount();
        return steps;
    }

    std::shared_ptr<std::vector<Drop>> drops;
};

TEST_F(MiningEngineTest, StartBuildsEverythingAndInstallsTheCounters)
{
    // Both values are stored before the start because the start reads them. The saved pair takes
    // the place of the default, and upgrade level 3 shortens the interval to 2.5 s.
    StoreDoubles("crystalearningdata", {123., 456.});
    SetGameUpgradeLevel(4, 3);
    StartMiner();
    EXPECT_EQ(MiningEngineController::miner, miner);
    EXPECT_TRUE(GameDataController::GetAutoMiningStatus());
    EXPECT_FALSE(CoolerData::GetCoolerList().empty());
    EXPECT_FALSE(ItemData::GetItemList().empty());
    // These three are Bitcoin and the two coins of item 1. The single draw below belongs to the
    // home slot, as no worker is hired.
    EXPECT_EQ(MiningData::GetMiningCoinsList().size(), 3u);
    EXPECT_EQ(MiningData::workerCoins->size(), 1u);
    EXPECT_EQ(MiningData::GetWorkerMiningTime(), 2.5f);
    EXPECT_EQ(MiningEngineController::GetCrystalEarningData(), (std::array<double, 2>{123., 456.}));
    // The keeper now saves the engine's counters.
    CryptaData::UpdateCryptaAmount(2, 4.);
    // The saved list counts from zero while crypta indexes start at 1, so crypta 2 is read back at
    // position 1.
    keeper->LocalSaveGame();
    EXPECT_EQ(keeper->GetMinedCryptaAmountList()[1], 4.);
}

TEST_F(MiningEngineTest, ASecondEngineDestroysItselfAndTheFirstKeepsRunning)
{
    StartMiner();
    MiningEngineController* first = miner;
    // The handle tests false once its object is gone, so the check below does not have to touch a
    // destroyed object.
    Handle<GameObject> second = engine->CreateObject("MiningEngine");
    second->AddComponent<MiningEngineController>();
    Advance(0.1);
    EXPECT_EQ(MiningEngineController::miner, first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->IsAlive());
}

TEST_F(MiningEngineTest, TapsHitTheBonusByChanceButNeverForBitcoin)
{
    StartMiner();
    Crypta& everex = Coin(2);
    // Plain and bonus taps are set to 1 and 10 units, so the returned value tells which of the two
    // was chosen.
    everex.UpdatePlayerMining(1.);
    everex.UpdatePlayerMiningBns(10.);
    Crypta& bitcoin = Coin(1);
    bitcoin.UpdatePlayerMining(1.);
    bitcoin.UpdatePlayerMiningBns(10.);
    struct Case {
        double chance;
        int coin;
        double expected;
    };
    // The third case holds the rule for Bitcoin: even at a chance of 100 a tap pays the plain 1.
    // Each case is tapped fifty times because a single tap could match by luck if the chance were
    // wrong.
    for(const Case& c : {Case{0., 2, 1.}, Case{100., 2, 10.}, Case{100., 1, 1.}, Case{0., 1, 1.}})
    {
        SetBonusChance(c.chance);
        for(int i = 0; i < 50; ++i)
            ASSERT_EQ(miner->UpdateCryptaAmount(c.coin, 0), c.expected) << c.chance << " " << c.coin;
    }
}

TEST_F(MiningEngineTest, ATapMinesItsSlotAndDropsItsCoinAtOnce)
{
    StartMiner();
    double before = CryptaData::GetCryptaAmount(2);
    double amount = miner->UpdateCryptaAmount(2, 0);
    EXPECT_DOUBLE_EQ(amount, 1.3);
    // The returned amount is the very number added to the holdings, so both sides do the same
    // addition and can be compared exactly.
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), before + amount);
    ASSERT_EQ(drops->size(), 1u);
    EXPECT_EQ(drops->back().coin, 2);
    EXPECT_EQ(drops->back().amount, amount);
    EXPECT_FALSE(drops->back().isWorker);
    EXPECT_EQ(drops->back().delay, 0.f);

    // An empty slot mines nothing but still drops an empty coin.
    EXPECT_EQ(miner->UpdateCryptaAmount(-1, 0), 0.);
    ASSERT_EQ(drops->size(), 2u);
    EXPECT_EQ(drops->back().coin, -1);
    EXPECT_EQ(drops->back().amount, 0.);
    // The player's taps never count as a worker's mined money.
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 0.);
}

TEST_F(MiningEngineTest, PlayerMinesDrawsFromTheHomeDraw)
{
    StartMiner();
    // Item 1 puts 50 entries of coin 2 and 3 of coin 3 among 100, so 300 taps hit them about 150
    // and 9 times. Empty picks drop a coin too, which is why the drops match the taps one for one.
    for(int i = 0; i < 300; ++i)
        miner->PlayerMines();
    double everex = CryptaData::GetCryptaAmount(2);
    double shift = CryptaData::GetCryptaAmount(3);
    EXPECT_GT(everex, shift);
    EXPECT_GT(shift, 0.);
    EXPECT_EQ(drops->size(), 300u);
}

TEST_F(MiningEngineTest, NoCoinDropsOnAScreenWhoseBuilderSaysSo)
{
    // The start screen's builder sets the flag (the real one is in CoinDropTest); the rule reads only the flag.
    engine->RegisterScene("Title", [](Engine&, Scene& scene) { scene.SetFlag(SceneFlags::noCoinDrop); });
    engine->RegisterScene("Room", [](Engine&, Scene&) {});
    // A frame runs after the load so that the scene and its flag are in place before the tap. The
    // same engine is tapped again in the second scene, so its object has to outlive a scene
    // change.
    engine->LoadScene("Title");
    Advance(1. / 60.);
    StartMiner();
    miner->PlayerMines();
    EXPECT_TRUE(drops->empty());

    engine->LoadScene("Room");
    Advance(1. / 60.);
    miner->PlayerMines();
    EXPECT_EQ(drops->size(), 1u);
}

TEST_F(MiningEngineTest, WorkersMineOneIntervalAfterStartAndDropTheirCoinsWithinFourSeconds)
{
    // The catalogues must exist before anyone is hired, since hiring builds a draw from the item's
    // coins.
    BuildCatalogues();
    HireFree(2, 8);
    StartMiner();
    // Set after the start, so that nothing the start calculates can replace these amounts.
    OneUnitPerWorkerStep();
    Advance(2.9);
    EXPECT_EQ(WorkerSteps(), 0.);
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 0.);

    // The clock goes from 2.9 s to 3.1 s and so passes the first interval. Two workers then make
    // two steps.
    Advance(0.2);
    EXPECT_EQ(WorkerSteps(), 2.);
    Advance(4.);   // every drop of the first pass has fallen by 7 s; the second pass ran at 6 s
    int firstPassDrops = 0;
    // Time minus delay finds the pass: a drop raised at 5.5 s with a delay of 2.5 s belongs to the
    // pass at 3 s. Drops of the second pass may fall as late as 10 s, so how many of them are here
    // at 7.1 s is left open and the first pass alone is counted.
    for(const Drop& d : *drops)
    {
        EXPECT_TRUE(d.isWorker);
        EXPECT_GE(d.delay, 0.f);
        EXPECT_LE(d.delay, 4.f);
        EXPECT_EQ(d.amount, 1.);
        // Each drop comes its own delay after its pass (to within a frame).
        double pass = d.time - d.delay;
        if(std::abs(pass - 3.) < 1. / 30.)
            ++firstPassDrops;
        else
            EXPECT_NEAR(pass, 6., 0.1);
    }
    EXPECT_EQ(firstPassDrops, 2);
    // Mined money is amount × the price at that moment, per worker and in total.
    const std::vector<double>& mined = WorkerData::GetWorkerMiningDataList();
    ASSERT_EQ(mined.size(), 2u);
    EXPECT_GT(mined[0], 0.);
    EXPECT_GT(mined[1], 0.);
    EXPECT_GT(WorkerData::GetTotalWorkerMined(), 0.);
}

TEST_F(MiningEngineTest, TheLoopRereadsTheWorkersAndTheIntervalEachPass)
{
    BuildCatalogues();
    StartMiner();
    OneUnitPerWorkerStep();
    // The clock stands at 1 s for the first hire, then at 3.5, 6.5, 8.5, 12.5 and 13.5 s for the
    // checks, where the steps read 1, 2, 2, 6 and 8.
    Advance(1.);
    HireFree(1, 8);   // hired during the first wait: mines in the first pass
    Advance(2.5);
    EXPECT_EQ(WorkerSteps(), 1.);
    Advance(3.);      // pass at 6 s
    EXPECT_EQ(WorkerSteps(), 2.);

    // A faster interval takes effect from the next wait on: the wait begun at 6 s still ends at 9 s.
    SetGameUpgradeLevel(4, 10);   // 1000 ms
    // The recalculation turns the stored 1000 ms into the 1 s that the loop picks up when it
    // begins its next wait.
    MiningData::RecalculateWorkerMiningTime(GameUpgradeData::GetGameUpgrade(4));
    Advance(2.);
    EXPECT_EQ(WorkerSteps(), 2.);
    Advance(4.);      // passes at 9, 10, 11 and 12 s
    EXPECT_EQ(WorkerSteps(), 6.);
    HireFree(1, 8);
    Advance(1.);      // pass at 13 s, two workers
    EXPECT_EQ(WorkerSteps(), 8.);
}

TEST_F(MiningEngineTest, RelaunchDropsDrawsOfWorkersNoLongerHired)
{
    BuildCatalogues();
    HireFree(3);
    StartMiner();
    // Three workers and the home slot make four draws. After the counters are reset and the engine
    // relaunched, the home draw is the one left.
    EXPECT_EQ(MiningData::workerCoins->size(), 4u);
    EconomyCountersImpl::Instance().ResetInMemoryCounters();
    miner->RelunchMiningEngine();
    EXPECT_EQ(MiningData::workerCoins->size(), 1u);
}

// ---- selling and crystal earning ----

TEST_F(MiningEngineTest, SellingPaysAmountTimesPriceAndResetsTheHeldAmount)
{
    StartMiner();
    CryptaData::UpdateCryptaAmount(2, 3.);
    Coin(2).GetCryptaPrice().SetNewPrice(120.);
    int refreshed = 0;
    int refreshedCoin = 0;
    MiningEngineController::onCryptaAmountChanged.AddLastingListener([&](int coin) {
        ++refreshed;
        refreshedCoin = coin;
    });
    // Three units at 120 pay 360. The same 360 comes off the 10,000,000 that must be sold before
    // the next crystal event.
    miner->SellCryptaById(2);
    EXPECT_EQ(keeper->GetPlayerMoney(), 360.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    EXPECT_EQ(MiningEngineController::GetCrystalEarningData()[0], 10000000. - 360.);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(refreshedCoin, 2);
    // Selling nothing adds nothing.
    miner->SellCryptaById(2);
    EXPECT_EQ(keeper->GetPlayerMoney(), 360.);
}

TEST_F(MiningEngineTest, SellAllSellsEverythingButBitcoin)
{
    StartMiner();
    // Bitcoin has its own amount functions and must keep its 5 units. With one unit of each other
    // crypta, the expected income is the plain sum of two prices.
    CryptaData::UpdateBitcoinAmount(5.);
    CryptaData::UpdateCryptaAmount(2, 1.);
    CryptaData::UpdateCryptaAmount(54, 1.);
    miner->SellAllCrypta();
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 5.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(54), 0.);
    EXPECT_EQ(keeper->GetPlayerMoney(),
              Coin(2).GetCryptaPrice().GetNewPrice() + Coin(54).GetCryptaPrice().GetNewPrice());
}

TEST_F(MiningEngineTest, ASaleTheMoneyCannotHoldKeepsTheCrypta)
{
    StartMiner();
    // The money starts just under the largest double, about 1.797e308, so the proceeds cannot be
    // added. The sale has to be refused before either side changes, or the crypta would be gone
    // with nothing paid for it.
    SetMoney(1.7e308);
    CryptaData::UpdateCryptaAmount(54, 1e300);
    LogCapture log;
    miner->SellCryptaById(54);
    EXPECT_EQ(CryptaData::GetCryptaAmount(54), 1e300);
    EXPECT_EQ(keeper->GetPlayerMoney(), 1.7e308);
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(MiningEngineTest, CrystalEarningSequence)
{
    // One run of sales from a fresh pair. The first number of the pair is what must still be sold
    // before the next event, and the second is the size of the current step.
    struct Case {
        const char* what;
        std::vector<double> sales;
        double passiveBefore;
        double remaining;
        double step;
        double passiveAfter;
    };
    // An event comes when the remainder reaches zero. The step then grows by 2.145 percent and is
    // added to the remainder: 12,000,000 overshoots by 2,000,000, and 10,214,500 less that leaves
    // 8,214,500. A sale of 30,000,000 is still 9,785,500 short after one step, so a second step of
    // 10,433,601.025 leaves 648,101.025 and a second crystal is paid.
    const Case cases[] = {
        {"below the first step", {9999999.}, 0., 1., 1e7, 0.},
        {"exactly the first step", {1e7}, 0., 10214500., 10214500., 1.},
        {"two units at 6 000 000", {12000000.}, 0., 8214500., 10214500., 1.},
        {"one sale of 30 000 000", {30000000.}, 0., 648101.025, 10433601.025, 2.},
        {"three sales across two steps", {5e6, 5e6, 5e6}, 0., 5214500., 10214500., 1.},
        {"one percent of 250 passive crystals", {1e7}, 250., 10214500., 10214500., 252.5},
        {"199 passive crystals still earn 1.99", {1e7}, 199., 10214500., 10214500., 200.99},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The load comes before the assignment, because a load after it could replace the pair set
        // here.
        MiningEngineController::EnsureCrystalEarningDataLoaded();
        MiningEngineController::crystalEarningData = {1e7, 1e7};
        // The keeper takes a change and not a new value, so going from 1 to 250 passes 249. An
        // event pays one percent of the passive crystals but at least 1: 250 earn 2.5, while none
        // at all still earn 1.
        keeper->UpdatePlayerPassiveCrystalsBy(c.passiveBefore - keeper->GetPlayerPassiveCrystals());
        // A controller without a game object is enough, because the pair it updates is static.
        MiningEngineController controller;
        for(double sale : c.sales)
            controller.UpdateCrystalEarningData(sale);
        const auto& pair = MiningEngineController::GetCrystalEarningData();
        EXPECT_NEAR(pair[0], c.remaining, 1e-6);
        EXPECT_NEAR(pair[1], c.step, 1e-6);
        EXPECT_NEAR(keeper->GetPlayerPassiveCrystals(), c.passiveAfter, 1e-9);
    }
}

TEST_F(MiningEngineTest, ACrystalEventSavesThePair)
{
    StartMiner();
    // Selling exactly one step leaves a remainder of 0, so both numbers become the new step. No
    // frame runs in this test, so the event itself wrote the pair and not the periodic save.
    miner->UpdateCrystalEarningData(1e7);
    std::vector<double> saved = keeper->GetCrystalEarningData();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], 10214500.);
    EXPECT_EQ(saved[1], 10214500.);
}

TEST_F(MiningEngineTest, AnUnusableSavedCounterStartsAgainFromTheDefault)
{
    struct Case {
        const char* what;
        std::vector<double> saved;
        std::array<double, 2> loaded;
    };
    // A missing number is filled in alone, so a list with just 5 keeps its 5. A number out of
    // range discards the whole pair, even when the other one is usable.
    const Case cases[] = {
        {"usable", {5., 20.}, {5., 20.}},
        {"short list", {5.}, {5., 1e7}},
        {"empty list", {}, {1e7, 1e7}},
        {"zero step", {5., 0.}, {1e7, 1e7}},
        {"negative step", {5., -3.}, {1e7, 1e7}},
        {"negative remainder", {-5., 20.}, {1e7, 1e7}},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StoreDoubles("crystalearningdata", c.saved);
        MiningEngineController::SetCrystalEarningData();
        EXPECT_EQ(MiningEngineController::GetCrystalEarningData(), c.loaded);
    }
}

// ---- auto-sale ----

TEST_F(MiningEngineTest, AutoSaleStartsFromTheSavedMode)
{
    struct Case {
        bool any;
        bool good;
        bool anyRunning;
        bool goodRunning;
    };
    // When both flags are saved, the any-price mode wins and the good-price timer does not start.
    for(const Case& c : {Case{false, false, false, false}, Case{true, false, true, false},
                         Case{false, true, false, true}, Case{true, true, true, false}})
    {
        SCOPED_TRACE(std::to_string(c.any) + std::to_string(c.good));
        AutoSale mode;
        mode.isSellByAnyPrice = c.any;
        mode.isSellByGoodPrice = c.good;
        // The mode has to be saved before the engine starts, since the start decides which timer
        // to run.
        keeper->SetAutoSale(mode);
        StartMiner();
        EXPECT_EQ(miner->IsAutoSaleAnyPriceRunning(), c.anyRunning);
        EXPECT_EQ(miner->IsAutoSaleGoodPriceRunning(), c.goodRunning);
        // The next case needs a first engine again. If this one stayed alive, the next StartMiner
        // would create a second engine, which destroys itself. The frame that follows lets the
        // removal finish.
        engine->Destroy(miner->GetGameObject());
        Advance(1. / 60.);
        GameDataController::SetAutoMiningStatus(false);
    }
}

TEST_F(MiningEngineTest, AnyPriceSellsAtOnceAndEverySevenSeconds)
{
    StartMiner();
    CryptaData::UpdateCryptaAmount(2, 1.);
    miner->InvokeAutoSaleAnyPrice();
    // One frame is enough for the immediate sale. The refill is still held at about 6.52 s and
    // gone at about 7.12 s, which brackets the sale at 7 s.
    Advance(1. / 60.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    CryptaData::UpdateCryptaAmount(2, 1.);
    Advance(6.5);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 1.);
    Advance(0.6);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
}

TEST_F(MiningEngineTest, ChoosingTheSameOptionTwiceLeavesOneTimer)
{
    StartMiner();
    int sales = 0;
    CryptaData::UpdateCryptaAmount(2, 1.);
    // The selling screen's sequence for each choice: cancel, then start the chosen mode.
    for(int i = 0; i < 2; ++i)
    {
        miner->DisableInvokeAutoSale();
        miner->InvokeAutoSaleAnyPrice();
    }
    // A second start without a cancel still leaves one any-price timer.
    miner->InvokeAutoSaleAnyPrice();
    Advance(1. / 60.);
    // One unit is added each second and the money is compared across that second, so the count is
    // of seconds that brought income. A tenth sale would come at 70 s, after the loop has ended.
    for(int second = 0; second < 66; ++second)
    {
        CryptaData::UpdateCryptaAmount(2, 1.);
        double before = keeper->GetPlayerMoney();
        Advance(1.);
        if(keeper->GetPlayerMoney() > before)
            ++sales;
    }
    EXPECT_EQ(sales, 9);   // at 7, 14, … 63 s
    miner->DisableInvokeAutoSale();
    EXPECT_FALSE(miner->IsAutoSaleAnyPriceRunning());
    EXPECT_FALSE(miner->IsAutoSaleGoodPriceRunning());
}

TEST_F(MiningEngineTest, GoodPriceSellsOnlyWhatRoseInTheLastDriftStep)
{
    StartMiner();
    struct Case {
        double oldPrice;
        double newPrice;
        bool sold;
    };
    // The new price must be strictly above the old one: 101 against 100 sells, while an unchanged
    // 100 is kept.
    for(const Case& c : {Case{100., 101., true}, Case{100., 100., false}, Case{100., 99., false}})
    {
        // Adds whatever is lacking to hold exactly one unit, because the case before may have sold
        // the crypta or kept it.
        CryptaData::UpdateCryptaAmount(2, 1. - CryptaData::GetCryptaAmount(2));
        Coin(2).GetCryptaPrice().SetOldPrice(c.oldPrice);
        Coin(2).GetCryptaPrice().SetNewPrice(c.newPrice);
        miner->AutoSaleByGoodPrice();
        EXPECT_EQ(CryptaData::GetCryptaAmount(2), c.sold ? 0. : 1.) << c.newPrice;
    }
    // Bitcoin is never sold, whatever its price does.
    CryptaData::UpdateBitcoinAmount(1.);
    Coin(1).GetCryptaPrice().SetNewPrice(11.);
    miner->AutoSaleByGoodPrice();
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 1.);
}

TEST_F(MiningEngineTest, TheResetCancelsAutoSale)
{
    AutoSale mode;
    mode.isSellByGoodPrice = true;
    keeper->SetAutoSale(mode);
    StartMiner();
    ASSERT_TRUE(miner->IsAutoSaleGoodPriceRunning());
    CryptaData::UpdateBitcoinAmount(3.);
    CryptaData::UpdateCryptaAmount(2, 3.);
    HireFree(2);
    // The reset is called on the keeper, yet it has to reach the running engine's timer and the
    // counters in memory too. The Bitcoin amount survives it, while coin 2, the workers and their
    // mined total return to zero.
    keeper->ResetGame();
    EXPECT_FALSE(miner->IsAutoSaleGoodPriceRunning());
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 3.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 0);
    EXPECT_EQ(WorkerData::GetTotalWorkerMined(), 0.);
}

// ---- drift and saving on the engine's timers ----

TEST_F(MiningEngineTest, PricesDriftEveryFourSeconds)
{
    StartMiner();
    Advance(1. / 60.);
    double first = Coin(2).GetCryptaPrice().GetNewPrice();
    EXPECT_NE(first, 100.);   // the first step runs at once
    // The clock is at about 3.92 s here, before the second step. At about 4.12 s that step has
    // moved the current price into the old one, so the old price equals the value noted after the
    // first step.
    Advance(3.9);
    EXPECT_EQ(Coin(2).GetCryptaPrice().GetNewPrice(), first);
    Advance(0.2);
    EXPECT_EQ(Coin(2).GetCryptaPrice().GetOldPrice(), first);
}

TEST_F(MiningEngineTest, StatisticsAreSavedEveryMinuteWithoutCryptaAmounts)
{
    BuildCatalogues();
    HireFree(1);
    StartMiner();
    Advance(1. / 60.);
    CryptaData::UpdateCryptaAmount(2, 5.);
    Advance(50.);
    // From here on the worker mines nothing worth money, so the minute's save must match memory exactly.
    for(auto& [index, crypta] : CryptaData::GetCryptaList())
        crypta.UpdateWorkerMining(0.);
    // This brings the clock to about 59.02 s, just short of the save. A worker pass also falls at
    // 60 s, and with its yield at zero it cannot move the totals away from what was saved.
    Advance(9.);
    // Read before the save, so the difference found below shows that a save took place in the last
    // 1.1 s.
    std::vector<double> storedMined = keeper->GetWorkerMiningDataList();
    Advance(1.1);
    EXPECT_EQ(keeper->GetWorkerMiningDataList(), WorkerData::GetWorkerMiningDataList());
    EXPECT_NE(keeper->GetWorkerMiningDataList(), storedMined);
    // The total is kept as 15-digit number text.
    EXPECT_NEAR(keeper->GetTotalMiningAmount(), WorkerData::GetTotalWorkerMined(), 1e-12 * WorkerData::GetTotalWorkerMined());
    // Crypta 2 holds at least 5 units in memory, but the saved list still has 0 for it, as this
    // save leaves held amounts out.
    EXPECT_EQ(keeper->GetMinedCryptaAmountList()[1], 0.);
}

TEST_F(MiningEngineTest, ThePeriodicSaveMovesTheLastPlayedTimeOnlyWhenNothingIsPending)
{
    keeper->SetLastPlayedTime();
    DateTime stored = keeper->GetLastPlayedTime();
    StartMiner();
    // A pending haul is counted from the stored time, so moving that time would shorten the haul.
    // No frame runs after the jump, which makes the final difference exactly 100 s.
    GameDataController::SetIsOfflineMiningCollected(false);
    JumpCalendar(100.);
    miner->SaveGameStats();
    EXPECT_EQ(keeper->GetLastPlayedTime(), stored);
    GameDataController::SetIsOfflineMiningCollected(true);
    miner->SaveGameStats();
    EXPECT_EQ(keeper->GetLastPlayedTime(), stored + std::chrono::seconds{100});
}

// ---- leaderboard report and country codes ----

TEST_F(MiningEngineTest, TheLeaderboardReportRunsOnceAtStartUntilItsRequestCompletes)
{
    // The leaderboard client as a test steers it: it holds each report's completion until the test runs it.
    struct HeldReports : LeaderboardNotAvailable {
        int reports = 0;
        std::function<void()> finish;
        void ReportPlayer(std::function<void()> done) override
        {
            ++reports;
            finish = std::move(done);
        }
    };
    // Installed before the engine starts, because the first report goes out at the start. This
    // local pointer also keeps the two references below valid.
    auto leaderboard = std::make_shared<HeldReports>();
    GameServices::Current().leaderboard = leaderboard;
    int& reports = leaderboard->reports;
    std::function<void()>& finish = leaderboard->finish;
    StartMiner();
    Advance(10.);
    EXPECT_EQ(reports, 1);
    ASSERT_TRUE(finish);
    // Ten seconds with the request open brought no second report. Once it is finished, a direct
    // call sends one again.
    finish();
    Advance(1. / 60.);
    miner->UpdatePlayerLeaderboardData();
    EXPECT_EQ(reports, 2);
}

TEST(CountryCode, SystemLanguageMapsToItsFlagCode)
{
    // The result is a country's code and not a language's, so Basque and Catalan share es and
    // Ukrainian gives ua. A name without an entry falls back to zz.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "us"}, {"Russian", "ru"}, {"Basque", "es"}, {"Catalan", "es"}, {"SerboCroatian", "rs"},
        {"Ukrainian", "ua"}, {"Unknown", "zz"}, {"ChineseSimplified", "zz"}, {"", "zz"},
    };
    for(const auto& [language, code] : cases)
        EXPECT_EQ(MiningEngineController::ToCountryCode(language), code) << language;
}

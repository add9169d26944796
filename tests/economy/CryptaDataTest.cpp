// The crypta catalogue: its table, the saved amounts and levels it starts from, the bonus mining law, the price
// centre, the drift and the mining amounts.

#include "EconomyFixture.h"

#include "engine/Log.h"

#include <cmath>

using namespace crypta;

using CryptaCatalogueTest = EconomyTest;

TEST_F(CryptaCatalogueTest, TellingRowsOfTheTable)
{
    struct Row {
        int index;
        const char* code;
        const char* nameKey;
        double defaultPrice;
        double startPrice;
    };
    const Row rows[] = {
        {1, "btc", "Bitcoin", 10, 5000},        {2, "evx", "Everex", 100, 5000},
        {9, "pay", "TenX", 1.5e7, 7.5e8},       {10, "eng", "Enigma", 6e7, 6e8},
        {33, "lsk", "Lisk", 1.05e23, 1.05e24},  {48, "gno", "Gnosis", 7e31, 7e32},
        {49, "dgd", "DigixDAO", 1.25e35, 1.25e36}, {50, "dcr", "Decred", 1e33, 1e34},
        {54, "dash", "Dash", 2.5e35, 2.5e36},
    };
    for(const Row& row : rows)
    {
        SCOPED_TRACE(row.index);
        const Crypta& crypta = Coin(row.index);
        EXPECT_EQ(crypta.GetIndex(), row.index);
        EXPECT_EQ(crypta.GetCode(), row.code);
        EXPECT_EQ(crypta.GetNameKey(), row.nameKey);
        EXPECT_EQ(crypta.GetCryptaPrice().GetDefaultPrice(), row.defaultPrice);
        EXPECT_EQ(crypta.GetBonusMining().GetStartPrice(), row.startPrice);
    }
}

TEST_F(CryptaCatalogueTest, EveryRecordStartsFromItsDefaultPriceAndTheRuleOfItsStartPrice)
{
    const auto& list = CryptaData::GetCryptaList();
    ASSERT_EQ(list.size(), 54u);
    int expectedIndex = 1;
    for(const auto& [index, crypta] : list)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(index, expectedIndex++);
        const CryptaPrice& price = crypta.GetCryptaPrice();
        EXPECT_EQ(price.GetUpgradedPrice(), price.GetDefaultPrice());
        EXPECT_EQ(price.GetOldPrice(), price.GetDefaultPrice());
        EXPECT_EQ(price.GetNewPrice(), price.GetDefaultPrice());
        double factor = index == 1 ? 500. : index <= 9 ? 50. : 10.;
        EXPECT_DOUBLE_EQ(crypta.GetBonusMining().GetStartPrice(), factor * price.GetDefaultPrice());
        EXPECT_EQ(crypta.GetAmount(), 0.);
        EXPECT_EQ(crypta.GetBonusMining().GetLevel(), 0.);
        // Placeholders until the mining engine computes the amounts.
        EXPECT_EQ(crypta.GetPlayerMining(), 1.3);
        EXPECT_EQ(crypta.GetWorkerMiningBns(), 1.3);
    }
    EXPECT_EQ(CryptaData::GetDefaultMinedCryptaAmountList(), std::vector<double>(54, 0.));
    std::vector<bool> mining = CryptaData::GetDefaultMiningCryptaList();
    EXPECT_TRUE(mining[0] && mining[1]);
    EXPECT_EQ(std::count(mining.begin(), mining.end(), true), 2);
    EXPECT_EQ(CryptaData::changeCryptaPriceRepeatRate, 4.f);
    EXPECT_EQ(CryptaData::autoSaleRepeatRate, 7.f);
}

TEST_F(CryptaCatalogueTest, StartsFromTheSavedAmountsAndLevels)
{
    std::vector<double> amounts(54, 0.);
    amounts[0] = 12.5;
    amounts[53] = 3.;
    std::vector<double> levels(54, 0.);
    levels[1] = 3.;
    StoreDoubles("minedcryptaamountlist", amounts);
    StoreDoubles("bonusmininglevelList", levels);

    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 12.5);
    EXPECT_EQ(CryptaData::GetCryptaAmount(54), 3.);
    const BonusMining& bonus = Coin(2).GetBonusMining();
    EXPECT_EQ(bonus.GetLevel(), 3.);
    EXPECT_EQ(bonus.GetMultiplicator(), 7.);
    EXPECT_DOUBLE_EQ(bonus.GetStep1Price(), 5000. * 3.375);
}

TEST_F(CryptaCatalogueTest, AShortOrBadSavedListNeverReadsPastItsEnd)
{
    // An older or hand-edited store: three amounts and one negative level.
    StoreDoubles("minedcryptaamountlist", {1., 2., 3.});
    StoreDoubles("bonusmininglevelList", {0., -4.});
    LogCapture log;
    EXPECT_EQ(CryptaData::GetCryptaAmount(3), 3.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(4), 0.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(54), 0.);
    EXPECT_EQ(Coin(2).GetBonusMining().GetLevel(), 0.);
    EXPECT_EQ(Coin(2).GetBonusMining().GetMultiplicator(), 1.);
    EXPECT_TRUE(log.Contains("bonus mining level of crypta 2"));
}

TEST_F(CryptaCatalogueTest, LookupsOutsideTheTableFindNothing)
{
    EXPECT_EQ(CryptaData::FindCoinData(0), nullptr);
    EXPECT_EQ(CryptaData::FindCoinData(55), nullptr);
    EXPECT_EQ(CryptaData::FindCoinData(-1), nullptr);
    EXPECT_NE(CryptaData::FindCoinData(54), nullptr);
}

TEST_F(CryptaCatalogueTest, SaveWritesEveryAmountAtItsIndexAndResetKeepsBitcoin)
{
    CryptaData::UpdateBitcoinAmount(7.);
    CryptaData::UpdateCryptaAmount(2, 5.);
    CryptaData::UpdateCryptaAmount(2, -1.5);
    CryptaData::UpdateCryptaAmount(54, 2.);
    CryptaData::SaveCryptaMiningData();
    std::vector<double> saved = keeper->GetMinedCryptaAmountList();
    ASSERT_EQ(saved.size(), 54u);
    EXPECT_EQ(saved[0], 7.);
    EXPECT_EQ(saved[1], 3.5);
    EXPECT_EQ(saved[53], 2.);

    CryptaData::ResetMinedCrypta();
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 7.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(54), 0.);
}

TEST_F(CryptaCatalogueTest, AnAmountThatWouldStopBeingFiniteIsRefused)
{
    CryptaData::UpdateCryptaAmount(2, 1e308);
    LogCapture log;
    CryptaData::UpdateCryptaAmount(2, 1e308);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 1e308);
    EXPECT_TRUE(log.Contains("not a finite number"));
}

TEST(BonusMiningLaw, PricesAndMultiplicatorByLevel)
{
    struct Case {
        double level;
        double step1;
        double step10;
        double multiplicator;
    };
    const Case cases[] = {
        {0, 5000, 561650, 1},
        {1, 7500, 7500 * 112.33, 2},
        {2, 11250, 11250 * 112.33, 4},
        {3, 16875, 16875 * 112.33, 7},
        {10, 5000 * std::pow(1.5, 10), 5000 * std::pow(1.5, 10) * 112.33, 56},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        BonusMining bonus(c.level, 5000.);
        EXPECT_DOUBLE_EQ(bonus.GetStep1Price(), c.step1);
        EXPECT_DOUBLE_EQ(bonus.GetStep10Price(), c.step10);
        EXPECT_EQ(bonus.GetMultiplicator(), c.multiplicator);
    }
}

TEST_F(CryptaCatalogueTest, RecalculatingBonusMiningTouchesOnlyChangedLevels)
{
    CryptaData::EnsureBuilt();
    // A price someone set by hand shows whether a record was recomputed.
    Coin(3).GetBonusMining().SetStep1Price(1.);
    keeper->UpdateBonusMiningLevelList(2, 1.);
    CryptaData::RecalculateBonusMiningAmounts();
    EXPECT_EQ(Coin(2).GetBonusMining().GetLevel(), 1.);
    EXPECT_EQ(Coin(2).GetBonusMining().GetStep1Price(), 7500.);
    EXPECT_EQ(Coin(2).GetBonusMining().GetMultiplicator(), 2.);
    EXPECT_EQ(Coin(3).GetBonusMining().GetStep1Price(), 1.);
}

// ---- prices ----

class CryptaPriceTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        BuildCatalogues();
        MiningData::UpdateMiningCoinsList();
    }
};

TEST_F(CryptaPriceTest, CentreOfAFreshGameIsTheDefaultPrice)
{
    CryptaData::RecalculateCryptaSellRates(1.);
    for(const auto& [index, crypta] : CryptaData::GetCryptaList())
        EXPECT_EQ(crypta.GetCryptaPrice().GetUpgradedPrice(), crypta.GetCryptaPrice().GetDefaultPrice()) << index;
}

TEST_F(CryptaPriceTest, CentreGrowsWithCoolersCrystalsAndBoost)
{
    SetCoolerLevel(2, 2);   // +30 % of the default price
    SetCoolerLevel(3, 1);   // +5 % per active crystal
    keeper->UpdatePlayerActiveCrystalsBy(5.);
    struct Case {
        double boost;
        double everex;
    };
    for(const Case& c : {Case{1., 155.}, Case{4., 620.}, Case{1., 155.}})
    {
        CryptaData::RecalculateCryptaSellRates(c.boost);
        EXPECT_DOUBLE_EQ(Coin(2).GetCryptaPrice().GetUpgradedPrice(), c.everex) << c.boost;
        // The sell price itself only moves with the next drift step.
        EXPECT_EQ(Coin(2).GetCryptaPrice().GetNewPrice(), 100.);
    }
}

TEST_F(CryptaPriceTest, DriftMovesCryptasInPlayAroundTheirCentre)
{
    ASSERT_TRUE(MiningData::GetMiningCoinsList().count(2));
    ASSERT_FALSE(MiningData::GetMiningCoinsList().count(20));
    for(int step = 0; step < 200; ++step)
    {
        double before = Coin(2).GetCryptaPrice().GetNewPrice();
        CryptaData::ChangeSellRate();
        const CryptaPrice& everex = Coin(2).GetCryptaPrice();
        ASSERT_EQ(everex.GetOldPrice(), before);
        ASSERT_GE(everex.GetNewPrice(), 70.);
        ASSERT_LE(everex.GetNewPrice(), 130.);
        ASSERT_EQ(Coin(1).GetCryptaPrice().GetNewPrice(), 10.);
        ASSERT_EQ(Coin(1).GetCryptaPrice().GetOldPrice(), 10.);
    }
    // A crypta not in play keeps its price until it enters.
    EXPECT_EQ(Coin(20).GetCryptaPrice().GetNewPrice(), 6e15);
    EXPECT_EQ(Coin(20).GetCryptaPrice().GetOldPrice(), 6e15);
}

TEST_F(CryptaPriceTest, DriftFactorIsAFreshFloatPerCrypta)
{
    CryptaData::UpdateCryptaAmount(4, 1.);
    MiningData::UpdateMiningCoinsList();
    Random expected(777);
    engine->GetRandom().Seed(777);
    CryptaData::ChangeSellRate();
    // Cryptas 2, 3 and 4 in index order, each with its own draw, widened from float.
    for(int index : {2, 3, 4})
    {
        double r = static_cast<double>(expected.Range(0.7f, 1.3f));
        EXPECT_EQ(Coin(index).GetCryptaPrice().GetNewPrice(), Coin(index).GetCryptaPrice().GetUpgradedPrice() * r)
            << index;
    }
}

// ---- mining amounts ----

using MiningAmountsTest = CryptaPriceTest;

TEST_F(MiningAmountsTest, AFreshGameMinesTheBaseAmountEverywhere)
{
    CryptaData::RecalculateMiningAmounts();
    for(const auto& [index, crypta] : CryptaData::GetCryptaList())
    {
        SCOPED_TRACE(index);
        EXPECT_DOUBLE_EQ(crypta.GetPlayerMining(), 1.3);
        EXPECT_DOUBLE_EQ(crypta.GetWorkerMining(), 1.3);
        EXPECT_EQ(crypta.GetPlayerMiningBns(), crypta.GetPlayerMining());
        EXPECT_EQ(crypta.GetWorkerMiningBns(), crypta.GetWorkerMining());
    }
}

TEST_F(MiningAmountsTest, UpgradesCoolersAndBonusLevelsRaiseTheirOwnAmounts)
{
    keeper->UpdateBonusMiningLevelList(3, 3.);
    CryptaData::RecalculateBonusMiningAmounts();
    SetGameUpgradeLevel(6, 2);   // +20 % per tap
    SetGameUpgradeLevel(8, 2);   // bonus factor 25 × 0.013
    SetGameUpgradeLevel(9, 2);   // +5 % Bitcoin
    SetCoolerLevel(1, 2);        // +25 % per tap
    SetCoolerLevel(4, 2);        // +50 % Bitcoin
    CryptaData::RecalculateMiningAmounts();

    const double k = 0.013;
    double p = (20 * k + 1.3) + 25 * k;
    double e = 25 * k;
    double b = (5 * k + 1.3) + 50 * k;
    EXPECT_EQ(Coin(1).GetPlayerMining(), b);
    EXPECT_EQ(Coin(1).GetPlayerMiningBns(), b);
    EXPECT_EQ(Coin(1).GetWorkerMining(), b);
    EXPECT_EQ(Coin(1).GetWorkerMiningBns(), b);
    EXPECT_DOUBLE_EQ(b, 1.3 * 1.55);

    EXPECT_EQ(Coin(2).GetPlayerMining(), p);
    EXPECT_DOUBLE_EQ(p, 1.3 * 1.45);
    EXPECT_EQ(Coin(2).GetPlayerMiningBns(), e * (p / 100) + p);
    // Worker amounts of the other cryptas do not follow the tap upgrades.
    EXPECT_EQ(Coin(2).GetWorkerMining(), 1.3);
    EXPECT_EQ(Coin(2).GetWorkerMiningBns(), e * (1.3 / 100) + 1.3);

    EXPECT_EQ(Coin(3).GetPlayerMining(), p * 7);
    EXPECT_EQ(Coin(3).GetWorkerMining(), 1.3 * 7);
}

TEST_F(MiningAmountsTest, BonusLevelThreeTapsNinePointOne)
{
    keeper->UpdateBonusMiningLevelList(2, 3.);
    CryptaData::RecalculateBonusMiningAmounts();
    CryptaData::RecalculateMiningAmounts();
    EXPECT_DOUBLE_EQ(Coin(2).GetPlayerMining(), 9.1);
}

TEST_F(MiningAmountsTest, BatteryMultipliersFollowTheHomeTopItem)
{
    struct Case {
        int homeItem;
        int batteryLevel;
        std::map<int, float> expected;
    };
    const Case cases[] = {
        {1, 0, {{0, 0.f}}},
        {1, 2, {{2, 3.f}, {3, 2.f}}},
        {8, 3, {{5, 5.f}, {6, 3.f}, {7, 2.f}}},
        {20, 1, {{17, 2.f}}},
        // Bitcoin, last of the item's seven coins, is never multiplied.
        {52, 9, {{49, 35.f}, {50, 70.f}, {51, 95.f}, {52, 120.f}, {53, 80.f}, {54, 50.f}}},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.homeItem);
        for(int i = 1; i <= 52; ++i)
            keeper->UpdatePurchasedItemList(0, i, i <= c.homeItem);
        keeper->UpdateInsertedItemList(c.homeItem, c.batteryLevel);
        ItemData::UpdateItemsListDataBatteries();
        EXPECT_EQ(CryptaData::GetCrystalMiningMultiplicatorData(), c.expected);
        keeper->UpdateInsertedItemList(c.homeItem, 0);
    }
}

TEST_F(MiningAmountsTest, ABatteryInALowerItemMultipliesNothing)
{
    keeper->UpdatePurchasedItemList(0, 2, true);
    keeper->UpdateInsertedItemList(1, 5);
    ItemData::UpdateItemsListDataBatteries();
    EXPECT_EQ(CryptaData::GetCrystalMiningMultiplicatorData(), (std::map<int, float>{{0, 0.f}}));
}

TEST_F(MiningAmountsTest, BatteryMultipliesTapAndWorkerAmountsButNotTheBonusPart)
{
    keeper->UpdateInsertedItemList(1, 2);
    ItemData::UpdateItemsListDataBatteries();
    SetGameUpgradeLevel(8, 2);
    CryptaData::RecalculateMiningAmounts();
    double e = 25 * 0.013;
    EXPECT_DOUBLE_EQ(Coin(2).GetPlayerMining(), 3.9);
    EXPECT_DOUBLE_EQ(Coin(2).GetWorkerMining(), 3.9);
    EXPECT_EQ(Coin(2).GetWorkerMiningBns(), e * (1.3 / 100) + 1.3 * 3.);
    EXPECT_DOUBLE_EQ(Coin(3).GetPlayerMining(), 2.6);
    EXPECT_DOUBLE_EQ(Coin(4).GetPlayerMining(), 1.3);
}

TEST_F(MiningAmountsTest, BonusChanceIsGameUpgradeSeven)
{
    CryptaData::RecalculateBonusMiningChance();
    EXPECT_EQ(CryptaData::GetBonusMiningChance(), 0.);
    SetGameUpgradeLevel(7, 14);
    CryptaData::RecalculateBonusMiningChance();
    EXPECT_EQ(CryptaData::GetBonusMiningChance(), 63.);
}

TEST_F(CryptaCatalogueTest, TranslationFallsBackToTheNameKey)
{
    CryptaData::TranslateCrypta();
    // Whatever the shipped texts hold, a name is never empty.
    for(const auto& [index, crypta] : CryptaData::GetCryptaList())
        EXPECT_FALSE(crypta.GetName().empty()) << index;
}

TEST_F(CryptaCatalogueTest, AmountOperationsOnAnUnknownIndexChangeNothing)
{
    LogCapture log;
    CryptaData::UpdateCryptaAmount(77, 5.);
    EXPECT_EQ(CryptaData::GetCryptaAmount(77), 0.);
    EXPECT_TRUE(log.Contains("no crypta 77"));
}

// Buying bonus mining levels for money.

#include "tests/upgrades/GameFixture.h"
#include "upgrades/BonusMiningUpgrade.h"

#include <cmath>
#include <string>

using namespace crypta;

// Both step sizes follow one law: level n multiplies by 1 + n(n + 1) / 2, and a gain is the
// difference between two such values. From level 2 a step of ten gives 3 + 4 + ... + 12 = 75,
// which is 10 x 2 + 55.
TEST(BonusMiningGain, OneLevelAddsLevelPlusOneAndTenAddTenLevelsPlus55)
{
    struct Case {
        double level;
        int step;
        double gain;
    };
    const Case cases[] = {{0, 1, 1}, {1, 1, 2}, {3, 1, 4}, {0, 10, 55}, {2, 10, 75}, {10, 10, 155}};
    for(const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level) + " step " + std::to_string(c.step));
        EXPECT_EQ(BonusMiningUpgrade::GetMultiplicatorGain(c.level, c.step), c.gain);
        // The gain is exactly what the multiplicator law says.
        EXPECT_EQ(BonusMining::Multiplicator(c.level + c.step) - BonusMining::Multiplicator(c.level), c.gain);
    }
}

class BonusMiningPurchaseTest : public GameTest {
protected:
    // The catalogues are built after the base set-up, which installs the remote values and the
    // economy counters first.
    void SetUp() override
    {
        GameTest::SetUp();
        BuildCatalogues();
    }
};

TEST_F(BonusMiningPurchaseTest, OneLevelOfEverexCosts5000AndDoublesItsMining)
{
    // Everex (coin 2) starts at 5000.
    EXPECT_EQ(BonusMiningUpgrade::GetStepPrice(2, 1), 5000.);
    // Ten levels cost far more than ten times 5000, since the price of a single level grows by
    // half with each level bought.
    EXPECT_DOUBLE_EQ(BonusMiningUpgrade::GetStepPrice(2, 10), 561650.);

    SetMoney(5000);
    ASSERT_TRUE(BonusMiningUpgrade::IsAffordable(2, 1));
    ASSERT_TRUE(BonusMiningUpgrade::BuyUpgrade(2, 1));
    EXPECT_EQ(keeper->GetPlayerMoney(), 0.);
    // The saved list counts from 0 and coin ids from 1, so coin 2 is entry 1.
    EXPECT_EQ(keeper->GetBonusMiningLevelList()[1], 1.);
    const BonusMining& bonus = CryptaData::GetCoinData(2).GetBonusMining();
    EXPECT_EQ(bonus.level, 1.);
    EXPECT_EQ(bonus.multiplicator, 2.);
    EXPECT_DOUBLE_EQ(bonus.step1price, 7500.);
    // The row's shown amount: multiplicator x 1.3.
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 2.6);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetWorkerMining(), 2.6);
}

TEST_F(BonusMiningPurchaseTest, TenLevelsAtOnce)
{
    SetMoney(1e6);
    ASSERT_TRUE(BonusMiningUpgrade::BuyUpgrade(2, 10));
    EXPECT_DOUBLE_EQ(keeper->GetPlayerMoney(), 1e6 - 561650.);
    const BonusMining& bonus = CryptaData::GetCoinData(2).GetBonusMining();
    EXPECT_EQ(bonus.level, 10.);
    EXPECT_EQ(bonus.multiplicator, 56.);
    // The next single level is priced from level 10, so the factor 1.5 has been applied ten times.
    EXPECT_DOUBLE_EQ(bonus.step1price, 5000. * std::pow(1.5, 10));
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3 * 56);
}

TEST_F(BonusMiningPurchaseTest, RefusedPurchasesChangeNothing)
{
    LogCapture log;
    SetMoney(4999.99);
    EXPECT_FALSE(BonusMiningUpgrade::IsAffordable(2, 1));
    EXPECT_FALSE(BonusMiningUpgrade::BuyUpgrade(2, 1));
    // With this much money the three refusals below can only come from the coin or the step, not
    // from the price.
    SetMoney(1e9);
    EXPECT_FALSE(BonusMiningUpgrade::BuyUpgrade(1, 1));     // Bitcoin has no bonus mining
    EXPECT_FALSE(BonusMiningUpgrade::BuyUpgrade(2, 5));     // only steps of 1 and 10
    EXPECT_FALSE(BonusMiningUpgrade::BuyUpgrade(55, 1));    // no such crypta
    EXPECT_EQ(keeper->GetPlayerMoney(), 1e9);
    // The list has 54 entries, so coin 55 above is the first id past its end.
    EXPECT_EQ(keeper->GetBonusMiningLevelList(), std::vector<double>(54, 0.));
}

TEST_F(BonusMiningPurchaseTest, TheListShowsTheCryptasInPlayWithoutBitcoin)
{
    // A fresh home mines item 1: coins 2 and 3, with Bitcoin always in play.
    EXPECT_EQ(BonusMiningUpgrade::GetListedCoins(), (std::vector<int>{2, 3}));
}

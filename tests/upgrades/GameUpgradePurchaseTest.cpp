// Buying game upgrades with active crystals and what each new amount changes at once.

#include "catalogues/GameUpgradeData.h"
#include "tests/upgrades/GameFixture.h"
#include "upgrades/GameUpgradePurchase.h"

using namespace crypta;

using GameUpgradeTest = GameTest;

TEST_F(GameUpgradeTest, RaisingStartingMoneyCostsOneCrystal)
{
    StartMiningEngine();
    SetActiveCrystals(1);
    ASSERT_TRUE(GameUpgradePurchase::IsAffordable(1));
    int told = 0;
    // Counts the notices, so the test can tell one per purchase from none or several.
    GameUpgradePurchase::onActiveCrystalsChanged().AddLastingListener([&] { ++told; });
    ASSERT_TRUE(GameUpgradePurchase::BuyUpgrade(1));
    // Exactly the price was held: the raise was affordable and leaves nothing.
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 0.);
    EXPECT_EQ(keeper->GetGameUpgradeLevelList()[0], 2);
    EXPECT_EQ(GameUpgradeData::GetCurrentUpgradeData(1).amount, 2500.);
    EXPECT_EQ(told, 1);
}

// The purchases build on one another, each raising its upgrade from level 1 to 2 without a reset
// or relaunch in between. The order matters to the expected values: the bonus amount after upgrade
// 8 contains the tap amount raised by upgrade 6.
TEST_F(GameUpgradeTest, EachPurchaseAppliesItsAmountAtOnce)
{
    StartMiningEngine();
    SetActiveCrystals(1000);

    ASSERT_TRUE(GameUpgradePurchase::BuyUpgrade(4));
    EXPECT_FLOAT_EQ(MiningData::GetWorkerMiningTime(), 2.75f);

    ASSERT_TRUE(GameUpgradePurchase::BuyUpgrade(5));
    EXPECT_DOUBLE_EQ(ItemData::GetItem(2)->GetPrice(), ItemData::GetItem(2)->GetPriceBase() * 0.8);

    ASSERT_TRUE(GameUpgradePurchase::BuyUpgrade(6));
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 20 * 0.013 + 1.3);

    ASSERT_TRUE(GameUpgradePurchase::BuyUpgrade(7));
    EXPECT_EQ(CryptaData::GetBonusMiningChance(), 5.);

    ASSERT_TRUE(GameUpgradePurchase::BuyUpgrade(8));
    // Bonus amount: e x (p x g / 100) + p x g with e = 25 x 0.013.
    const double p = 20 * 0.013 + 1.3;
    // In numbers, p is 1.56 and the result is 0.325 x 0.0156 + 1.56 = 1.56507.
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMiningBns(), 25 * 0.013 * (p / 100.) + p);

    ASSERT_TRUE(GameUpgradePurchase::BuyUpgrade(9));
    // Upgrade 9 raises Bitcoin's own tap amount, from 1.3 to 1.365.
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(1).GetPlayerMining(), 5 * 0.013 + 1.3);

    // The six prices add up to 95, which leaves 905 crystals.
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 1000. - 25 - 20 - 10 - 10 - 5 - 25);
    EXPECT_EQ(keeper->GetGameUpgradeLevelList(), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 2}));
}

TEST_F(GameUpgradeTest, NoRaiseBeyondLevel45OrWithoutTheCrystals)
{
    LogCapture log;
    StartMiningEngine();
    // Half a crystal is below the price of 1, and the refusal must leave the fraction as it is.
    SetActiveCrystals(0.5);
    EXPECT_FALSE(GameUpgradePurchase::IsAffordable(1));
    EXPECT_FALSE(GameUpgradePurchase::BuyUpgrade(1));
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 0.5);
    EXPECT_EQ(GameUpgradeData::GetGameUpgrade(1).GetLevel(), 1);

    SetGameUpgradeLevel(3, 45);
    // A balance this large leaves the top level, 45, as the only reason to refuse; at 44 the raise
    // is offered again.
    SetActiveCrystals(1e300);
    EXPECT_FALSE(GameUpgradePurchase::IsRaiseOffered(3));
    EXPECT_FALSE(GameUpgradePurchase::BuyUpgrade(3));
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 1e300);
    SetGameUpgradeLevel(3, 44);
    EXPECT_TRUE(GameUpgradePurchase::IsRaiseOffered(3));
}

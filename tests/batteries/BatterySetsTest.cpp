// The battery sets: the draw's weights with and without the better-luck cooler, and the purchase.

#include "batteries/BatterySets.h"
#include "catalogues/CoolerData.h"
#include "engine/Random.h"
#include "tests/common/HeadlessGame.h"

#include <map>

using namespace crypta;

namespace {
// Checks the random draw of a battery set and its purchase against a headless game with catalogues
// built. The draw takes the set, the luck and a random source as arguments, so its odds are tested
// with fixed seeds and no purchase. The purchase test goes through the keeper's crystals and
// battery stock instead, and compares what was drawn with what was stored.
class BatterySetsTest : public HeadlessGame {
protected:
    BatterySetsTest() : HeadlessGame({.quietLog = true}) {}
    void SetUp() override
    {
        HeadlessGame::SetUp();
        BuildCatalogues();
    }
    // How many batteries of each level (1 to 7) many draws of a set give.
    static std::map<int, int> Levels(int setId, double luck, int draws)
    {
        // Each call starts from the same seed, so a count is repeatable and a tolerance that holds
        // once holds on every run.
        Random random(123);
        std::map<int, int> levels;
        // A draw is keyed by a zero-based index, hence the + 1 to get a level, and one entry can
        // stand for several batteries, so counts are added.
        for(int i = 0; i < draws; ++i)
            for(const auto& [index, count] : BatterySets::PickupRandomBatteries(setId, luck, random))
                levels[index + 1] += count;
        return levels;
    }
};
}

TEST_F(BatterySetsTest, EachSetDrawsItsCountFromItsLevelsOnly)
{
    struct Case {
        int set;
        int lowest;
        int highest;
    };
    const Case cases[] = {{1, 1, 3}, {2, 1, 3}, {3, 1, 5}, {4, 1, 5}, {5, 1, 6}, {6, 4, 7}, {7, 2, 7}};
    Random random(5);
    for(const Case& c : cases)
    {
        SCOPED_TRACE("set " + std::to_string(c.set));
        int total = 0;
        for(const auto& [index, count] : BatterySets::PickupRandomBatteries(c.set, 0., random))
        {
            EXPECT_GE(index + 1, c.lowest);
            EXPECT_LE(index + 1, c.highest);
            total += count;
        }
        EXPECT_EQ(total, BatterySets::GetSet(c.set).draws);
        // One draw can miss a rare level by chance; 200 more give a level outside the range a real
        // chance to show.
        for(const auto& [level, count] : Levels(c.set, 0., 200))
        {
            EXPECT_GE(level, c.lowest);
            EXPECT_LE(level, c.highest);
        }
    }
    EXPECT_EQ(BatterySets::GetSet(6).draws, 9);
}

TEST_F(BatterySetsTest, BetterLuckRaisesTheChanceOfTheSetsBestLevel)
{
    // Set 1: level 3 has 2 of 100 slots; with a luck of 10 it has 12 of 110. A luck of 2.5 gives three more slots.
    const int draws = 20000;
    const std::map<int, int> plain = Levels(1, 0., draws);
    const std::map<int, int> lucky = Levels(1, 10., draws);
    // Set 1 draws five batteries, so 20000 draws give 100000, and the shares below are per
    // battery, not per draw.
    const double all = 5. * draws;
    EXPECT_NEAR(plain.at(3) / all, 0.02, 0.004);
    EXPECT_NEAR(lucky.at(3) / all, 12. / 110., 0.006);
    EXPECT_NEAR(Levels(1, 2.5, draws).at(3) / all, 5. / 103., 0.005);
    EXPECT_DOUBLE_EQ(BatterySets::GetBetterLuckSize(), 0.);
    SetCoolerLevel(9, 40);
    EXPECT_DOUBLE_EQ(BatterySets::GetBetterLuckSize(), CoolerData::GetCooler(9).GetCurrentUpgradeData());
}

TEST_F(BatterySetsTest, APurchaseTakesThePriceAndAddsTheBatteriesDrawn)
{
    // One crystal short of the price of 990: the refusal must leave the stock empty, and the next
    // crystal makes the purchase possible.
    keeper->UpdatePlayerActiveCrystalsBy(989);
    EXPECT_FALSE(BatterySets::CanBuy(1));
    EXPECT_TRUE(BatterySets::BuySet(1).empty());
    EXPECT_EQ(keeper->GetBatteryList(), std::vector<int>(9, 0));
    keeper->UpdatePlayerActiveCrystalsBy(1);
    ASSERT_TRUE(BatterySets::CanBuy(1));
    int raised = 0;
    Connection listener = BatterySets::onActiveCrystalsChanged().AddListener([&raised] { ++raised; });
    const DrawnBatteries drawn = BatterySets::BuySet(1);
    EXPECT_DOUBLE_EQ(keeper->GetPlayerActiveCrystals(), 0.);
    EXPECT_EQ(raised, 1);
    int total = 0;
    for(const auto& [index, count] : drawn)
    {
        // The stock was empty before, so each level's amount is exactly what this purchase drew.
        EXPECT_EQ(keeper->GetBatteryAmount(index + 1), count);
        total += count;
    }
    EXPECT_EQ(total, 5);
    EXPECT_TRUE(BatterySets::BuySet(1).empty()) << "nothing left to pay with";
}

// Raising coolers: the discount rounding, affordability, both purchases and their effects.

#include "tests/upgrades/GameFixture.h"
#include "upgrades/CoolerUpgrade.h"

#include <string>

using namespace crypta;

// Prices 15 and 35 tell the rounding rules apart: rounding halves up would give 5 and 11 where 4
// and 10 are expected. Prices 5, 25 and 45 come out the same under both rules.
TEST(CoolerDiscount, BatteryDiscountRoundsHalvesToEven)
{
    struct Case {
        int price;
        int discount;
    };
    // 30 % of 5 is 1.5 (up to 2), of 15 is 4.5 (down to 4), of 25 is 7.5 (up to 8).
    const Case cases[] = {{1, 0}, {2, 1}, {3, 1}, {5, 2}, {15, 4}, {25, 8}, {35, 10}, {45, 14}, {80, 24}};
    for(const Case& c : cases)
    {
        SCOPED_TRACE("price " + std::to_string(c.price));
        EXPECT_EQ(CoolerUpgrade::GetBatteryDiscount(c.price), c.discount);
    }
}

// Bitcoin prices outgrow whole-number types: 1e21 is beyond a 64-bit integer, so the rounding has
// to stay in double. The small prices repeat the half cases of the battery discount, such as 15
// giving 4.
TEST(CoolerDiscount, BitcoinDiscountRoundsHalvesToEvenInDoublePrecision)
{
    struct Case {
        double price;
        double discount;
    };
    const Case cases[] = {
        {5, 2}, {10, 3}, {15, 4}, {25, 8}, {160, 48}, {1500, 450}, {1e21, 3e20},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE("price " + std::to_string(c.price));
        EXPECT_EQ(CoolerUpgrade::GetBitcoinDiscount(c.price), c.discount);
    }
    // What is left to pay must also be exact, with no rounding error from the subtraction.
    EXPECT_EQ(1e21 - CoolerUpgrade::GetBitcoinDiscount(1e21), 7e20);
}

class CoolerPurchaseTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        BuildCatalogues();
    }
};

// An offer is a fixed quote of levels and prices. It is made once here and then held against
// several balances, so affordability depends on the balance at the time of the check.
TEST_F(CoolerPurchaseTest, TheFirstRaiseOfCoolerOneCostsFiveBitcoinOrThreeWithTheDiscount)
{
    CoolerUpgradeOffer offer = CoolerUpgrade::MakeOffer(1);
    EXPECT_EQ(offer.coolerLevel, 1);
    EXPECT_EQ(offer.batteryLevel, 1);
    EXPECT_EQ(offer.priceInBatteries, 1);
    EXPECT_EQ(offer.priceInBitcoin, 5.);

    // Each currency is discounted on its own. 30 % of one battery rounds to 0, so the battery is
    // still due, while 30 % of 5 Bitcoin is 1.5, rounded to 2, which leaves 3.
    CoolerPrice discounted = CoolerUpgrade::GetDiscountPrice(offer);
    EXPECT_EQ(discounted.batteryAmount, 1);
    EXPECT_EQ(discounted.bitcoinAmount, 3.);

    struct Case {
        int batteries;
        double bitcoin;
        bool full;
        bool discount;
    };
    // Both currencies must suffice: five Bitcoin without a battery buys nothing, and neither does
    // a battery alone. With one battery, 3 to 4.9 Bitcoin reaches only the discounted price.
    const Case cases[] = {
        {0, 0, false, false}, {1, 0, false, false}, {0, 5, false, false},
        {1, 3, false, true},  {1, 4.9, false, true}, {1, 5, true, true},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.batteries) + " batteries, " + std::to_string(c.bitcoin) + " Bitcoin");
        SetBatteries(1, c.batteries);
        SetBitcoin(c.bitcoin);
        EXPECT_EQ(CoolerUpgrade::IsAffordable(CoolerUpgrade::GetRealPrice(offer)), c.full);
        EXPECT_EQ(CoolerUpgrade::IsAffordable(discounted), c.discount);
    }
}

// The balances start above the price, so the test sees exactly one battery and five Bitcoin leave.
TEST_F(CoolerPurchaseTest, AFullPricePurchasePaysSavesTheLevelAndRaisesTapMining)
{
    SetBatteries(1, 3);
    SetBitcoin(12);
    const CoolerUpgradeOffer offer = CoolerUpgrade::MakeOffer(1);
    ASSERT_TRUE(CoolerUpgrade::PayRealPrice(offer));

    EXPECT_EQ(keeper->GetBatteryAmount(1), 2);
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 7.);
    // The level lives in two places, the keeper's saved list (entry 0 for cooler 1) and the cooler
    // catalogue, and a purchase must move both.
    EXPECT_EQ(keeper->GetCoolerUpgradeLevelList()[0], 2);
    EXPECT_EQ(CoolerData::GetCooler(1).GetLevel(), 2);
    // 25 % more per tap for every coin but Bitcoin: 1.3 + 25 x 0.013.
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetPlayerMining(), 1.3 + 25 * 0.013);
    // Cooler 1 acts on taps alone, so worker mining keeps its base of 1.3, and so does Bitcoin on
    // the next line.
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetWorkerMining(), 1.3);
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(1).GetPlayerMining(), 1.3);

    // The next raise is priced from the new level.
    const CoolerUpgradeOffer next = CoolerUpgrade::MakeOffer(1);
    EXPECT_EQ(next.coolerLevel, 2);
    EXPECT_EQ(next.priceInBitcoin, 10.);
}

TEST_F(CoolerPurchaseTest, ADiscountedPurchasePaysTheDiscountedPrice)
{
    // The balance is exactly the discounted price and two Bitcoin short of the full one, so
    // success shows that the lower price was both checked and charged.
    SetBatteries(1, 1);
    SetBitcoin(3);
    ASSERT_TRUE(CoolerUpgrade::PayDiscountPrice(CoolerUpgrade::MakeOffer(1)));
    EXPECT_EQ(keeper->GetBatteryAmount(1), 0);
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 0.);
    EXPECT_EQ(CoolerData::GetCooler(1).GetLevel(), 2);
}

TEST_F(CoolerPurchaseTest, AnOfferPaidOnceIsNotPaidAgain)
{
    // A second press of the purchase popup hands the same offer again: it was made at a level the cooler left.
    LogCapture log;
    // The balances would cover several raises, so the two refusals below come from the offer's
    // outdated level and not from a lack of funds.
    SetBatteries(1, 5);
    SetBitcoin(100);
    const CoolerUpgradeOffer offer = CoolerUpgrade::MakeOffer(1);
    ASSERT_TRUE(CoolerUpgrade::PayRealPrice(offer));
    EXPECT_FALSE(CoolerUpgrade::PayRealPrice(offer));
    EXPECT_FALSE(CoolerUpgrade::PayDiscountPrice(offer));
    // One payment in all: 5 - 1 batteries and 100 - 5 Bitcoin.
    EXPECT_EQ(keeper->GetBatteryAmount(1), 4);
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 95.);
    EXPECT_EQ(CoolerData::GetCooler(1).GetLevel(), 2);
    EXPECT_TRUE(log.Contains("which the cooler has left"));
}

TEST_F(CoolerPurchaseTest, AnUnaffordableOrMaximalRaiseChangesNothing)
{
    LogCapture log;
    // Bitcoin is plentiful and only the battery is missing. The untouched Bitcoin below shows that
    // nothing is taken before both parts of the price are found to be covered.
    SetBatteries(1, 0);
    SetBitcoin(100);
    EXPECT_FALSE(CoolerUpgrade::PayRealPrice(CoolerUpgrade::MakeOffer(1)));
    EXPECT_EQ(CryptaData::GetBitcoinAmount(), 100.);
    EXPECT_EQ(CoolerData::GetCooler(1).GetLevel(), 1);

    // Level 80 is the last one: a raise is still offered at 79 but no longer at 80.
    SetCoolerLevel(2, 80);
    EXPECT_FALSE(CoolerUpgrade::IsRaiseOffered(CoolerData::GetCooler(2)));
    SetCoolerLevel(2, 79);
    EXPECT_TRUE(CoolerUpgrade::IsRaiseOffered(CoolerData::GetCooler(2)));
    SetCoolerLevel(2, 80);
    // Ample balances leave the level as the sole reason for the refusal.
    SetBatteries(2, 100);
    SetBitcoin(1e30);
    EXPECT_FALSE(CoolerUpgrade::PayRealPrice(CoolerUpgrade::MakeOffer(2)));
    EXPECT_EQ(keeper->GetCoolerUpgradeLevelList()[1], 80);
    EXPECT_EQ(keeper->GetBatteryAmount(2), 100);
    EXPECT_TRUE(log.Contains("cannot be raised"));
}

// Worker prices are stored values, so raising cooler 5 has to recalculate them at once. The ids
// are a sample from both ends of the catalogue and its middle.
TEST_F(CoolerPurchaseTest, CoolerFiveRepricesEveryWorker)
{
    SetBatteries(5, 1);
    SetBitcoin(1500);
    ASSERT_TRUE(CoolerUpgrade::PayRealPrice(CoolerUpgrade::MakeOffer(5)));
    for(int id : {1, 2, 50, 105})
    {
        const Worker* worker = WorkerData::GetWorker(id);
        ASSERT_NE(worker, nullptr);
        // The factor is held as the 15-digit decimal of 1/3.
        EXPECT_NEAR(worker->GetPrice() / worker->GetPriceBase(), 1. / 3., 1e-14) << "worker " << id;
        // Exact equality holds here because the price must be the base times the very factor the
        // cooler reports, not times a freshly computed third.
        EXPECT_EQ(worker->GetPrice(), worker->GetPriceBase() * CoolerData::GetCurrentUpgradeData(5));
    }
}

// As with the workers, the stored item prices must follow the raise without a rebuild of the
// catalogue; the first raise halves them.
TEST_F(CoolerPurchaseTest, CoolerSevenRepricesEveryItem)
{
    SetBatteries(7, 1);
    SetBitcoin(400);
    ASSERT_TRUE(CoolerUpgrade::PayRealPrice(CoolerUpgrade::MakeOffer(7)));
    for(const auto& [id, item] : ItemData::GetItemList())
        EXPECT_DOUBLE_EQ(item.GetPrice(), item.GetPriceBase() * 0.5) << "item " << id;
}

TEST_F(CoolerPurchaseTest, CoolerTwoRaisesThePriceCentres)
{
    SetBatteries(2, 1);
    SetBitcoin(60);
    ASSERT_TRUE(CoolerUpgrade::PayRealPrice(CoolerUpgrade::MakeOffer(2)));
    // Row 2 of cooler 2 adds 30 % of the default price; cooler 3's 5 % per crystal adds nothing without crystals.
    EXPECT_DOUBLE_EQ(CryptaData::GetCoinData(2).GetCryptaPrice().GetUpgradedPrice(), 130.);
}

// Compares the amounts, prices and chances that other coolers influence before and after the
// raise, in the same order and with exact equality.
TEST_F(CoolerPurchaseTest, CoolerEightChangesNoRuleOfTheGame)
{
    auto snapshot = [] {
        std::vector<double> values;
        for(const auto& [id, crypta] : CryptaData::GetCryptaList())
        {
            values.push_back(crypta.GetPlayerMining());
            values.push_back(crypta.GetWorkerMiningBns());
            values.push_back(crypta.GetCryptaPrice().GetUpgradedPrice());
        }
        for(const auto& [id, item] : ItemData::GetItemList())
            values.push_back(item.GetPrice());
        values.push_back(WorkerData::GetWorker(3)->GetPrice());
        return values;
    };
    const std::vector<double> before = snapshot();
    SetBatteries(8, 1);
    SetBitcoin(600);
    ASSERT_TRUE(CoolerUpgrade::PayRealPrice(CoolerUpgrade::MakeOffer(8)));
    // Confirms that the raise took place; without it an unchanged snapshot would prove nothing.
    EXPECT_EQ(CoolerData::GetCooler(8).GetLevel(), 2);
    EXPECT_EQ(snapshot(), before);
}

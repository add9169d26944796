// Buying room items: charging, owning, selections, the two options that buy more, and what a purchase tells the
// screens.

#include "catalogues/ItemData.h"
#include "engine/Log.h"
#include "staff/ItemPurchase.h"
#include "state/Scenes.h"
#include "tests/staff/StaffFixture.h"

using namespace crypta;

// Keeps the two purchase announcements that most tests do not expect in the order they arrive.
// Comparing the whole vectors makes a missing, repeated or swapped call fail, not just a wrong
// last value.
class ItemBuyingTest : public StaffTest {
protected:
    void SetUp() override
    {
        StaffTest::SetUp();
        // The test bodies look items up in the catalogue through Price() and BuyItem, so it is
        // built here, once the base class has set the game up.
        BuildCatalogues();
        ItemPurchase::onInterstitialItemPurchased.AddLastingListener([this](int item) { interstitials.push_back(item); });
        ItemPurchase::onWorkerItemBought.AddLastingListener([this](int w, int i) { workerPurchases.emplace_back(w, i); });
    }

    double Price(int item) { return ItemData::GetItem(item)->GetPrice(); }

    std::vector<int> interstitials;
    std::vector<std::pair<int, int>> workerPurchases;
};

// Index 0 is the home and the hired workers start at 1, both in the owned lists and in the
// selection list. Item 3 costs 12500, so 20000 leaves 7500.
TEST_F(ItemBuyingTest, HomePurchaseChargesOwnsSelectsAndTellsTheScreens)
{
    std::vector<int> homePurchases;
    ItemPurchase::onHomeItemPurchased.AddLastingListener([&](int item) {
        // The screens hear of the purchase once it is saved, before the mining amounts follow.
        EXPECT_TRUE(keeper->IsItemPurchased(0, item));
        homePurchases.push_back(item);
    });
    SetMoney(20000);
    ItemPurchase::BuyItem(0, 3);
    EXPECT_EQ(keeper->GetPlayerMoney(), 20000 - 12500.);
    EXPECT_TRUE(keeper->IsItemPurchased(0, 3));
    // Item 3 can be bought over the gap at item 2, and the gap stays, because buying previous
    // items is an option that starts switched off.
    EXPECT_FALSE(keeper->IsItemPurchased(0, 2));
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList()[0], 3);
    EXPECT_EQ(MiningData::workerCoins[0], MiningData::BuildCoinDraw(ItemData::GetItem(3)->GetMiningCoins()));
    EXPECT_TRUE(MiningData::GetMiningCoinsList().count(5));   // item 3's coins are in play
    EXPECT_EQ(homePurchases, std::vector<int>{3});
    EXPECT_TRUE(interstitials.empty());                       // items up to 3 show no interstitial
    EXPECT_TRUE(workerPurchases.empty());
    // Where the game goes next is the screens' part (InterfaceController::ShowBoughtHomeItem): the rule itself
    // leaves the scene parameters and the scene alone.
    EXPECT_EQ(Scenes::getParam("showItem"), 0);
    // A requested scene only becomes active during a frame, so one frame runs before the name is
    // checked; without it a wrongly requested load would go unnoticed.
    engine->Frame(1.0 / 60);
    EXPECT_EQ(engine->ActiveSceneName(), "");

    SetMoney(1e6);
    // Item 4 is the first one above the limit of 3, so the interstitial event joins the home
    // event, which fires for both purchases.
    ItemPurchase::BuyItem(0, 4);
    EXPECT_EQ(interstitials, std::vector<int>{4});
    EXPECT_EQ(homePurchases, (std::vector<int>{3, 4}));
}

TEST_F(ItemBuyingTest, BuyingBelowTheLevelKeepsTheSelectionAndStillCharges)
{
    HireFree(1);
    OwnItems(1, 5);
    // Opens a gap at item 3 beneath level 5, so the worker can buy an item lower than the one
    // already selected.
    keeper->UpdatePurchasedItemList(1, 3, false);
    SetMoney(1e6);
    ItemPurchase::BuyItem(1, 3);
    EXPECT_EQ(keeper->GetPlayerMoney(), 1e6 - 12500);
    EXPECT_TRUE(keeper->IsItemPurchased(1, 3));
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList()[1], 5);
    EXPECT_EQ(keeper->GetWorkerLevel(1), 5);
    EXPECT_EQ(workerPurchases, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(Scenes::getParam("showItem"), 0);   // a worker's purchase leaves the room alone
}

// With three prices of item 5 in hand, worker 1 pays one as the buyer and worker 3 pays one as a
// follower, while worker 2 already has item 6. One price is left.
TEST_F(ItemBuyingTest, APurchaseForAWorkerUpgradesTheOthersWhenTheOptionIsOn)
{
    HireFree(3);
    OwnItems(1, 4);
    OwnItems(2, 6);
    // Takes item 5 away from worker 2 again, so that finding it still unowned at the end proves it
    // was skipped and not merely owned before.
    keeper->UpdatePurchasedItemList(2, 5, false);
    OwnItems(3, 2);
    keeper->SetIsWorkerMaxUpgradeEnabled(1);
    SetMoney(3 * Price(5));
    ItemPurchase::BuyItem(1, 5);
    // The first entry is the home, which stays at item 1: the option reaches the other workers but
    // not the home.
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList(), (std::vector<int>{1, 5, 6, 5}));
    EXPECT_FALSE(keeper->IsItemPurchased(2, 5));   // already past item 5: skipped, not charged
    EXPECT_TRUE(keeper->IsItemPurchased(3, 5));
    EXPECT_EQ(keeper->GetPlayerMoney(), Price(5));
    EXPECT_EQ(MiningData::workerCoins[3], MiningData::BuildCoinDraw(ItemData::GetItem(5)->GetMiningCoins()));
}

TEST_F(ItemBuyingTest, UpgradingTheOthersStopsWhenTheMoneyRunsOut)
{
    HireFree(4);
    keeper->SetIsWorkerMaxUpgradeEnabled(1);
    // The buyer takes one price and worker 1 the second. The remaining half cannot pay for worker
    // 3, so workers 3 and 4 stay at item 1.
    SetMoney(2.5 * Price(2));
    ItemPurchase::BuyItem(2, 2);
    // Worker 2 bought it; of the others in number order only worker 1 could still be paid for.
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList(), (std::vector<int>{1, 2, 2, 1, 1}));
    EXPECT_EQ(keeper->GetPlayerMoney(), 0.5 * Price(2));
}

// Both options are on and money is plentiful, so whatever is not bought here is held back by the
// kind of buyer and not by the balance.
TEST_F(ItemBuyingTest, TheOptionsOnlyActForTheirOwners)
{
    HireFree(2);
    keeper->SetIsWorkerMaxUpgradeEnabled(1);
    keeper->SetBuyPreviousItem(1);
    SetMoney(1e9);
    ItemPurchase::BuyItem(0, 4);   // the home: other workers are not upgraded
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList(), (std::vector<int>{4, 1, 1}));
    ItemPurchase::BuyItem(1, 4);   // a worker: previous items are not bought for it
    EXPECT_FALSE(keeper->IsItemPurchased(1, 2));
    EXPECT_FALSE(keeper->IsItemPurchased(1, 3));
}

TEST_F(ItemBuyingTest, TheOptionsAreOffByDefault)
{
    HireFree(1);
    SetMoney(1e9);
    ItemPurchase::BuyItem(0, 4);
    ItemPurchase::BuyItem(1, 4);
    EXPECT_FALSE(keeper->IsItemPurchased(0, 2));
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList(), (std::vector<int>{4, 4}));
}

struct PreviousItemsCase {
    const char* what;
    // The value 2 stands for the price of item 6 plus the price of item 7; other values are
    // multiples of item 6's price alone, as leftOver computes it.
    double moneyAfterItem8;   // in units of the prices below
    bool buys6;
    bool buys7;
};

// GoogleTest finds this by argument-dependent lookup and prints the text for a failing row instead
// of the raw bytes of the struct.
void PrintTo(const PreviousItemsCase& c, std::ostream* out)
{
    *out << c.what;
}

class BuyPreviousItemsTest : public ItemBuyingTest, public ::testing::WithParamInterface<PreviousItemsCase> {};

TEST_P(BuyPreviousItemsTest, FillsTheGapsBelowTheNewItemInOrder)
{
    const PreviousItemsCase& c = GetParam();
    OwnItems(0, 5);
    keeper->SetBuyPreviousItem(1);
    // The 1.5 row needs item 7 to cost more than half of item 6's price: after item 6 is paid for,
    // half of that price is left and must not be enough.
    const double leftOver = c.moneyAfterItem8 == 2 ? Price(6) + Price(7) : c.moneyAfterItem8 * Price(6);
    SetMoney(Price(8) + leftOver);
    ItemPurchase::BuyItem(0, 8);
    EXPECT_EQ(keeper->IsItemPurchased(0, 6), c.buys6);
    EXPECT_EQ(keeper->IsItemPurchased(0, 7), c.buys7);
    double spent = (c.buys6 ? Price(6) : 0) + (c.buys7 ? Price(7) : 0);
    EXPECT_EQ(keeper->GetPlayerMoney(), leftOver - spent);   // items 1..5 are not charged again
    // Items 6 and 7 are bought after item 8, yet they must not pull the selection or the coin draw
    // back down.
    EXPECT_EQ(keeper->GetItemSelectedByWorkersList()[0], 8);
    EXPECT_EQ(MiningData::workerCoins[0], MiningData::BuildCoinDraw(ItemData::GetItem(8)->GetMiningCoins()));
}

// Case names come from the index because the descriptions contain spaces, which GoogleTest does
// not accept in test names.
INSTANTIATE_TEST_SUITE_P(Money, BuyPreviousItemsTest, ::testing::Values(
    PreviousItemsCase{"enough for both", 2, true, true},
    PreviousItemsCase{"enough for item 6 only", 1.5, true, false},
    PreviousItemsCase{"nothing left", 0, false, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ItemBuyingTest, OutOfRangeNumbersAreRefused)
{
    SetMoney(1e9);
    // The capture has to exist before the refused calls, since it can only hold what is logged
    // during its lifetime.
    LogCapture log;
    ItemPurchase::BuyItem(1, 2);    // no worker hired
    ItemPurchase::BuyItem(0, 53);
    ItemPurchase::BuyItem(-1, 2);
    EXPECT_EQ(keeper->GetPlayerMoney(), 1e9);
    EXPECT_TRUE(log.Contains("no worker 1"));
    EXPECT_TRUE(log.Contains("no item 53"));
}

TEST_F(ItemBuyingTest, AStaleSelectionListDoesNotChargeForWorkersThatAreNotHired)
{
    HireFree(1);
    // Writes the saved text directly, past the keeper: four entries claim the home and three
    // workers, while the roster has one.
    engine->Settings().SetString("itemselectedbyworkerslist", JsonHelper::ToJson(std::vector<int32_t>{1, 1, 1, 1}));
    keeper->SetIsWorkerMaxUpgradeEnabled(1);
    SetMoney(10 * Price(2));
    ItemPurchase::BuyItem(0, 3);
    // Called directly because a purchase for the home does not start the upgrade. Entries 2 and 3
    // of the stale list would each have cost another price of item 2; only worker 1 may pay.
    ItemPurchase::UpgradeOtherWorkers(2);
    EXPECT_TRUE(keeper->IsItemPurchased(1, 2));
    EXPECT_EQ(keeper->GetPlayerMoney(), 10 * Price(2) - Price(3) - Price(2));
}


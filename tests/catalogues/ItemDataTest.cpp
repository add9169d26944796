// The room item catalogue: rows, prices, inserted batteries, defaults, and what the shop may show.

#include "tests/staff/StaffFixture.h"

#include "engine/Log.h"

#include <cmath>
#include <set>

using namespace crypta;

using ItemCatalogueTest = StaffTest;

namespace {

// Counts the draw slots the weights of an item take, rounding each weight up on its own. A weight
// of 0.1 therefore takes a whole slot and 2.5 takes three; item 1 takes 50 + 3 = 53.
int SlotCount(const Item& item)
{
    int slots = 0;
    for(const auto& [coin, weight] : item.GetMiningCoins())
        slots += int(std::ceil(weight));
    return slots;
}

} // namespace

TEST_F(ItemCatalogueTest, TellingRowsAndTheirConsequences)
{
    BuildCatalogues();
    const auto& items = ItemData::GetItemList();
    ASSERT_EQ(items.size(), 52u);

    const Item& first = items.at(1);
    EXPECT_EQ(first.GetPriceBase(), 0.);
    EXPECT_EQ(first.GetMiningCoins(), (ItemMiningCoins{{2, 50.f}, {3, 3.f}}));
    EXPECT_EQ(SlotCount(first), 53);

    const Item& eight = items.at(8);
    EXPECT_EQ(eight.GetNameKey(), "TV_with_trade_market_channel");
    EXPECT_EQ(eight.GetPriceBase(), 4.13e13);
    // The position matters as well as the weight: insert bonuses go by place in this list, so coin
    // 1 at the end stays out of their reach.
    EXPECT_EQ(eight.GetMiningCoins().back(), (std::pair<int, float>{1, 0.1f}));   // Bitcoin last
    EXPECT_EQ(eight.GetCoinWeight(1), 0.1f);
    // A coin the item does not mine has weight 0, so callers need not check for it first.
    EXPECT_EQ(eight.GetCoinWeight(2), 0.f);

    EXPECT_EQ(items.at(17).GetCoinWeight(1), 2.5f);
    EXPECT_EQ(items.at(22).GetNameKey(), "Secrtes_of_mining_season_2");
    // Items 31 and 36 are cheaper than the item before them. These dips belong to the table, and
    // the loop below exempts the same two.
    EXPECT_LT(items.at(31).GetPriceBase(), items.at(30).GetPriceBase());
    EXPECT_LT(items.at(36).GetPriceBase(), items.at(35).GetPriceBase());
    EXPECT_EQ(items.at(52).GetPriceBase(), 4.08e140);
    // 20 + 30 + 30 + 15 + 4 + 1 for the six neighbouring coins, plus 33 for coin 1.
    EXPECT_EQ(SlotCount(items.at(52)), 133);

    std::set<std::string> keys;
    for(const auto& [index, item] : items)
    {
        EXPECT_EQ(item.GetIndex(), index);
        EXPECT_EQ(item.GetLevel(), index);
        EXPECT_EQ(item.GetInsertedBatteryLevel(), 0);
        keys.insert(item.GetNameKey());
        // No item is sold below the one before it except the two known dips.
        if(index > 1 && index != 31 && index != 36)
        {
            EXPECT_GT(item.GetPriceBase(), items.at(index - 1).GetPriceBase()) << index;
        }
    }
    // The set drops duplicates, so 52 entries prove that no two items share a name key.
    EXPECT_EQ(keys.size(), 52u);
}

TEST_F(ItemCatalogueTest, ItemsFrom34FollowTheirPattern)
{
    BuildCatalogues();
    for(int i = 34; i <= 52; ++i)
    {
        // The six neighbouring weights add up to 100 and coin 1 comes on top. Item 34 gives coins
        // 31 to 36 the weights 20, 30, 30, 15, 4 and 1, and coin 1 the weight 15. The order is
        // compared too.
        ItemMiningCoins expected{{i - 3, 20.f}, {i - 2, 30.f}, {i - 1, 30.f}, {i, 15.f}, {i + 1, 4.f}, {i + 2, 1.f},
                                 {1, float(i - 19)}};
        EXPECT_EQ(ItemData::GetItem(i)->GetMiningCoins(), expected) << i;
    }
}

TEST_F(ItemCatalogueTest, DrawSizesFollowTheWeights)
{
    BuildCatalogues();
    struct Case {
        int item;
        size_t drawSize;
        long emptySlots;
    };
    // A draw is filled up to 100 slots with -1 when the weights take fewer: item 1 uses 53 and
    // leaves 47 empty. Weights that take more make the draw longer instead, so item 8 has 100 + 1
    // slots and item 17 has 100 + 3.
    for(Case c : {Case{1, 100, 47}, Case{8, 101, 0}, Case{17, 103, 0}, Case{52, 133, 0}})
    {
        std::vector<int> draw = MiningData::BuildCoinDraw(ItemData::GetItem(c.item)->GetMiningCoins());
        EXPECT_EQ(draw.size(), c.drawSize) << c.item;
        EXPECT_EQ(std::count(draw.begin(), draw.end(), -1), c.emptySlots) << c.item;
    }
}

struct FactorCase {
    int itemPriceLevel;   // game upgrade 5
    int cheapItemsLevel;  // cooler 7
};

class ItemFactorTest : public StaffTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(ItemFactorTest, PricesAreBaseTimesBothFactors)
{
    BuildCatalogues();
    SetGameUpgradeLevel(5, GetParam().itemPriceLevel);
    SetCoolerLevel(7, GetParam().cheapItemsLevel);
    double a = GameUpgradeData::GetCurrentUpgradeData(5).GetAmount();
    double c = CoolerData::GetCurrentUpgradeData(7);
    // A value of 0 means no reduction yet and must count as 1; multiplied in as it stands, it
    // would make every item free.
    double expected = (a == 0 ? 1 : a) * (c == 0 ? 1 : c);
    EXPECT_EQ(ItemData::GetItemReduction(), expected);
    // Items store their price, so a changed level shows in the list only after this update.
    ItemData::UpdateItemsListDataPrice();
    for(const auto& [index, item] : ItemData::GetItemList())
        EXPECT_EQ(item.GetPrice(), item.GetPriceBase() * expected) << index;
}

INSTANTIATE_TEST_SUITE_P(Levels, ItemFactorTest, ::testing::Values(
    FactorCase{1, 1},    // both at their first level: 1 × (0 counted as 1)
    FactorCase{2, 1},    // 0.8
    FactorCase{1, 2},    // 0.5
    FactorCase{4, 3},    // 0.25 × 0.25
    FactorCase{45, 80}));

TEST_F(ItemCatalogueTest, FreshFactorIsOneAndTheShopSeesItsOwnPrices)
{
    BuildCatalogues();
    EXPECT_EQ(ItemData::GetItemReduction(), 1.);
    EXPECT_EQ(ItemData::GetItem(2)->GetPrice(), 2500.);
}

TEST_F(ItemCatalogueTest, InsertedBatteriesAreCopiedAndAShortOrBadListIsSafe)
{
    // Stored before the build, so the build itself has to pick the battery up.
    keeper->UpdateInsertedItemList(3, 4);
    BuildCatalogues();
    EXPECT_EQ(ItemData::GetItem(3)->GetInsertedBatteryLevel(), 4);

    // The list starts at item 1, so item 2 gets level 2 and item 3 gets the invalid 12, which is
    // replaced by 0 and logged. Item 3 had level 4 before, so this also shows that the old value
    // does not linger.
    engine->Settings().SetString("inserteditemlist", JsonHelper::ToJson(std::vector<int32_t>{0, 2, 12}));
    LogCapture log;
    ItemData::UpdateItemsListDataBatteries();
    EXPECT_EQ(ItemData::GetItem(2)->GetInsertedBatteryLevel(), 2);
    EXPECT_EQ(ItemData::GetItem(3)->GetInsertedBatteryLevel(), 0);   // level 12 does not exist
    EXPECT_EQ(ItemData::GetItem(52)->GetInsertedBatteryLevel(), 0);  // past the stored list's end
    EXPECT_TRUE(log.Contains("battery level 12"));
}

TEST_F(ItemCatalogueTest, LookupsOutsideTheCatalogueAreAbsent)
{
    LogCapture log;
    // Before the build a lookup answers null, as it does for numbers outside 1 to 52.
    EXPECT_EQ(ItemData::GetItem(1), nullptr);   // not built yet
    BuildCatalogues();
    EXPECT_EQ(ItemData::GetItem(0), nullptr);
    EXPECT_EQ(ItemData::GetItem(53), nullptr);
    EXPECT_TRUE(log.Contains("no item 53"));
}

TEST_F(ItemCatalogueTest, Defaults)
{
    std::vector<bool> owned = ItemData::GetDefaultPurchasedItemList();
    ASSERT_EQ(owned.size(), 52u);
    // The flags count from 0, so entry 0 is item 1.
    EXPECT_TRUE(owned[0]);
    EXPECT_EQ(std::count(owned.begin(), owned.end(), true), 1);
    EXPECT_EQ(ItemData::GetDefaultInsertedItemList(), std::vector<int>(52, 0));
    EXPECT_EQ(ItemData::GetDefaultRemoveItemList(), std::vector<std::string>(52));
    // Unlike the ownership flags, this list holds item numbers: the 1 is item 1 itself.
    EXPECT_EQ(ItemData::GetItemSelectedByWorkersDefaultList(), std::vector<int>{1});
}

// ---- what the shop may show ----

struct PictureCase {
    // Labels the case in failure output through PrintTo; it takes no part in the checks.
    const char* what;
    bool remoteReady;
    const char* hiddenItems;
    int item;
    int highestOwned;
    const char* picture;
    bool outOfSight;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PictureCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.what;
}

class ItemPictureTest : public StaffTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ItemPictureTest, PictureAndTitleFollowTheReachAndTheRemoteValue)
{
    const PictureCase& c = GetParam();
    BuildCatalogues();
    remote.ready = c.remoteReady;
    // Set even when the remote values are not ready, so that such a case proves the value is
    // ignored and not merely absent.
    remote.values["hidden_items"] = c.hiddenItems;
    EXPECT_EQ(ItemData::GetItemPicture(c.item, c.highestOwned), c.picture);
    EXPECT_EQ(ItemData::IsOutOfSight(c.item, c.highestOwned), c.outOfSight);
    const Item& item = *ItemData::GetItem(c.item);
    // The title is masked by distance alone, whatever the remote value says.
    EXPECT_EQ(ItemData::GetItemDisplayTitle(item, c.highestOwned), c.outOfSight ? "??????????" : item.GetTitle());
}

// Items up to three above the highest owned one are in reach: with 10 owned, 13 shows its own
// picture and 14 does not. Out of reach, the "b" picture is used unless the remote values are
// ready and hold "2", which selects item_0.
INSTANTIATE_TEST_SUITE_P(Cases, ItemPictureTest, ::testing::Values(
    PictureCase{"owned", false, "", 1, 1, "Images/Room/item_1", false},
    PictureCase{"three above", false, "", 4, 1, "Images/Room/item_4", false},
    PictureCase{"four above", false, "", 5, 1, "Images/Room/item_5b", true},
    PictureCase{"not ready ignores the value", false, "2", 52, 1, "Images/Room/item_52b", true},
    PictureCase{"neutral picture", true, "2", 14, 10, "Images/Room/item_0", true},
    PictureCase{"neutral only out of sight", true, "2", 13, 10, "Images/Room/item_13", false},
    PictureCase{"other value keeps b", true, "1", 14, 10, "Images/Room/item_14b", true},
    PictureCase{"zero keeps b", true, "0", 14, 10, "Images/Room/item_14b", true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ItemCatalogueTest, KnownCoinsAreEveryOwnedItemsCoinsOfTheHomeAndTheHiredWorkers)
{
    BuildCatalogues();
    // A fresh home owns item 1 only, which mines coins 2 and 3.
    EXPECT_EQ(ItemData::GetAvailableCoins(), (std::vector<int>{2, 3}));
    HireFree(2);
    // Worker 2 gets item 8, which adds coins 5 to 10 and coin 1; owner 0 in the next line is the
    // home. The result is sorted and names each coin once.
    keeper->UpdatePurchasedItemList(2, 8, true);
    keeper->UpdatePurchasedItemList(0, 3, true);
    EXPECT_EQ(ItemData::GetAvailableCoins(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // A worker that is not hired (a leftover key) does not count; a short stored list reads its gaps as the
    // default (item 1 owned).
    engine->Settings().SetString("purchaseditemlist5", JsonHelper::ToJson(std::vector<bool>(52, true)));
    // An empty list must still read as owning item 1. Worker 5 above has every item but is not
    // hired, so none of the coins above 10 may appear.
    engine->Settings().SetString("purchaseditemlist1", JsonHelper::ToJson(std::vector<bool>{}));
    EXPECT_EQ(ItemData::GetAvailableCoins(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

struct CoinMaskCase {
    bool remoteReady;
    const char* hiddenItems;
    bool unknownCoinHidden;
};

class CoinMaskTest : public StaffTest, public ::testing::WithParamInterface<CoinMaskCase> {};

// Coin 2 is in the known list and is never masked in these cases; coin 4 is not, so it depends on
// the remote value.
TEST_P(CoinMaskTest, OnlyUnknownCoinsAreMaskedAndOnlyWhenTheRemoteValueSaysSo)
{
    remote.ready = GetParam().remoteReady;
    remote.values["hidden_items"] = GetParam().hiddenItems;
    const std::vector<int> known{2, 3};
    EXPECT_FALSE(ItemData::IsCoinHidden(2, known));
    EXPECT_EQ(ItemData::IsCoinHidden(4, known), GetParam().unknownCoinHidden);
}

// Once the remote values are ready, everything tried except "0" masks unknown coins, even the
// empty text. This differs from item pictures, where only "2" changes the result.
INSTANTIATE_TEST_SUITE_P(Values, CoinMaskTest, ::testing::Values(
    CoinMaskCase{false, "1", false},
    CoinMaskCase{true, "0", false},
    CoinMaskCase{true, "1", true},
    CoinMaskCase{true, "2", true},
    CoinMaskCase{true, "", true}));

TEST(ItemWeightText, ShortestDecimalForm)
{
    // 0.1f is not exactly 0.1, and widened to double it would print as 0.100000001...; the text
    // must be the shortest one for the float. Whole weights carry no decimal point.
    EXPECT_EQ(ItemData::FormatWeight(0.1f), "0.1");
    EXPECT_EQ(ItemData::FormatWeight(2.5f), "2.5");
    EXPECT_EQ(ItemData::FormatWeight(50.f), "50");
    EXPECT_EQ(ItemData::FormatWeight(1.2f), "1.2");
}

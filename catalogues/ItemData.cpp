/*
 * Builds the room item catalogue from a constant table and keeps it in the current session.
 * ItemsListData combines each table row with its translated title, its saved battery level and a
 * price scaled by GetItemReduction. It has to run before the price, battery and title updates,
 * which walk the built list and do nothing while it is empty. The display methods decide from the
 * owner's highest item and the remote configuration what is shown as it is, and GetAvailableCoins
 * supplies the list that IsCoinHidden checks against.
 */
#include "catalogues/ItemData.h"

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/WorkerData.h"
#include "engine/SessionState.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "state/GameDataController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace crypta {

namespace {
// Looked up on each call, so the catalogue belongs to whichever session is current.
ItemData::State& Self()
{
    return CurrentSession().Get<ItemData::State>();
}

// This cooler number and the upgrade number below it select the two amounts that GetItemReduction
// multiplies into the item price factor.
constexpr int coolerCheapItems = 7;
constexpr int upgradeItemPrice = 5;
// How far above the owner's highest item the shop still shows an item as it is.
constexpr int itemsInSight = 3;
// InsertBonusData has multipliers for levels 1 to 9 only, so a higher limit here also needs new
// rows there.
constexpr int maxBatteryLevel = 9;

struct CoinEntry {
    int coin;
    float weight;
};

// One catalogue row as the game ships it; a coin index of 0 ends the row's coin list.
struct ItemRow {
    // Runs from 1 to itemCount without gaps: the saved battery and purchase lists are read at
    // index - 1.
    int index;
    const char* nameKey;
    double priceBase;
    // Elements a row does not list are set to zero by the initialisation. Item 1 lists two coins,
    // so its other five entries have coin 0 and are skipped.
    CoinEntry coins[7];
};

// Prices do not always rise (item 31 is cheaper than 30, 36 than 35): the values are the shipped balance.
constexpr ItemRow itemRows[ItemData::itemCount] = {
    {1, "Computer_table_for_mining", 0, {{2, 50.f}, {3, 3.f}}},
    {2, "Old_computer_from_90th", 2500, {{2, 70.f}, {3, 10.f}, {4, 10.f}}},
    {3, "Computer_chair", 12500, {{2, 68.f}, {3, 20.f}, {4, 10.f}, {5, 2.f}}},
    {4, "Sleeping_bed_for_relax", 562500, {{2, 44.f}, {3, 35.f}, {4, 15.f}, {5, 5.f}, {6, 1.f}}},
    {5, "Set_of_pencils_for_notes", 2e7, {{2, 5.f}, {3, 49.f}, {4, 30.f}, {5, 10.f}, {6, 5.f}, {7, 1.f}}},
    {6, "Mono_speakers_from_90th", 9.766e8, {{3, 15.f}, {4, 44.f}, {5, 25.f}, {6, 10.f}, {7, 5.f}, {8, 1.f}}},
    {7, "Night_mining_table_lamp", 6e10, {{4, 19.f}, {5, 40.f}, {6, 25.f}, {7, 10.f}, {8, 5.f}, {9, 1.f}}},
    {8, "TV_with_trade_market_channel", 4.13e13, {{5, 14.f}, {6, 45.f}, {7, 25.f}, {8, 10.f}, {9, 5.f}, {10, 1.f}, {1, 0.1f}}},
    {9, "Faster_computer_Intel_2", 2.62e16, {{6, 24.f}, {7, 35.f}, {8, 25.f}, {9, 10.f}, {10, 5.f}, {11, 1.f}, {1, 0.1f}}},
    {10, "Motivation_travel_picture", 8.83e18, {{7, 9.f}, {8, 50.f}, {9, 25.f}, {10, 10.f}, {11, 5.f}, {12, 1.f}, {1, 0.1f}}},
    {11, "Lamps_more_light_longer_day", 1.62e22, {{8, 14.f}, {9, 40.f}, {10, 30.f}, {11, 10.f}, {12, 5.f}, {13, 1.f}, {1, 0.2f}}},
    {12, "Book_shelf_for_mining_books", 3.98e25, {{9, 20.f}, {10, 40.f}, {11, 24.f}, {12, 10.f}, {13, 5.f}, {14, 1.f}, {1, 0.4f}}},
    {13, "Mining_secrets_season_1", 8.15e27, {{10, 25.f}, {11, 35.f}, {12, 25.f}, {13, 9.f}, {14, 5.f}, {15, 1.f}, {1, 0.8f}}},
    {14, "Second_hand_digital_speakers", 3.48e31, {{11, 29.f}, {12, 30.f}, {13, 25.f}, {14, 10.f}, {15, 5.f}, {16, 1.f}, {1, 1.2f}}},
    {15, "Small_locker_to_keep_money", 1.81e35, {{12, 20.f}, {13, 40.f}, {14, 25.f}, {15, 10.f}, {16, 4.f}, {17, 1.f}, {1, 1.6f}}},
    {16, "Mining_computer_level_1", 1.82e38, {{13, 19.f}, {14, 40.f}, {15, 26.f}, {16, 10.f}, {17, 4.f}, {18, 1.f}, {1, 2.f}}},
    {17, "Extra_case_for_more_mining", 1.43e42, {{14, 20.f}, {15, 45.f}, {16, 20.f}, {17, 10.f}, {18, 4.f}, {19, 1.f}, {1, 2.5f}}},
    {18, "Armchair_to_relax_after_work", 1.32e46, {{15, 27.f}, {16, 38.f}, {17, 20.f}, {18, 10.f}, {19, 4.f}, {20, 1.f}, {1, 3.f}}},
    {19, "Table_in_living_room", 2.67e49, {{16, 30.f}, {17, 30.f}, {18, 25.f}, {19, 10.f}, {20, 4.f}, {21, 1.f}, {1, 3.5f}}},
    {20, "Locker_to_keep_mining_stuff", 7.13e49, {{17, 35.f}, {18, 30.f}, {19, 20.f}, {20, 10.f}, {21, 4.f}, {22, 1.f}, {1, 4.f}}},
    {21, "Mining_computer_level_2", 1.65e53, {{18, 40.f}, {19, 25.f}, {20, 20.f}, {21, 10.f}, {22, 4.f}, {23, 1.f}, {1, 4.5f}}},
    {22, "Secrtes_of_mining_season_2", 4.5e56, {{19, 30.f}, {20, 30.f}, {21, 26.f}, {22, 9.f}, {23, 4.f}, {24, 1.f}, {1, 5.f}}},
    {23, "Blue_armchair", 1.4e60, {{20, 20.f}, {21, 35.f}, {22, 25.f}, {23, 15.f}, {24, 4.f}, {25, 1.f}, {1, 5.5f}}},
    {24, "Movie_projector_evening_cinema", 4.92e63, {{21, 25.f}, {22, 35.f}, {23, 25.f}, {24, 10.f}, {25, 4.f}, {26, 1.f}, {1, 6.f}}},
    {25, "One_more_money_locker", 1.92e67, {{22, 30.f}, {23, 20.f}, {24, 30.f}, {25, 15.f}, {26, 4.f}, {27, 1.f}, {1, 6.5f}}},
    {26, "More_money_more_lockers", 8.29e70, {{23, 20.f}, {24, 30.f}, {25, 35.f}, {26, 10.f}, {27, 4.f}, {28, 1.f}, {1, 7.f}}},
    {27, "Mining_bookcase", 3.91e74, {{24, 15.f}, {25, 35.f}, {26, 30.f}, {27, 15.f}, {28, 4.f}, {29, 1.f}, {1, 8.f}}},
    {28, "New_generation_mining_computer", 2.01e78, {{25, 10.f}, {26, 30.f}, {27, 35.f}, {28, 20.f}, {29, 4.f}, {30, 1.f}, {1, 9.f}}},
    {29, "Healthy_life_with_extra_oxygen", 1.11e82, {{26, 15.f}, {27, 30.f}, {28, 30.f}, {29, 20.f}, {30, 4.f}, {31, 1.f}, {1, 10.f}}},
    {30, "Mobile_to_check_crypta_rates", 6.69e85, {{27, 15.f}, {28, 25.f}, {29, 40.f}, {30, 15.f}, {31, 4.f}, {32, 1.f}, {1, 11.f}}},
    {31, "Mining_notebook", 5.89e85, {{28, 10.f}, {29, 30.f}, {30, 35.f}, {31, 20.f}, {32, 4.f}, {33, 1.f}, {1, 12.f}}},
    {32, "Wall_clock_with_market_time", 6.1e88, {{29, 20.f}, {30, 25.f}, {31, 34.f}, {32, 16.f}, {33, 4.f}, {34, 1.f}, {1, 13.f}}},
    {33, "Set_of_mining_books", 7.06e91, {{30, 23.f}, {31, 25.f}, {32, 32.f}, {33, 15.f}, {34, 4.f}, {35, 1.f}, {1, 14.f}}},
    {34, "Lamps_in_living_room", 8.96e94, {{31, 20.f}, {32, 30.f}, {33, 30.f}, {34, 15.f}, {35, 4.f}, {36, 1.f}, {1, 15.f}}},
    {35, "Underground_mining_books", 1.23e98, {{32, 20.f}, {33, 30.f}, {34, 30.f}, {35, 15.f}, {36, 4.f}, {37, 1.f}, {1, 16.f}}},
    {36, "Table_lamp_for_night_mining", 1.81e97, {{33, 20.f}, {34, 30.f}, {35, 30.f}, {36, 15.f}, {37, 4.f}, {38, 1.f}, {1, 17.f}}},
    {37, "Notebook_for_extra_mining", 8.53e99, {{34, 20.f}, {35, 30.f}, {36, 30.f}, {37, 15.f}, {38, 4.f}, {39, 1.f}, {1, 18.f}}},
    {38, "New_generation_mobile", 4.08e102, {{35, 20.f}, {36, 30.f}, {37, 30.f}, {38, 15.f}, {39, 4.f}, {40, 1.f}, {1, 19.f}}},
    {39, "Super_strong_mining_case", 1.98e105, {{36, 20.f}, {37, 30.f}, {38, 30.f}, {39, 15.f}, {40, 4.f}, {41, 1.f}, {1, 20.f}}},
    {40, "Mining_touchpad", 9.74e107, {{37, 20.f}, {38, 30.f}, {39, 30.f}, {40, 15.f}, {41, 4.f}, {42, 1.f}, {1, 21.f}}},
    {41, "Healthy_life", 4.84e110, {{38, 20.f}, {39, 30.f}, {40, 30.f}, {41, 15.f}, {42, 4.f}, {43, 1.f}, {1, 22.f}}},
    {42, "Powerfull_music_speakers", 2.43e113, {{39, 20.f}, {40, 30.f}, {41, 30.f}, {42, 15.f}, {43, 4.f}, {44, 1.f}, {1, 23.f}}},
    {43, "Lamp_in_living_room", 1.23e116, {{40, 20.f}, {41, 30.f}, {42, 30.f}, {43, 15.f}, {44, 4.f}, {45, 1.f}, {1, 24.f}}},
    {44, "Mining_nano_notebook", 6.34e118, {{41, 20.f}, {42, 30.f}, {43, 30.f}, {44, 15.f}, {45, 4.f}, {46, 1.f}, {1, 25.f}}},
    {45, "Mining_mobile_future_generation", 3.28e121, {{42, 20.f}, {43, 30.f}, {44, 30.f}, {45, 15.f}, {46, 4.f}, {47, 1.f}, {1, 26.f}}},
    {46, "Mining_secrtes_from_top_miners", 1.71e124, {{43, 20.f}, {44, 30.f}, {45, 30.f}, {46, 15.f}, {47, 4.f}, {48, 1.f}, {1, 27.f}}},
    {47, "Mining_secrtes_from_top_miners_2", 9.01e126, {{44, 20.f}, {45, 30.f}, {46, 30.f}, {47, 15.f}, {48, 4.f}, {49, 1.f}, {1, 28.f}}},
    {48, "Decoration", 4.78e129, {{45, 20.f}, {46, 30.f}, {47, 30.f}, {48, 15.f}, {49, 4.f}, {50, 1.f}, {1, 29.f}}},
    {49, "Hidden_secret_of_mining", 2.55e132, {{46, 20.f}, {47, 30.f}, {48, 30.f}, {49, 15.f}, {50, 4.f}, {51, 1.f}, {1, 30.f}}},
    {50, "Mining_altar", 1.37e135, {{47, 20.f}, {48, 30.f}, {49, 30.f}, {50, 15.f}, {51, 4.f}, {52, 1.f}, {1, 31.f}}},
    {51, "Bitcoin_mining_books", 7.46e137, {{48, 20.f}, {49, 30.f}, {50, 30.f}, {51, 15.f}, {52, 4.f}, {53, 1.f}, {1, 32.f}}},
    {52, "Girlfriend_reward_and_motivation", 4.08e140, {{49, 20.f}, {50, 30.f}, {51, 30.f}, {52, 15.f}, {53, 4.f}, {54, 1.f}, {1, 33.f}}},
};

// Keeps the table order, because the battery multipliers go by position in this list. Sorting it
// here would give the multipliers to other coins.
ItemMiningCoins CoinsOf(const ItemRow& row)
{
    ItemMiningCoins coins;
    for(const CoinEntry& entry : row.coins)
        if(entry.coin != 0)
            coins.emplace_back(entry.coin, entry.weight);
    return coins;
}

// Element i of a stored list, or fallback when the list is shorter (an older or hand-edited store).
template<class T>
T ElementOr(const std::vector<T>& list, size_t i, T fallback)
{
    return i < list.size() ? list[i] : fallback;
}

// Battery levels per item number from the saved inserted list; missing or impossible values count as none.
std::vector<int> ReadInsertedLevels()
{
    // All items start without a battery, so the early return without a keeper still hands back a
    // full list that can be read at index - 1.
    std::vector<int> levels(ItemData::itemCount, 0);
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("ItemData: no game state keeper; items are built without inserted batteries");
        return levels;
    }
    const std::vector<int> stored = keeper->GetInsertedItemList();
    for(int i = 0; i < ItemData::itemCount; ++i)
    {
        int level = ElementOr(stored, size_t(i), 0);
        // An impossible level is dropped, not clamped to the nearest valid one: a stored 12
        // becomes 0, not 9. Only the list returned here is corrected.
        if(level < 0 || level > maxBatteryLevel)
        {
            Log::Error("ItemData: item " + std::to_string(i + 1) + " holds the battery level " + std::to_string(level)
                       + ", which does not exist; it counts as no battery");
            level = 0;
        }
        levels[i] = level;
    }
    return levels;
}

// Whether the remote configuration has arrived: until then nothing is hidden by it.
bool RemoteConfigReady()
{
    GameDataController* keeper = GameDataController::engine;
    // The keeper is tested first because the other two calls go through it. The pointer to the
    // values is part of the test, so a true result means that it can be dereferenced.
    return keeper && keeper->IsRemoteConfigReady() && keeper->GetRemoteValues();
}

// Whether the arrived remote configuration holds exactly this text under the key.
bool RemoteValueIs(std::string_view key, std::string_view value)
{
    // The readiness test must stand on the left, since it guards both pointers used on the right.
    // Before the configuration arrives the answer is false for any value, so false does not mean
    // that the key holds something else.
    return RemoteConfigReady() && GameDataController::engine->GetRemoteValues()->GetValueText(key) == value;
}

}

// A full rebuild destroys the earlier Item objects, so a pointer from GetItem must not be kept
// across it. The narrower updates below change the items in place and leave such pointers valid.
void ItemData::ItemsListData()
{
    const std::vector<int> inserted = ReadInsertedLevels();
    // Worked out once for all rows. It may first build the upgrade and cooler catalogues, which
    // does not touch the item list.
    const double factor = GetItemReduction();
    std::map<int, Item>& itemList = Self().itemList;
    itemList.clear();
    for(const ItemRow& row : itemRows)
        itemList.emplace(row.index, Item(row.index, row.nameKey, LocalizationManager::GetTranslationText(row.nameKey),
                                         row.priceBase, row.priceBase * factor, inserted[row.index - 1],
                                         CoinsOf(row)));
}

void ItemData::UpdateItemsListData()
{
    ItemsListData();
}

// Prices are stored in the items, so after a raise of upgrade 5 or cooler 7 they stay at the old
// factor until this call or a rebuild.
void ItemData::UpdateItemsListDataPrice()
{
    const double factor = GetItemReduction();
    for(auto& [index, item] : Self().itemList)
        item.UpdatePrice(factor);
}

// Reads the whole saved list again, so a battery that was taken out is also noticed: its item goes
// back to 0.
void ItemData::UpdateItemsListDataBatteries()
{
    const std::vector<int> inserted = ReadInsertedLevels();
    for(auto& [index, item] : Self().itemList)
        item.UpdateInsertedBatteryLevel(inserted[index - 1]);
}

// The title is looked up by the stored name key, since the old title is already text in the
// previous language.
void ItemData::TranslateItemsList()
{
    for(auto& [index, item] : Self().itemList)
        item.UpdateTitle(LocalizationManager::GetTranslationText(item.GetNameKey()));
}

// Does not build the catalogue on demand, unlike the upgrade and cooler lookups: before
// ItemsListData has run, the map is empty.
const std::map<int, Item>& ItemData::GetItemList()
{
    return Self().itemList;
}

// Returns null for an unknown number, so callers have to test the result. The pointer leads into
// the catalogue and is valid until the next rebuild.
const Item* ItemData::GetItem(int level)
{
    const std::map<int, Item>& itemList = Self().itemList;
    auto it = itemList.find(level);
    if(it == itemList.end())
    {
        // Separates a call made too early from a wrong number, as both end in the same failed
        // lookup.
        if(itemList.empty())
            Log::Error("ItemData: item " + std::to_string(level) + " was asked for before the catalogue was built");
        else
            Log::Error("ItemData: there is no item " + std::to_string(level));
        return nullptr;
    }
    return &it->second;
}

// The two reductions multiply and do not add up. With an upgrade amount of 0.5 and a cooler amount
// of 1 the factor is 0.5, so item 3 with a base of 12500 costs 6250.
double ItemData::GetItemReduction()
{
    // Both catalogues build themselves from the saved levels when read before the mining engine built them.
    double a = GameUpgradeData::GetCurrentUpgradeData(upgradeItemPrice).GetAmount();
    // An amount of 0 counts as no reduction. Multiplied in as it stands, it would bring every item
    // price to 0.
    if(a == 0.)
        a = 1.;
    double c = CoolerData::GetCurrentUpgradeData(coolerCheapItems);
    // The same rule for the cooler's share, tested separately so that a 0 here leaves the
    // upgrade's reduction in force.
    if(c == 0.)
        c = 1.;
    return a * c;
}

std::vector<bool> ItemData::GetDefaultPurchasedItemList()
{
    std::vector<bool> list(itemCount, false);
    // Element 0 stands for item 1, which the player owns from the start.
    list[0] = true;
    return list;
}

std::vector<int> ItemData::GetDefaultInsertedItemList()
{
    // Round brackets give one 0 for each item; braces would make a list of two numbers.
    return std::vector<int>(itemCount, 0);
}

std::vector<std::string> ItemData::GetDefaultRemoveItemList()
{
    return std::vector<std::string>(itemCount);
}

std::vector<int> ItemData::GetItemSelectedByWorkersDefaultList()
{
    // A list with the single number 1, not one element per item as in the three defaults above.
    return {1};
}

// With item 4 as the highest owned, items 5, 6 and 7 are still in sight and item 8 is the first
// one out of sight.
bool ItemData::IsOutOfSight(int itemIndex, int highestOwnedItem)
{
    return itemIndex > highestOwnedItem + itemsInSight;
}

// The distance is tested first, so the remote setting cannot change the picture of an item in
// sight. With item 4 as the highest owned, item 8 gets "Images/Room/item_8b", or the shared
// "Images/Room/item_0" when "hidden_items" is "2". Until the configuration arrives the "b" picture
// is used.
std::string ItemData::GetItemPicture(int itemIndex, int highestOwnedItem)
{
    if(!IsOutOfSight(itemIndex, highestOwnedItem))
        return "Images/Room/item_" + std::to_string(itemIndex);
    if(RemoteValueIs("hidden_items", "2"))
        return "Images/Room/item_0";
    return "Images/Room/item_" + std::to_string(itemIndex) + "b";
}

// Depends on the distance alone: unlike the picture, the title is replaced whatever the remote
// configuration holds.
std::string ItemData::GetItemDisplayTitle(const Item& item, int highestOwnedItem)
{
    if(IsOutOfSight(item.GetIndex(), highestOwnedItem))
        return std::string(hiddenItemTitle);
    return item.GetTitle();
}

// Collects the coins of all owned items over all the purchase lists. It reads the constant table
// and not the built catalogue, so it also works before ItemsListData has run. If item 1 is the
// only one owned, the result is 2 and 3.
std::vector<int> ItemData::GetAvailableCoins()
{
    // The set drops coins that several items share and puts the rest in ascending order, so the
    // result does not follow the coin order of any item.
    std::set<int> coins;
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return {};
    const int hired = WorkerData::GetWorkersAmount();
    // The upper bound is included: list 0 is read even when nobody is hired, and each hired worker
    // adds one more list.
    for(int w = 0; w <= hired; ++w)
    {
        const std::vector<bool> owned = keeper->GetPurchasedItemList(w);
        for(const ItemRow& row : itemRows)
        {
            // Item 1 is owned from the start, also when a short stored list leaves its flag out.
            if(!ElementOr(owned, size_t(row.index - 1), row.index == 1))
                continue;
            for(const CoinEntry& entry : row.coins)
                if(entry.coin != 0)
                    coins.insert(entry.coin);
        }
    }
    return {coins.begin(), coins.end()};
}

bool ItemData::IsCoinHidden(int coinIndex, const std::vector<int>& availableCoins)
{
    // Readiness needs its own test, because RemoteValueIs is also false before the configuration
    // arrives, and coins would then be hidden too early. Once it has arrived, "0" switches hiding
    // off and any other value leaves it on.
    if(!RemoteConfigReady() || RemoteValueIs("hidden_items", "0"))
        return false;
    // A coin missing from the list is hidden, so with an empty list every coin is.
    return std::find(availableCoins.begin(), availableCoins.end(), coinIndex) == availableCoins.end();
}

// Without a given precision, to_chars writes the shortest digits that read back as the same float:
// 0.1f gives "0.1" and 50.f gives "50". The fixed format rules out an exponent, and the result
// does not depend on the locale.
std::string ItemData::FormatWeight(float weight)
{
    // The weights in the table lie between 0.1 and 70 and need only a few characters.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, weight, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

} // namespace crypta

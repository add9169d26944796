#pragma once
// The room item catalogue: 52 items with their prices and coin weights, and what the shop may show of items and
// coins the player has not reached yet.

#include "catalogues/Item.h"
#include "engine/SessionState.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

// A static catalogue of the running game (its session), built when the mining engine starts and again after a game reset; between
// builds only prices, titles and inserted battery levels change, through the three Update operations. The buying
// rules, which also rebuild coin draws and mining amounts, are ItemPurchase's (staff/).
//
// Worker numbers: 0 is the home (the player's own room), 1..n the hired workers. A worker's owned items and the
// selection list live in the saved state and are read through the keeper on every use.
class ItemData {
public:
    static constexpr int itemCount = 52;

    // Builds the 52 rows: titles translated now, prices with the item price factor read once, inserted battery
    // levels from the saved inserted list read once (a missing element counts as no battery).
    static void ItemsListData();
    // The same; called by the mining engine when it starts and by the game reset after clearing the state.
    static void UpdateItemsListData();
    // Reads the factor once and reprices every row (after game upgrade 5 and each cooler 7 payment).
    static void UpdateItemsListDataPrice();
    // Copies the saved inserted-battery list into every row (after a battery is inserted or removed).
    static void UpdateItemsListDataBatteries();
    // Sets every title again from its key in the current language.
    static void TranslateItemsList();

    // The rows by item number; empty until the first build.
    static const std::map<int, Item>& GetItemList();
    // Row level, or nullptr (logged) when there is no such row (a stored number out of range, or not built).
    static const Item* GetItem(int level);
    // The item price factor a × c: a = game upgrade 5's current amount, c = cooler 7's current value, each
    // taken as 1 when exactly 0.
    static double GetItemReduction();

    // Defaults the keeper uses for the per-worker keys.
    static std::vector<bool> GetDefaultPurchasedItemList();          // item 1 owned, the other 51 not
    static std::vector<int> GetDefaultInsertedItemList();            // 52 zeros
    static std::vector<std::string> GetDefaultRemoveItemList();      // 52 empty texts
    static std::vector<int> GetItemSelectedByWorkersDefaultList();   // {1}: the home has item 1 selected

    // ---- what the shop and the room may show ----
    // An item more than three above the owner's highest owned item is out of sight.
    static bool IsOutOfSight(int itemIndex, int highestOwnedItem);
    // "Images/Room/item_" + i, with "b" when out of sight; the neutral "Images/Room/item_0" instead of the "b"
    // picture when remote configuration is ready and "hidden_items" is exactly "2".
    static std::string GetItemPicture(int itemIndex, int highestOwnedItem);
    // "??????????" for an out-of-sight item, otherwise its title.
    static std::string GetItemDisplayTitle(const Item& item, int highestOwnedItem);
    // The known coins: every coin of every item owned by the home or a hired worker, ascending.
    static std::vector<int> GetAvailableCoins();
    // A coin outside the known coins is masked when remote configuration is ready and "hidden_items" is
    // anything but "0"; never while remote configuration is not ready.
    static bool IsCoinHidden(int coinIndex, const std::vector<int>& availableCoins);
    // What a masked coin shows instead of its name and picture.
    static constexpr std::string_view hiddenCoinName = "????";
    static constexpr std::string_view hiddenCoinPicture = "Images/Crypta/coin_hidden";
    static constexpr std::string_view hiddenItemTitle = "??????????";
    // A weight in its shortest decimal form (0.1, 2.5, 50), as the shop writes it.
    static std::string FormatWeight(float weight);

    // The catalogue's part of the game's session.
    struct State {
        std::map<int, Item> itemList;
    };
};

} // namespace crypta

#pragma once
// One row of the room item catalogue.

#include <string>
#include <utility>
#include <vector>

namespace crypta {

// The coins an item mines, in stored order: (crypta index, 32-bit weight). The order matters: the battery bonus
// gives the j-th coin the j-th multiplier, and a coin draw is built walking it.
using ItemMiningCoins = std::vector<std::pair<int, float>>;

// A room item (1 to 52). Rows are built and owned by ItemData; only the price, the title and the inserted
// battery level change after a build.
class Item {
public:
    Item() = default;
    Item(int index, std::string nameKey, std::string title, double priceBase, double price,
         int insertedBatteryLevel, ItemMiningCoins miningCoins);

    int index = 0;                  // Item number 1 to 52, the catalogue key.
    int level = 0;                  // Equal to index.
    int insertedBatteryLevel = 0;   // Battery level 1..9 inserted in this item number, 0 for none.
    double price = 0;               // priceBase × the item price factor at the last price update.
    double priceBase = 0;
    std::string title;              // The name in the current language.
    std::string nameKey;            // Translation key of the name ("Computer_table_for_mining").
    ItemMiningCoins miningCoins;

    int GetIndex() const { return index; }
    int GetLevel() const { return level; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetNameKey() const { return nameKey; }
    double GetPrice() const { return price; }
    double GetPriceBase() const { return priceBase; }
    int GetInsertedBatteryLevel() const { return insertedBatteryLevel; }
    const ItemMiningCoins& GetMiningCoins() const { return miningCoins; }
    // The weight of a coin in this item, 0 when the item does not mine it.
    float GetCoinWeight(int coinIndex) const;

    // Sets the price to priceBase × newDiscount (the item price factor).
    void UpdatePrice(double newDiscount);
    void UpdateTitle(std::string newName) { title = std::move(newName); }
    void UpdateInsertedBatteryLevel(int newLevel) { insertedBatteryLevel = newLevel; }
};

} // namespace crypta

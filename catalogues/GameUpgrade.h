#pragma once
// One game upgrade: its identity, translated titles, current level and its 45 level rows.

#include <map>
#include <string>

namespace crypta {

// One level row: the upgrade's amount at the level and the active crystals paid to raise it to the next.
class UpgradeData {
public:
    double amount = 0.;
    double price = 0.;

    UpgradeData() = default;
    UpgradeData(double amount, double price) : amount(amount), price(price) {}

    double GetAmount() const { return amount; }
    void SetAmount(double value) { amount = value; }
    double GetPrice() const { return price; }
    void SetPrice(double value) { price = value; }
};

// A game upgrade, numbered 1 to 9, bought with active crystals. Its amount is what one rule reads: starting
// money, starting item, free workers, worker interval (ms), item price factor, tap bonus, bonus chance, bonus
// amount, Bitcoin growth.
// Contract: `level` stays within 1 to 45 (the catalogue clamps saved levels, the purchase never passes 45).
class GameUpgrade {
public:
    std::string key;
    std::string title;
    std::string shortTitle;
    int level = 1;
    int index = 0;
    std::map<int, UpgradeData> upgradeData;

    GameUpgrade() = default;
    GameUpgrade(int index, std::string key, std::string title, std::string shortTitle, int level,
                std::map<int, UpgradeData> rows);

    int GetIndex() const { return index; }
    const std::string& GetKey() const { return key; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetShortTitle() const { return shortTitle; }
    int GetLevel() const { return level; }
    // The row of a level; asserts on a level without a row.
    const UpgradeData& GetUpgradeData(int rowLevel) const;
    // The row of the current level: every reader takes its `amount`.
    const UpgradeData& GetCurrentUpgradeData() const { return GetUpgradeData(level); }
    // The number of rows (45); a raise is offered while level < 45.
    int GetMaxUpgradeLevel() const { return static_cast<int>(upgradeData.size()); }
    // The price of the raise from a level.
    double GetUpgradePrice(int rowLevel) const { return GetUpgradeData(rowLevel).price; }

    void UpdateLevel(int newLevel) { level = newLevel; }
    void UpdateTitle(std::string newTitle) { title = std::move(newTitle); }
    void UpdateShortTitle(std::string newShortTitle) { shortTitle = std::move(newShortTitle); }
};

} // namespace crypta

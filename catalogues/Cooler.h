#pragma once
// One cooler of the lab: its identity, translated texts, current level and its 81 level rows.

#include <map>
#include <string>

namespace crypta {

// One level row of one cooler. Row L holds the cooler's amount at level L and the price of the raise from L to
// L + 1 (batteries of one level plus mined Bitcoin).
class CoolerUpgradeData {
public:
    int Level = 0;
    double UpgradeAmount = 0.;
    int BatteryLevel = 0;
    int BatteryAmount = 0;
    double BitcoinAmount = 0.;

    int GetLevel() const { return Level; }
    void SetLevel(int value) { Level = value; }
    double GetUpgradeAmount() const { return UpgradeAmount; }
    void SetUpgradeAmount(double value) { UpgradeAmount = value; }
    int GetBatteryLevel() const { return BatteryLevel; }
    void SetBatteryLevel(int value) { BatteryLevel = value; }
    int GetBatteryAmount() const { return BatteryAmount; }
    void SetBatteryAmount(int value) { BatteryAmount = value; }
    double GetBitcoinAmount() const { return BitcoinAmount; }
    void SetBitcoinAmount(double value) { BitcoinAmount = value; }
};

// A cooler, numbered 1 to 9. Its amount (GetCurrentUpgradeData) is what the rule it feeds reads: a percentage
// for tap mining, prices or crystals, a price factor for workers or items, or extra luck in battery sets.
// Contract: `level` stays within 1 to 80 (the catalogue clamps saved levels, the purchase never passes 80), so
// the rows `level` and `level` + 1 always exist.
class Cooler {
public:
    std::string key;
    std::string title;
    std::string effect;
    int index = 0;
    int level = 1;
    std::map<int, CoolerUpgradeData> upgrade;

    Cooler() = default;
    Cooler(int index, std::string key, std::string title, std::string effect, int level,
           std::map<int, CoolerUpgradeData> rows);

    int GetIndex() const { return index; }
    const std::string& GetCoolerKey() const { return key; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetEffect() const { return effect; }
    int GetLevel() const { return level; }
    // The number of rows (81); a raise is offered while level < GetMaxLevel() - 1.
    int GetMaxLevel() const { return static_cast<int>(upgrade.size()); }
    // The row of a level; asserts on a level without a row (the code's own levels always have one).
    const CoolerUpgradeData& GetRow(int rowLevel) const;
    // The amount of a level's row.
    double GetUpgradeAmount(int rowLevel) const { return GetRow(rowLevel).UpgradeAmount; }
    // The amount at the current level: what every reader of this cooler uses.
    double GetCurrentUpgradeData() const { return GetUpgradeAmount(level); }
    // The amount the next raise would give (row level + 1).
    double GetAfterUpgradeAmount() const { return GetUpgradeAmount(level + 1); }
    // The price of the raise from the current level: battery level, battery count, Bitcoin.
    int GetBatteryLevel() const { return GetRow(level).BatteryLevel; }
    int GetPriceInBattery() const { return GetRow(level).BatteryAmount; }
    double GetPriceInBitcoin() const { return GetRow(level).BitcoinAmount; }

    void UpdateLevel(int newLevel) { level = newLevel; }
    void UpdateTitle(std::string newTitle) { title = std::move(newTitle); }
    void UpdateEffect(std::string newEffect) { effect = std::move(newEffect); }
};

} // namespace crypta

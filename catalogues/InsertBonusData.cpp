/*
 * Holds the multiplier table by battery level and coin position, and pairs one level's multipliers
 * with the coins of an item.
 */
#include "catalogues/InsertBonusData.h"

#include "engine/Log.h"

#include <string>

namespace crypta {

// The inner key is a position, not a coin index. Levels 6 to 9 stop at position 6, so a seventh
// coin gets nothing.
const std::map<int, std::map<int, int>> InsertBonusData::insertBonusList{
    {1, {{1, 2}}},
    {2, {{1, 3}, {2, 2}}},
    {3, {{1, 5}, {2, 3}, {3, 2}}},
    {4, {{1, 9}, {2, 6}, {3, 3}, {4, 2}}},
    {5, {{1, 13}, {2, 10}, {3, 7}, {4, 4}, {5, 2}}},
    {6, {{1, 14}, {2, 15}, {3, 20}, {4, 15}, {5, 8}, {6, 3}}},
    {7, {{1, 15}, {2, 20}, {3, 35}, {4, 20}, {5, 15}, {6, 8}}},
    {8, {{1, 25}, {2, 40}, {3, 50}, {4, 50}, {5, 35}, {6, 20}}},
    {9, {{1, 35}, {2, 70}, {3, 95}, {4, 120}, {5, 80}, {6, 50}}},
};

const std::map<int, int>& InsertBonusData::GetInsertBonusAmount(int batteryLevel)
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::map<int, int> none;
    auto found = insertBonusList.find(batteryLevel);
    if(found == insertBonusList.end())
    {
        Log::Error("InsertBonusData: there is no battery level " + std::to_string(batteryLevel) +
                   "; the item's coins get no multiplier.");
        return none;
    }
    return found->second;
}

std::vector<std::pair<int, int>> InsertBonusData::GetCoinMultipliers(int batteryLevel, const ItemMiningCoins& coins)
{
    std::vector<std::pair<int, int>> lines;
    const std::map<int, int>& positions = GetInsertBonusAmount(batteryLevel);
    int position = 0;
    for(const auto& [coin, weight] : coins)
    {
        // Counts every coin, also one without an entry. At level 2, the coins 2, 3 and 4 give (2,
        // 3) and (3, 2), and coin 4 is left out.
        ++position;
        auto found = positions.find(position);
        if(found != positions.end())
            lines.emplace_back(coin, found->second);
    }
    return lines;
}

} // namespace crypta

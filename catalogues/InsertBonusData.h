#pragma once
// The battery insert bonus: for each battery level, the mining multiplier given to each coin position of the
// home's highest item.

#include "catalogues/Item.h"

#include <map>
#include <utility>
#include <vector>

namespace crypta {

// A constant catalogue, shared by every game of the process. Position j is the j-th coin of an item's coin list in its stored
// order; a position without an entry has no multiplier. Every item lists at most seven coins and Bitcoin, when
// listed, is the last, so no level multiplies Bitcoin.
class InsertBonusData {
public:
    // Battery level (1 to 9) -> coin position (1-based) -> whole-number multiplier.
    static const std::map<int, std::map<int, int>> insertBonusList;

    // The position map of one battery level. A level outside 1 to 9 (a stored value gone wrong) is logged and
    // yields an empty map, so nothing is multiplied.
    static const std::map<int, int>& GetInsertBonusAmount(int batteryLevel);

    // What a battery of the level would give an item with these coins (in their stored order): (coin index,
    // multiplier) for every coin position the level has an entry for, in position order. The insert popup lists
    // these lines; only the home's highest item applies them.
    static std::vector<std::pair<int, int>> GetCoinMultipliers(int batteryLevel, const ItemMiningCoins& coins);
};

} // namespace crypta

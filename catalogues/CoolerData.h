#pragma once
// The catalogue of the nine coolers with their level tables, built once per game.

#include "catalogues/Cooler.h"

#include <map>
#include <vector>

namespace crypta {

// Cooler numbers 1 to 9: 1 tap bonus, 2 selling price, 3 price per active crystal, 4 Bitcoin mining, 5 worker
// price factor, 6 extra crystals at a reset, 7 item price factor, 8 battery strength (shown only), 9 battery set
// luck. Levels survive the game reset.
//
// The catalogue is built by the mining engine when it starts (UpdateCoolerUpgradeListData). A lookup before that
// builds it on the spot from the saved levels, so a rule never reads an empty catalogue.
class CoolerData {
public:
    static constexpr int kCoolerCount = 9;
    static constexpr int kRowCount = 81;
    // The highest level a raise can reach.
    static constexpr int kMaxReachableLevel = 80;

    // Builds the nine coolers with their 81 rows, in index order, with the current levels from the keeper
    // ("coolerupgradelevellist") and the titles and effects in the current language; replaces any earlier build.
    static void CoolerUpgradeListData();
    // The mining engine's start-up call: builds the catalogue.
    static void UpdateCoolerUpgradeListData();
    // The nine coolers, keyed 1 to 9.
    static std::map<int, Cooler>& GetCoolerList();
    // One cooler; asserts on a number outside 1 to 9.
    static Cooler& GetCooler(int coolerId);
    // The current amount of one cooler (its row at the current level).
    static double GetCurrentUpgradeData(int coolerId);
    // Nine 1s: the default saved level list.
    static std::vector<int> GetDefaultCoolerUpgradeLevelList();
    // Reads the saved level list once and gives each cooler its level. A missing element counts as 1 and a level
    // outside 1 to 80 is logged and clamped into that range (the saved text itself is left as it is).
    static void UpdateCoolerUpgradeListLevel();
    // Sets every title and effect again in the current language (after a language switch).
    static void TranslateCoolerUpgradeList();

    // The level rows of one cooler as built from its rules (the catalogue's source; tests read it directly).
    static std::map<int, CoolerUpgradeData> BuildRows(int coolerId);

    // The catalogue's part of the game's session: empty until built (on first use).
    struct State {
        std::map<int, Cooler> coolerList;
    };
};

} // namespace crypta

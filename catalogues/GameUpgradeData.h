#pragma once
// The catalogue of the nine game upgrades with their level tables, built once per game.

#include "catalogues/GameUpgrade.h"

#include <map>
#include <vector>

namespace crypta {

// Upgrade numbers 1 to 9: 1 starting money, 2 starting item, 3 free workers, 4 worker speed, 5 item price,
// 6 extra tap mining, 7 bonus chance, 8 bonus amount, 9 Bitcoin growth. Levels survive the game reset.
//
// Built by the mining engine when it starts, right after the coolers (UpdateGameUpgradeListData). A lookup before
// that builds it on the spot from the saved levels.
class GameUpgradeData {
public:
    static constexpr int kUpgradeCount = 9;
    static constexpr int kRowCount = 45;

    // Builds the nine upgrades with 45 rows each, in index order, with the current levels from the keeper
    // ("gameupgradelevellist") and both titles in the current language; replaces any earlier build.
    static void GameUpgradeListData();
    // The mining engine's start-up call: builds the catalogue.
    static void UpdateGameUpgradeListData();
    // The live catalogue keyed 1 to 9 (named so by the screens that read it).
    static std::map<int, GameUpgrade>& GetDefaultGameUpgradeList();
    // One upgrade; asserts on a number outside 1 to 9.
    static GameUpgrade& GetGameUpgrade(int gameUpgradeId);
    // The current row of one upgrade.
    static const UpgradeData& GetCurrentUpgradeData(int gameUpgradeId);
    // Nine 1s: the default saved level list.
    static std::vector<int> GetDefaultGameUpgradeLevelList();
    // Reads the saved level list once and gives each upgrade its level. A missing element counts as 1 and a level
    // outside 1 to 45 is logged and clamped into that range (the saved text itself is left as it is).
    static void UpdateGameUpgradeListLevel();
    // Sets both titles of every upgrade again in the current language (after a language switch).
    static void TranslateCoolerUpgradeList();

    // The level rows of one upgrade as built from its tables (the catalogue's source; tests read it directly).
    static std::map<int, UpgradeData> BuildRows(int gameUpgradeId);

    // The catalogue's part of the game's session: empty until built (on first use).
    struct State {
        std::map<int, GameUpgrade> gameUpgradeList;
    };
};

} // namespace crypta

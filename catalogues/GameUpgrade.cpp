/*
 * Takes over the texts and level rows handed to an upgrade and looks up the row of a level.
 */
#include "catalogues/GameUpgrade.h"

#include <cassert>

namespace crypta {

GameUpgrade::GameUpgrade(int index, std::string key, std::string title, std::string shortTitle, int level,
                         std::map<int, UpgradeData> rows)
    : key(std::move(key)), title(std::move(title)), shortTitle(std::move(shortTitle)), level(level), index(index),
      upgradeData(std::move(rows))
{
}

const UpgradeData& GameUpgrade::GetUpgradeData(int rowLevel) const
{
    // A lookup with find adds nothing; an inserted empty row would raise GetMaxUpgradeLevel.
    auto found = upgradeData.find(rowLevel);
    assert(found != upgradeData.end() && "a game upgrade level without a row");
    return found->second;
}

} // namespace crypta

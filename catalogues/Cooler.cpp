/*
 * Builds a cooler from ready-made texts and rows and looks up a level's row, the lookup that the
 * header's amount and price getters go through.
 */
#include "catalogues/Cooler.h"

#include <cassert>

namespace crypta {

Cooler::Cooler(int index, std::string key, std::string title, std::string effect, int level,
               std::map<int, CoolerUpgradeData> rows)
    : key(std::move(key)), title(std::move(title)), effect(std::move(effect)), index(index), level(level),
      upgrade(std::move(rows))
{
}

const CoolerUpgradeData& Cooler::GetRow(int rowLevel) const
{
    auto found = upgrade.find(rowLevel);
    assert(found != upgrade.end() && "a cooler level without a row");
    return found->second;
}

} // namespace crypta

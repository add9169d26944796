/*
 * Turns the built-in amount and price tables into nine upgrades of 45 rows each and keeps them in
 * the current session. BuildRows joins the results of Amounts and Prices, and GameUpgradeListData
 * adds the saved level and the translated titles. Lookups go through GetDefaultGameUpgradeList,
 * which builds the catalogue when it is still empty, so no call order is needed for reading. Later
 * level and language changes edit the built entries in place instead of building them again.
 */
#include "catalogues/GameUpgradeData.h"

#include "catalogues/CatalogueNumbers.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "state/GameDataController.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace crypta {

namespace {
// The state is fetched from the current session on each call and not cached, so a change of
// session also changes the catalogue in use.
GameUpgradeData::State& Self()
{
    return CurrentSession().Get<GameUpgradeData::State>();
}

using Run = CatalogueNumbers::Run;

Run Row(int row, double value)
{
    return CatalogueNumbers::Row(row, value);
}

struct UpgradeKeys {
    std::string_view key;
    std::string_view titleKey;
    std::string_view shortTitleKey;
};

// The position is the link: entry 0 belongs to upgrade 1. The cases in Amounts and the tables in
// Prices follow the same numbering, so a reordering must be made in all three.
constexpr std::array<UpgradeKeys, GameUpgradeData::kUpgradeCount> upgradeKeys{{
    {"startingmoney", "STARTING_MONEY", "STARTING_MONEY_TITLE"},
    {"startingitem", "STARTING_ITEM", "STARTING_ITEM_TITLE"},
    {"startingworkersamount", "STARTING_WORKER", "STARTING_WORKER_TITLE"},
    {"workerspeed", "WORKER_SPEED", "WORKER_SPEED_TITLE"},
    {"itemprice", "ITEM_PRICE", "ITEM_PRICE_TITLE"},
    {"extraclickmining", "EXTRACLICK", "EXTRACLICK_TITLE"},
    {"bonuscryptachance", "BONUS_CRYPTA_CHANCE", "BONUS_CRYPTA_CHANCE_TITLE"},
    {"bonuscryptaamount", "BONUS_CRYPTA_AMOUNT", "BONUS_CRYPTA_AMOUNT_TITLE"},
    {"bitcoingrowth", "BITCOIN_MINING", "BITCOIN_MINING_TITLE"},
}};

// Gives the values consecutive row numbers from firstRow. Nineteen values from row 1 fill rows 1
// to 19, so a run merged in afterwards has to start at row 20.
std::map<int, double> ListFrom(int firstRow, const std::vector<double>& values)
{
    std::map<int, double> rows;
    for(size_t i = 0; i < values.size(); ++i)
        rows[firstRow + static_cast<int>(i)] = values[i];
    return rows;
}

// The two row sets must not overlap. On a row present in both, emplace keeps the value already
// there and the assert reports it.
void Merge(std::map<int, double>& into, const std::map<int, double>& rows)
{
    for(const auto& [row, value] : rows)
    {
        // The flag is read by the assert alone, so a build without asserts would otherwise warn
        // about an unused variable.
        [[maybe_unused]] bool added = into.emplace(row, value).second;
        assert(added && "a table row is given twice");
    }
}

// Each case has to fill rows 1 to 45 without a gap, because BuildRows reads them with at(), which
// throws on a missing row.
std::map<int, double> Amounts(int upgradeId)
{
    std::map<int, double> rows;
    switch(upgradeId)
    {
    case 1:
        // Rows 3 to 41 hold 5 x 10^(L + 1); from row 42 the exponent skips one (row 42 is 5e44, not 5e43).
        rows[1] = 0;
        rows[2] = 2500;
        for(int row = 3; row <= 45; ++row)
        {
            int exponent = row <= 41 ? row + 1 : row + 2;
            // Parsing the text gives the double nearest to the decimal value, while a power of ten
            // multiplied by 5 could be off in the last digit. Row 3 parses "5e4", which is 50000,
            // and row 45 parses "5e47".
            rows[row] = std::strtod(("5e" + std::to_string(exponent)).c_str(), nullptr);
        }
        break;
    case 2:
        for(int row = 1; row <= 45; ++row)
            rows[row] = row;
        break;
    case 3:
        // Level 1 gives 0, so the upgrade has no effect until its first raise; level 45 gives 44.
        for(int row = 1; row <= 45; ++row)
            rows[row] = row - 1;
        break;
    case 4:
        rows = ListFrom(1, {3000, 2750, 2500, 2250, 2100, 1800, 1600, 1400, 1200, 1000, 900, 850, 800, 750, 700, 650,
                            600, 575, 550});
        // The list above ends at row 19 with 550. The run goes on with 540 at row 20 and 530 at
        // row 21, down to 290 at row 45.
        Merge(rows, CatalogueNumbers::FromRuns({{20, 45, 540, 290, -10}}));
        break;
    case 5:
        // These amounts are factors that ItemData multiplies into the item prices: 1 at level 1
        // changes nothing and 0.5 at level 3 halves them. All 45 rows are listed, so no run
        // follows.
        rows = ListFrom(1, {1, 0.8, 0.5, 0.25, 0.1, 0.04, 0.02, 0.01, 0.005, 0.001, 0.0005, 0.0002, 0.0001, 5e-5,
                            2e-5, 1e-5, 5e-6, 2e-6, 1e-6, 5e-7, 2e-7, 1e-7, 5e-8, 2e-8, 1e-8, 5e-9, 2.5e-9, 1.25e-9,
                            6.25e-10, 3.12e-10, 1.56e-10, 7.81e-11, 3.9e-11, 1.95e-11, 9.76e-12, 4.88e-12, 2.44e-12,
                            1.22e-12, 6.1e-13, 3.05e-13, 1.52e-13, 7.62e-14, 3.81e-14, 1.9e-14, 9.53e-15});
        break;
    case 6:
        rows = ListFrom(1, {0, 20, 50, 75, 150, 300, 500, 750, 1000, 2000, 3500, 5500, 8000, 10000, 12000, 15000,
                            18000, 21000, 25000, 28000, 31000, 34000, 37000, 40000});
        // Row 24 is the last listed one with 40000; the run adds 5000 per row, from 45000 at row
        // 25 to 145000 at row 45.
        Merge(rows, CatalogueNumbers::FromRuns({{25, 45, 45000, 145000, 5000}}));
        break;
    case 7:
        // Single rows bridge the two runs where the step is uneven: 60 at row 13, then 63, 66, 68
        // and 70, then 71 at row 18 and one more per row up to 98.
        rows = CatalogueNumbers::FromRuns({{1, 13, 0, 60, 5}, Row(14, 63), Row(15, 66), Row(16, 68), Row(17, 70),
                                           {18, 45, 71, 98, 1}});
        break;
    case 8:
        rows = ListFrom(1, {0, 25, 50, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1700, 2000,
                            2500, 3000, 3500, 4000});
        Merge(rows, CatalogueNumbers::FromRuns({{22, 45, 5000, 28000, 1000}}));
        break;
    case 9:
        // The runs meet without a gap but the step changes: 50 at row 11, 60 at row 12, 180 at row
        // 24, 200 at row 25 and 600 at row 45.
        rows = CatalogueNumbers::FromRuns({{1, 11, 0, 50, 5}, {12, 24, 60, 180, 10}, {25, 45, 200, 600, 20}});
        break;
    default:
        assert(false && "no such game upgrade");
    }
    return rows;
}

struct PriceTable {
    std::vector<double> firstRows;   // rows 1 to 26
    double ratio;                    // rows 27 to 45: row 26 x ratio^(L - 26)
};

// The tables are built on the first call and stay for the whole process, so the returned reference
// remains valid. The number must already be within 1 to 9, which BuildRows asserts before it calls
// this.
const PriceTable& Prices(int upgradeId)
{
    static const std::array<PriceTable, GameUpgradeData::kUpgradeCount> tables{{
        {{1, 5, 10, 50, 200, 700, 2500, 6000, 15000, 41000, 125000, 750000, 2e6, 6.5e6, 3.5e7, 2.5e8, 5e9, 1.5e11,
          5e13, 1.5e15, 5.5e17, 7.5e19, 2.5e22, 6.5e24, 8.5e26, 2.5e29},
         125},
        {{5, 40, 250, 1500, 7500, 30000, 125000, 950000, 7e6, 4.5e7, 9.5e8, 3e10, 2.5e12, 8.5e13, 1.75e14, 1.5e16,
          5.2e17, 2.5e19, 6.2e20, 9.5e22, 7.5e25, 2.5e27, 4.5e29, 8e31, 2e34, 5e37},
         2000},
        {{5, 20, 80, 270, 850, 4500, 19000, 65000, 190000, 800000, 5e6, 4e7, 3.5e8, 2e9, 2e11, 5e12, 2e14, 1e16,
          2e17, 8e19, 6e21, 4e23, 2e25, 1.5e27, 5.5e30, 6.5e33},
         1000},
        {{25, 110, 700, 4500, 22000, 100000, 600000, 2.5e6, 1e7, 4.5e7, 1.35e8, 9.35e8, 6e9, 8e10, 2e12, 1.5e14,
          7.5e16, 2.5e18, 6.5e19, 2e22, 5e24, 6e26, 8e28, 9e30, 1e33, 2e35},
         3000},
        {{20, 90, 450, 2100, 6500, 20000, 50000, 150000, 750000, 2.5e6, 9.5e6, 6e7, 5e8, 4e9, 8e10, 2e12, 8.5e13,
          1e15, 8.5e16, 3e19, 4e21, 6e23, 1e26, 2e28, 5e30, 1e33},
         500},
        {{10, 50, 250, 1100, 3600, 9200, 19000, 35000, 65000, 101000, 305000, 1.2e6, 4.5e6, 2e7, 1.5e8, 1.2e9,
          2e11, 9e12, 1e14, 5e16, 6e18, 7e20, 8e22, 9e24, 1.5e27, 5e29},
         700},
        {{10, 200, 1500, 6000, 45000, 250000, 1.2e6, 5e6, 4.5e7, 2.5e8, 1.5e9, 1.1e10, 1.4e11, 1e12, 8e13, 1.2e15,
          7e17, 2.5e19, 5e20, 9e22, 1.2e25, 2e27, 4e29, 8e31, 5e34, 3e37},
         1500},
        {{5, 150, 1200, 4500, 35000, 220000, 1e6, 4.5e6, 4.1e7, 2.1e8, 1.1e9, 9e9, 8e10, 6e11, 7e12, 1.5e14,
          9e15, 2.5e17, 7e19, 1.5e21, 2.5e23, 3.5e25, 4.5e27, 5.5e29, 6.5e32, 7.5e35},
         2000},
        {{25, 250, 3200, 7500, 85000, 1.2e6, 1.5e7, 9.5e7, 1.1e9, 1e10, 8.5e10, 7e11, 8e12, 6e13, 7e14, 1.5e16,
          9e17, 1.1e19, 2e21, 5e23, 6e25, 7e27, 8e29, 9e31, 1e34, 2e36},
         400},
    }};
    return tables[static_cast<size_t>(upgradeId - 1)];
}

// The saved level of a game upgrade, kept within its 45 rows.
int SavedLevel(const std::vector<int>& levels, int upgradeId)
{
    return CatalogueNumbers::SavedLevel(levels, upgradeId, GameUpgradeData::kRowCount,
                                        {"GameUpgradeData", "game upgrade"});
}

// Without a keeper the catalogue can still be built, with every level at 1. SavedLevel then brings
// each number read here into the range of the rows.
std::vector<int> ReadSavedLevels()
{
    if(!GameDataController::engine)
    {
        Log::Warning("GameUpgradeData: no game state keeper; every game upgrade stands at level 1.");
        return GameUpgradeData::GetDefaultGameUpgradeLevelList();
    }
    return GameDataController::engine->GetGameUpgradeLevelList();
}
}

std::map<int, UpgradeData> GameUpgradeData::BuildRows(int gameUpgradeId)
{
    assert(gameUpgradeId >= 1 && gameUpgradeId <= kUpgradeCount && "no such game upgrade");
    const std::map<int, double> amounts = Amounts(gameUpgradeId);
    const PriceTable& prices = Prices(gameUpgradeId);
    // The last listed price is the base of all later rows. With one value more or fewer, row26
    // would hold the price of another row and rows 27 to 45 would be shifted.
    assert(prices.firstRows.size() == 26);
    const double row26 = prices.firstRows.back();
    std::map<int, UpgradeData> rows;
    for(int row = 1; row <= kRowCount; ++row)
    {
        // Later rows grow by a constant ratio from row 26. For upgrade 1, row 27 is 2.5e29 x 125 =
        // 3.125e31 and row 28 is 2.5e29 x 125^2 = 3.90625e33, each before ToTableDecimal.
        double price = row <= 26 ? prices.firstRows[static_cast<size_t>(row - 1)]
                                 : CatalogueNumbers::ToTableDecimal(row26 * std::pow(prices.ratio, row - 26));
        rows.emplace(row, UpgradeData(amounts.at(row), price));
    }
    return rows;
}

// Clearing the map destroys the upgrades of the earlier build, so references taken from
// GetGameUpgrade or GetCurrentUpgradeData must not be kept across this call.
void GameUpgradeData::GameUpgradeListData()
{
    const std::vector<int> levels = ReadSavedLevels();
    std::map<int, GameUpgrade>& gameUpgradeList = Self().gameUpgradeList;
    gameUpgradeList.clear();
    for(int id = 1; id <= kUpgradeCount; ++id)
    {
        const UpgradeKeys& keys = upgradeKeys[static_cast<size_t>(id - 1)];
        gameUpgradeList.emplace(id, GameUpgrade(id, std::string(keys.key),
                                                LocalizationManager::GetTranslationOrKey(keys.titleKey),
                                                LocalizationManager::GetTranslationOrKey(keys.shortTitleKey),
                                                SavedLevel(levels, id), BuildRows(id)));
    }
}

void GameUpgradeData::UpdateGameUpgradeListData()
{
    GameUpgradeListData();
}

// A build leaves nine entries, so an empty map means that this session has not built its catalogue
// yet.
std::map<int, GameUpgrade>& GameUpgradeData::GetDefaultGameUpgradeList()
{
    if(Self().gameUpgradeList.empty())
        GameUpgradeListData();
    return Self().gameUpgradeList;
}

GameUpgrade& GameUpgradeData::GetGameUpgrade(int gameUpgradeId)
{
    std::map<int, GameUpgrade>& list = GetDefaultGameUpgradeList();
    auto found = list.find(gameUpgradeId);
    assert(found != list.end() && "no such game upgrade");
    return found->second;
}

const UpgradeData& GameUpgradeData::GetCurrentUpgradeData(int gameUpgradeId)
{
    return GetGameUpgrade(gameUpgradeId).GetCurrentUpgradeData();
}

// The round brackets matter: they give nine elements of 1, while braces would give the two
// elements 9 and 1.
std::vector<int> GameUpgradeData::GetDefaultGameUpgradeLevelList()
{
    return std::vector<int>(kUpgradeCount, 1);
}

void GameUpgradeData::UpdateGameUpgradeListLevel()
{
    if(Self().gameUpgradeList.empty())
    {
        // The build reads the saved levels itself, so the method returns without reading them a
        // second time.
        GameUpgradeListData();
        return;
    }
    const std::vector<int> levels = ReadSavedLevels();
    for(auto& [id, upgrade] : Self().gameUpgradeList)
        upgrade.UpdateLevel(SavedLevel(levels, id));
}

// Works on the game upgrades, not on the coolers. Levels and rows stay as they are. An unbuilt
// catalogue is built first by the getter.
void GameUpgradeData::TranslateCoolerUpgradeList()
{
    for(auto& [id, upgrade] : GetDefaultGameUpgradeList())
    {
        const UpgradeKeys& keys = upgradeKeys[static_cast<size_t>(id - 1)];
        upgrade.UpdateTitle(LocalizationManager::GetTranslationOrKey(keys.titleKey));
        upgrade.UpdateShortTitle(LocalizationManager::GetTranslationOrKey(keys.shortTitleKey));
    }
}

} // namespace crypta

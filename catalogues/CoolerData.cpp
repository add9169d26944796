/*
 * Builds the nine coolers and keeps them in the current session. The amounts come from runs or
 * powers, and the Bitcoin prices from two base lists plus multiples, geometric stretches and
 * listed values; BuildRows joins both into 81 rows per cooler. The list is built on first access
 * from the saved levels and the translated texts. After that, levels and texts can be refreshed in
 * place, while a full rebuild replaces the Cooler objects and so ends the life of references
 * handed out before.
 */
#include "catalogues/CoolerData.h"

#include "catalogues/CatalogueNumbers.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "state/GameDataController.h"

#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <string_view>

namespace crypta {

namespace {
// The list belongs to the session, so it is fetched anew on each use and not held in a static.
CoolerData::State& Self()
{
    return CurrentSession().Get<CoolerData::State>();
}

using Run = CatalogueNumbers::Run;

Run Row(int row, double value)
{
    return CatalogueNumbers::Row(row, value);
}

struct CoolerKeys {
    std::string_view key;
    std::string_view titleKey;
    std::string_view effectKey;
};

// The order matters: the entry at position id - 1 belongs to cooler id, so moving a line would
// give a cooler another one's key and texts.
constexpr std::array<CoolerKeys, CoolerData::kCoolerCount> coolerKeys{{
    {"clickbonus", "1_CLICK_BONUS", "1_INCREASE_BONUS_PER_CLICK"},
    {"cryptaprice", "2_CRYPTA_PRICE", "2_INCREASE_SELLING_PRICE"},
    {"crystalbonus", "3_CRYSTAL_BONUS", "3_INCREASE_THE_BONUS"},
    {"bitcoinmining", "4_BITCOIN_MINING", "4_INCREASE_IN_BITCOIN"},
    {"cheapworkers", "5_CHEAP_WORKERS", "5_WORKER_PRICE"},
    {"morecrystals", "6_MORE_ENERGY", "6_MORE_ENERGY_AFTER"},
    {"cheapequipment", "7_CHEAP_ITEMS", "7_EQUIPMENT_PRICE"},
    {"strongerbattery", "8_STRONG_CRYSTAL", "8_INCREASE_OF_CRYSTAL"},
    {"betterluck", "9_BETTER_LUCK", "9_CHANCE_TO_GET_BETTER"},
}};

// ---- amounts ----

// Coolers 6 and 8 share their first 64 rows.
std::vector<Run> Cooler6AmountRuns()
{
    // These runs stop at row 59. Both callers append their own runs from row 60, whose first five
    // rows hold the same values, 4500 to 6500; the two tables part at row 65 with 7000 against
    // 7500.
    return {
        {1, 11, 0, 100, 10},        {12, 21, 115, 250, 15},     {22, 31, 270, 450, 20},
        {32, 36, 480, 600, 30},     {37, 41, 640, 800, 40},     {42, 45, 850, 1000, 50},
        {46, 50, 1100, 1500, 100},  {51, 54, 1750, 2500, 250},  {55, 59, 2800, 4000, 300},
    };
}

// The amounts of one cooler, keyed by row. Every case has to cover rows 1 to 81 without a gap,
// because BuildRows reads them with at(), which throws on a missing row. For example, row 10 of
// cooler 1 lies in the run from row 8, which starts at 200 with step 50, and so holds 200 + 50 x 2
// = 300.
std::map<int, double> Amounts(int coolerId)
{
    switch(coolerId)
    {
    case 1:
        return CatalogueNumbers::FromRuns({
            {1, 7, 0, 150, 25},          {8, 14, 200, 500, 50},         {15, 34, 575, 2000, 75},
            {35, 44, 2100, 3000, 100},   {45, 49, 3200, 4000, 200},     {50, 53, 4500, 6000, 500},
            {54, 57, 6750, 9000, 750},   {58, 63, 10000, 15000, 1000},  {64, 69, 17500, 30000, 2500},
            {70, 81, 35000, 90000, 5000},
        });
    case 2:
        return CatalogueNumbers::FromRuns({
            Row(1, 0),                      Row(2, 30),                     {3, 6, 80, 200, 40},
            Row(7, 250),                    Row(8, 300),                    {9, 12, 375, 600, 75},
            {13, 16, 700, 1000, 100},       {17, 21, 1200, 2000, 200},      {22, 27, 2250, 3500, 250},
            {28, 38, 4000, 9000, 500},      {39, 42, 9750, 12000, 750},     {43, 45, 13000, 15000, 1000},
            {46, 51, 16500, 24000, 1500},   {52, 59, 26000, 40000, 2000},   {60, 63, 42500, 50000, 2500},
            {64, 69, 55000, 80000, 5000},   Row(70, 90000),                 Row(71, 100000),
            {72, 76, 120000, 200000, 20000}, {77, 81, 250000, 450000, 50000},
        });
    case 3:
        // Starts at 5, not 0: a fresh game already adds 5 % per active crystal.
        return CatalogueNumbers::FromRuns({
            {1, 16, 5, 20, 1},        {17, 26, 22, 40, 2},     {27, 36, 43, 70, 3},    {37, 46, 74, 110, 4},
            {47, 54, 115, 150, 5},    Row(55, 157),            Row(56, 165),           Row(57, 172),
            Row(58, 180),             {59, 65, 190, 250, 10},  {66, 71, 275, 400, 25}, {72, 81, 450, 900, 50},
        });
    case 4:
        return CatalogueNumbers::FromRuns({
            {1, 5, 0, 200, 50},            {6, 8, 300, 500, 100},           Row(9, 650),
            Row(10, 800),                  {11, 13, 1000, 1500, 250},       {14, 18, 2000, 4000, 500},
            {19, 24, 5000, 10000, 1000},   {25, 29, 12000, 20000, 2000},    Row(30, 25000),
            Row(31, 30000),                Row(32, 40000),                  Row(33, 50000),
            {34, 37, 65000, 110000, 15000}, Row(38, 130000),                Row(39, 150000),
            {40, 42, 180000, 240000, 30000}, Row(43, 350000),               Row(44, 460000),
            Row(45, 650000),               Row(46, 1e6),                    Row(47, 1.65e6),
            Row(48, 2.5e6),                Row(49, 4e6),                    Row(50, 6e6),
            Row(51, 1e7),                  Row(52, 1.5e7),                  Row(53, 2.2e7),
            Row(54, 3e7),                  {55, 57, 4e7, 7e7, 1.5e7},       {58, 61, 9e7, 1.5e8, 2e7},
            {62, 67, 1.75e8, 3e8, 2.5e7},  {68, 71, 3.5e8, 5e8, 5e7},       {72, 76, 6e8, 1e9, 1e8},
            {77, 80, 1.25e9, 2e9, 2.5e8},  Row(81, 2.1e9),
        });
    case 5:
    case 7:
    {
        // Price factors: 1/3 (cooler 5) or 1/2 (cooler 7) per level; level 1 holds 0, which the readers take
        // as factor 1.
        double base = coolerId == 5 ? 3. : 2.;
        std::map<int, double> rows{{1, 0.}};
        // Row L holds base^-(L - 1): for cooler 7, row 2 is 0.5 and row 3 is 0.25; for cooler 5,
        // row 2 is 0.333333333333333 after the rounding to 15 digits.
        for(int row = 2; row <= CoolerData::kRowCount; ++row)
            rows[row] = CatalogueNumbers::ToTableDecimal(std::pow(base, -(row - 1)));
        if(coolerId == 5)
        {
            // The table writes some of these powers in short forms; these two are known and kept as written.
            rows[60] = 7.08e-29;
            rows[81] = 6.7655e-39;
        }
        return rows;
    }
    case 6:
    {
        std::vector<Run> runs = Cooler6AmountRuns();
        runs.insert(runs.end(), {{60, 67, 4500, 8000, 500}, {68, 74, 9000, 15000, 1000},
                                 {75, 78, 17500, 25000, 2500}, {79, 81, 30000, 40000, 5000}});
        return CatalogueNumbers::FromRuns(runs);
    }
    case 8:
    {
        std::vector<Run> runs = Cooler6AmountRuns();
        runs.insert(runs.end(), {{60, 64, 4500, 6500, 500}, {65, 70, 7500, 10000, 500},
                                 {71, 75, 11000, 15000, 1000}, {76, 79, 17500, 25000, 2500}, Row(80, 30000),
                                 Row(81, 35000)});
        return CatalogueNumbers::FromRuns(runs);
    }
    case 9:
        // Row L simply holds L - 1, so level 1 gives 0 and row 81 gives 80.
        return CatalogueNumbers::FromRuns({{1, 81, 0, 80, 1}});
    }
    assert(false && "no such cooler");
    return {};
}

// ---- Bitcoin prices ----

// Rows 1..n of a listed price sequence.
void PutList(std::map<int, double>& rows, int firstRow, const std::vector<double>& values)
{
    // The first value lands on firstRow and the rest follow without gaps, so the length of the
    // list decides the last row: seven values from row 73 fill rows 73 to 79. A row that already
    // exists is overwritten.
    for(size_t i = 0; i < values.size(); ++i)
        rows[firstRow + static_cast<int>(i)] = values[i];
}

// Rows firstRow..lastRow as base row x ratio^(L - baseRow).
void PutGeometric(std::map<int, double>& rows, int baseRow, int firstRow, int lastRow, double ratio)
{
    // The base row must already be in the map, since at() throws otherwise; this fixes the order
    // of the calls in the price builders. Each row is computed from the base and not from its
    // neighbour, so the decimal rounding of one row does not carry into the next.
    double base = rows.at(baseRow);
    for(int row = firstRow; row <= lastRow; ++row)
        rows[row] = CatalogueNumbers::ToTableDecimal(base * std::pow(ratio, row - baseRow));
}

// Rows firstRow..lastRow as factor x the same row of another cooler's prices.
void PutMultiple(std::map<int, double>& rows, const std::map<int, double>& of, int firstRow, int lastRow,
                 double factor)
{
    // The source must hold the whole range. With factor 0.05 and cooler 3's row 2 at 200, the row
    // written is 10.
    for(int row = firstRow; row <= lastRow; ++row)
        rows[row] = CatalogueNumbers::ToTableDecimal(factor * of.at(row));
}

// The two base price lists, rows 1 to 79.
std::map<int, double> Cooler3Prices()
{
    std::map<int, double> rows;
    // The list has 61 values, so its last one, 4e13, is row 61 and the base of the geometric
    // stretch below: row 62 is 9e13.
    PutList(rows, 1, {160, 200, 500, 1000, 2000, 3000, 5000, 8000, 12000, 20000, 30000, 50000, 100000, 150000,
                      200000, 300000, 400000, 600000, 800000, 1.2e6, 1.6e6, 2.4e6, 3.2e6, 4.8e6, 6.4e6, 9e6,
                      1.3e7, 1.7e7, 2e7, 3e7, 4e7, 6e7, 8e7, 1.2e8, 1.6e8, 2.4e8, 3.2e8, 4.8e8, 7e8, 1e9,
                      1.4e9, 1.8e9, 2.4e9, 3.2e9, 4e9, 5.6e9, 7e9, 9e9, 1.2e10, 2e10, 4e10, 8e10, 1.5e11, 3e11,
                      6e11, 1.1e12, 2.4e12, 5e12, 1e13, 2e13, 4e13});
    PutGeometric(rows, 61, 62, 77, 2.25);
    rows[78] = 3.88e20;
    rows[79] = 8.73e20;
    return rows;
}

std::map<int, double> Cooler6Prices()
{
    std::map<int, double> rows;
    // Again 61 values, ending on 5e15 in row 61, from which row 62 becomes 5e15 x 2.1 = 1.05e16.
    PutList(rows, 1, {800, 1000, 3000, 6000, 15000, 25000, 40000, 70000, 120000, 160000, 300000, 500000, 800000,
                      1.4e6, 2e6, 3.5e6, 6e6, 1e7, 1.6e7, 2.5e7, 4e7, 6.5e7, 1e8, 1.75e8, 3.5e8, 6e8, 1e9, 1.6e9,
                      2.5e9, 4e9, 6.5e9, 1e10, 1.5e10, 2.5e10, 4e10, 6e10, 9e10, 1.3e11, 2e11, 3e11, 4e11, 5e11,
                      7e11, 1e12, 1.5e12, 2.5e12, 4e12, 6e12, 9e12, 1.4e13, 2e13, 3.5e13, 5e13, 8e13, 1.2e14,
                      2e14, 4e14, 8e14, 1.5e15, 3e15, 5e15});
    PutGeometric(rows, 61, 62, 71, 2.1);
    rows[72] = 1.50118928803809e19;
    PutList(rows, 73, {2.7e21, 4.8e21, 8.7e21, 1.57e22, 2.83e22, 5.1e22, 9.19e22});
    return rows;
}

// Rows 1 to 79 of a cooler's Bitcoin prices.
std::map<int, double> PaidPrices(int coolerId)
{
    // The two base lists are built once, on the first call, and then only read; the other seven
    // coolers take their multiples from them.
    static const std::map<int, double> c3 = Cooler3Prices();
    static const std::map<int, double> c6 = Cooler6Prices();
    std::map<int, double> rows;
    switch(coolerId)
    {
    case 3:
        return c3;
    case 6:
        return c6;
    case 1:
        // Row 1 is given by hand in each derived table, and the multiples start at row 2, because
        // the first price does not follow the factor: here it is 5, while 0.05 x 160 would be 8.
        rows[1] = 5;
        PutMultiple(rows, c3, 2, 52, 0.05);
        PutList(rows, 53, {1e10, 2e10, 5e10, 1.2e11, 2.5e11, 6e11, 1.5e12, 3e12, 1e13, 3e13, 9.5e13, 2.5e14, 8.5e14,
                           3.5e15, 1e16, 4e16, 1.5e17, 5e17, 2e18, 4e18, 8e18, 1.6e19});
        // Rows 75 to 79 double from row 74 (1.6e19), which meets row 80's 1.024e21 exactly.
        PutGeometric(rows, 74, 75, 79, 2.);
        break;
    case 2:
        rows[1] = 60;
        PutMultiple(rows, c3, 2, 61, 0.4);
        // Row 61, just written as 0.4 x 4e13 = 1.6e13, is the base here, so the multiples have to
        // come first. Row 62 is then 2.8e13.
        PutGeometric(rows, 61, 62, 79, 1.75);
        break;
    case 4:
        rows[1] = 130;
        PutMultiple(rows, c3, 2, 40, 0.75);
        // The 21 values fill rows 41 to 61, and the last one is the base of the next stretch.
        PutList(rows, 41, {1.2e9, 1.8e9, 3.75e9, 6e9, 1.2e10, 2.25e10, 4.5e10, 7.5e10, 1.275e11, 2.1e11, 3.75e11,
                           6e11, 9.75e11, 1.35e12, 1.8e12, 2.475e12, 3.75e12, 4.875e12, 6.375e12, 7.5e12, 9.75e12});
        PutGeometric(rows, 61, 62, 71, 1.2);
        // Row 72 is set directly because it does not continue the 1.2 ratio; it starts the new
        // stretch with ratio 1.4.
        rows[72] = 9.860340252672e13;
        PutGeometric(rows, 72, 73, 79, 1.4);
        break;
    case 5:
        rows[1] = 1300;
        // The multiples run past cooler 3's listed rows into its geometric ones, so this table
        // grows by 2.25 a row from row 61 to row 71 before slowing to 1.9.
        PutMultiple(rows, c3, 2, 71, 7.5);
        PutGeometric(rows, 71, 72, 75, 1.9);
        PutList(rows, 76, {2.47e19, 4.69e19, 8.91e19, 1.694e20});
        break;
    case 7:
        rows[1] = 400;
        PutMultiple(rows, c6, 2, 61, 0.6);
        PutGeometric(rows, 61, 62, 71, 1.9);
        // Row 71 ends the stretch above and is the base of this one, so the two calls cannot be
        // swapped.
        PutGeometric(rows, 71, 72, 75, 1.7);
        PutList(rows, 76, {2.6e19, 4.4e19, 7.5e19, 1.28e20});
        break;
    case 8:
        rows[1] = 600;
        // The range includes cooler 6's separately set row 72, so a change to that value also
        // changes this cooler's price.
        PutMultiple(rows, c6, 2, 72, 0.8);
        PutList(rows, 73, {2e19, 3e19, 7e19, 1.2e21, 2.2e21, 4e21, 7.3e21});
        break;
    case 9:
        rows[1] = 2200;
        PutMultiple(rows, c6, 2, 61, 2.4);
        PutGeometric(rows, 61, 62, 70, 2.25);
        // Rows 77 to 79 go on at the pace of rows 71 to 76 (close to x 1.85 a row).
        PutList(rows, 71, {3.9e20, 7e20, 1.3e21, 2.5e21, 4.6e21, 8.6e21, 1.6e22, 3e22, 5.6e22});
        break;
    default:
        // With asserts compiled out, an unknown id leaves the map empty, and the at() calls in
        // BitcoinPrices then throw.
        assert(false && "no such cooler");
    }
    return rows;
}

std::map<int, double> BitcoinPrices(int coolerId)
{
    std::map<int, double> rows = PaidPrices(coolerId);
    // Rows 80 and 81 are never paid (the raise stops at level 80); they go on at the pace of rows 78 to 79.
    double ratio = rows.at(79) / rows.at(78);
    // Rows 80 and 81 are still needed: BuildRows reads a price for all 81 rows, and a cooler at
    // level 80 looks up row 81 for its next amount. For cooler 1, rows 78 and 79 give ratio 2, so
    // row 79's 5.12e20 leads to 1.024e21 and 2.048e21.
    PutGeometric(rows, 79, 80, 81, ratio);
    return rows;
}

// The saved level of a cooler, kept within the levels a raise can reach.
int SavedLevel(const std::vector<int>& levels, int coolerId)
{
    // The upper limit lies one below the number of rows, which keeps the row after the current
    // level available to Cooler's getters.
    return CatalogueNumbers::SavedLevel(levels, coolerId, CoolerData::kMaxReachableLevel, {"CoolerData", "cooler"});
}

std::vector<int> ReadSavedLevels()
{
    // Without the keeper the list can still be built, with default levels in place of saved ones.
    if(!GameDataController::engine)
    {
        Log::Warning("CoolerData: no game state keeper; every cooler stands at level 1.");
        return CoolerData::GetDefaultCoolerUpgradeLevelList();
    }
    return GameDataController::engine->GetCoolerUpgradeLevelList();
}
}

// Joins the amount and price tables row by row. Both must hold rows 1 to 81, as a gap makes at()
// throw.
std::map<int, CoolerUpgradeData> CoolerData::BuildRows(int coolerId)
{
    const std::map<int, double> amounts = Amounts(coolerId);
    const std::map<int, double> prices = BitcoinPrices(coolerId);
    std::map<int, CoolerUpgradeData> rows;
    for(int row = 1; row <= kRowCount; ++row)
    {
        CoolerUpgradeData data;
        data.Level = row;
        data.UpgradeAmount = amounts.at(row);
        // A cooler is paid for with batteries of its own number: cooler 3 takes level 3 batteries
        // at every level.
        data.BatteryLevel = coolerId;
        // The count trails the row by one but never falls to 0: rows 1 and 2 both cost one
        // battery, row 3 costs two and row 80 costs 79.
        data.BatteryAmount = row == 1 ? 1 : row - 1;
        data.BitcoinAmount = prices.at(row);
        rows.emplace(row, data);
    }
    return rows;
}

// Builds the whole list anew from the saved levels and the current language. A level changed only
// in a Cooler object, and not in the saved list, is lost here.
void CoolerData::CoolerUpgradeListData()
{
    const std::vector<int> levels = ReadSavedLevels();
    std::map<int, Cooler>& coolerList = Self().coolerList;
    // Clearing is required, since emplace would leave an existing cooler untouched. It also
    // destroys the old objects, so references from GetCooler must not be kept across this call.
    coolerList.clear();
    for(int id = 1; id <= kCoolerCount; ++id)
    {
        const CoolerKeys& keys = coolerKeys[static_cast<size_t>(id - 1)];
        coolerList.emplace(id, Cooler(id, std::string(keys.key),
                                      LocalizationManager::GetTranslationOrKey(keys.titleKey),
                                      LocalizationManager::GetTranslationOrKey(keys.effectKey), SavedLevel(levels, id),
                                      BuildRows(id)));
    }
}

void CoolerData::UpdateCoolerUpgradeListData()
{
    CoolerUpgradeListData();
}

std::map<int, Cooler>& CoolerData::GetCoolerList()
{
    // The first access in a session builds the list, so callers need no set-up call, but
    // translations and saved levels should be ready by then.
    if(Self().coolerList.empty())
        CoolerUpgradeListData();
    return Self().coolerList;
}

// Returns the cooler inside the session's list, not a copy, so changes made through the reference
// are seen by later readers.
Cooler& CoolerData::GetCooler(int coolerId)
{
    std::map<int, Cooler>& list = GetCoolerList();
    auto found = list.find(coolerId);
    assert(found != list.end() && "no such cooler");
    return found->second;
}

double CoolerData::GetCurrentUpgradeData(int coolerId)
{
    return GetCooler(coolerId).GetCurrentUpgradeData();
}

std::vector<int> CoolerData::GetDefaultCoolerUpgradeLevelList()
{
    // One entry per cooler, each at level 1, the lowest level SavedLevel accepts.
    return std::vector<int>(kCoolerCount, 1);
}

// Takes over the saved levels without rebuilding rows or texts. The Cooler objects stay in place,
// so references to them remain valid, unlike after UpdateCoolerUpgradeListData.
void CoolerData::UpdateCoolerUpgradeListLevel()
{
    if(Self().coolerList.empty())
    {
        // The full build reads the saved levels itself, so nothing is left to update.
        CoolerUpgradeListData();
        return;
    }
    const std::vector<int> levels = ReadSavedLevels();
    for(auto& [id, cooler] : Self().coolerList)
        cooler.UpdateLevel(SavedLevel(levels, id));
}

// Refreshes only the titles and effects after a change of language; levels, rows and references to
// the coolers are kept.
void CoolerData::TranslateCoolerUpgradeList()
{
    for(auto& [id, cooler] : GetCoolerList())
    {
        const CoolerKeys& keys = coolerKeys[static_cast<size_t>(id - 1)];
        cooler.UpdateTitle(LocalizationManager::GetTranslationOrKey(keys.titleKey));
        cooler.UpdateEffect(LocalizationManager::GetTranslationOrKey(keys.effectKey));
    }
}

} // namespace crypta

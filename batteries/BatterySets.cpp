/*
 * Sells batteries in sets from a constant table. A purchase checks the balance, draws from a
 * weighted list of slots, then writes the batteries and the payment in one transaction before it
 * tells listeners. The draw takes its luck and random source as arguments and touches no saved
 * state, so it can run without a purchase.
 */
#include "batteries/BatterySets.h"

#include "batteries/BatteryStock.h"
#include "catalogues/CoolerData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameDataController.h"

#include <cassert>
#include <cmath>
#include <string>

namespace crypta {

namespace {
// The better-luck cooler.
constexpr int kBetterLuckCooler = 9;

// Row order must follow the set numbers, since lookup uses setId - 1. Weights are relative and
// need not total 100: those of set 7 add up to 98, so level 6 has 65 of 98 slots before luck.
const std::array<BatterySet, BatterySets::kSetCount> kSets{{
    {1, 990., 5, {84, 14, 2, 0, 0, 0, 0}, 3, "5", "1-3", -16.f},
    {2, 350000., 6, {32, 54, 14, 0, 0, 0, 0}, 3, "6", "1-3", -8.f},
    {3, 9.5e7, 7, {20, 7, 70, 2, 1, 0, 0}, 5, "7", "1-5", -12.f},
    {4, 8e9, 8, {3, 16, 12, 65, 4, 0, 0}, 5, "8", "1-5", -25.f},
    {5, 2.5e12, 9, {1, 1, 20, 8, 66, 4, 0}, 6, "8", "1-6", 5.f},
    {6, 9.5e14, 9, {0, 0, 0, 15, 17, 65, 3}, 7, "8", "1-7", 8.f},
    {7, 5e18, 9, {0, 2, 3, 10, 15, 65, 3}, 7, "8", "1-7", 8.f},
}};
}

const std::array<BatterySet, BatterySets::kSetCount>& BatterySets::GetSets()
{
    return kSets;
}

const BatterySet& BatterySets::GetSet(int setId)
{
    assert(setId >= 1 && setId <= kSetCount && "BatterySets::GetSet: sets are numbered 1 to 7; pass a set of the table");
    // Where asserts are compiled out, a bad number falls back to set 1 instead of reading outside
    // the table.
    if(setId < 1 || setId > kSetCount)
    {
        Log::Error("BatterySets: there is no set " + std::to_string(setId) + "; set 1 is used.");
        return kSets[0];
    }
    return kSets[static_cast<size_t>(setId - 1)];
}

bool BatterySets::CanBuy(int setId)
{
    return GameDataController::engine->GetPlayerActiveCrystals() >= GetSet(setId).price;
}

double BatterySets::GetBetterLuckSize()
{
    return CoolerData::GetCooler(kBetterLuckCooler).GetCurrentUpgradeData();
}

DrawnBatteries BatterySets::PickupRandomBatteries(int setId, double betterLuck, Random& random)
{
    const BatterySet& set = GetSet(setId);
    // A copy, because luck changes one weight and the table is shared.
    std::array<double, 7> chances = set.chances;
    // A negative or broken luck value adds nothing rather than removing slots.
    if(std::isfinite(betterLuck) && betterLuck > 0.)
        chances[static_cast<size_t>(set.luckLevel - 1)] += betterLuck;
    // For set 1 with a luck of 2.5, level 3 goes from 2 to 4.5 and gets 5 slots, making 84 + 14 +
    // 5 = 103 in all. A weight of 0 gives no slot.
    std::vector<int> slots;
    for(int index = 0; index < 7; ++index)
    {
        const double count = std::ceil(chances[static_cast<size_t>(index)]);
        for(int n = 0; n < static_cast<int>(count); ++n)
            slots.push_back(index);
    }
    DrawnBatteries drawn;
    if(slots.empty())
        return drawn;
    // Slots are not used up, so the odds stay the same for each draw and a level can repeat.
    for(int draw = 0; draw < set.draws; ++draw)
    {
        const int level = slots[static_cast<size_t>(random.Range(0, static_cast<int>(slots.size())))];
        bool counted = false;
        // Repeats are merged into the existing pair: level indexes 0, 2, 0 give (0, 2), (2, 1).
        for(auto& [index, count] : drawn)
            if(index == level)
            {
                ++count;
                counted = true;
            }
        if(!counted)
            drawn.emplace_back(level, 1);
    }
    return drawn;
}

DrawnBatteries BatterySets::BuySet(int setId)
{
    if(!CanBuy(setId))
    {
        Log::Error("BatterySets: the active crystals do not cover set " + std::to_string(setId) + "; nothing bought.");
        return {};
    }
    GameDataController& keeper = *GameDataController::engine;
    const DrawnBatteries drawn = PickupRandomBatteries(setId, GetBetterLuckSize(), Engine::Current().GetRandom());
    {
        // The inner scope ends the transaction before the events below, so listeners read the
        // finished stock and balance.
        auto group = keeper.Transaction();
        // Drawn indexes start at 0 while the stock counts levels from 1.
        for(const auto& [index, count] : drawn)
            keeper.UpdateBatteryList(index + 1, count);
        keeper.UpdatePlayerActiveCrystalsBy(-GetSet(setId).price);
        group.Commit();
    }
    BatteryStock::onBatteryListChanged().Invoke();
    onActiveCrystalsChanged().Invoke();
    return drawn;
}

Event<>& BatterySets::onActiveCrystalsChanged()
{
    return CurrentSession().Get<State>().activeCrystalsChanged;
}

} // namespace crypta

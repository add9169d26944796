/*
 * Turns each worker's selected item into a flat list of crypta indexes, so that a weighted choice
 * becomes one uniform pick from a list. A rebuild first copies the saved selections into the
 * session, then BuildDrawOf works from that copy, and GetRandomCoin picks from the result. The
 * copy has to be refreshed before BuildDrawOf runs, or the draw follows an old selection. The same
 * session state also holds the cryptas in play and the worker interval.
 */
#include "economy/MiningData.h"

#include "catalogues/GameUpgrade.h"
#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameDataController.h"
#include "state/Rounding.h"

#include <cmath>
#include <string>

namespace crypta {

static MiningData::State& Self()
{
    return CurrentSession().Get<MiningData::State>();
}

// The item a worker starts with, and what a worker missing from the saved selection list counts as having.
static constexpr int startingItem = 1;

void MiningData::AppendCoin(std::vector<int>& draw, int coin, float weight)
{
    // i < weight for i = 0, 1, 2, …: a whole weight gives itself, a fraction rounds up (2.5 -> 3, 0.1 -> 1).
    for(float i = 0.f; i < weight; i += 1.f)
        draw.push_back(coin);
}

// Without a keeper the default selections are used. The returned reference points at the session's
// copy, so its contents change with the next call.
const std::vector<int>& MiningData::GetItemSelectedByWorkersList()
{
    if(GameDataController* keeper = GameDataController::engine)
        Self().itemSelectedByWorkersList = keeper->GetItemSelectedByWorkersList();
    else
        Self().itemSelectedByWorkersList = ItemData::GetItemSelectedByWorkersDefaultList();
    return Self().itemSelectedByWorkersList;
}

int MiningData::SelectedItemOf(int workerId)
{
    if(workerId < 0 || static_cast<size_t>(workerId) >= Self().itemSelectedByWorkersList.size())
        return startingItem;
    return Self().itemSelectedByWorkersList[static_cast<size_t>(workerId)];
}

void MiningData::UpdateMiningFormula(int workerId)
{
    if(workerId < 0)
    {
        Log::Error("MiningData: no coin draw for a negative worker number");
        return;
    }
    GetItemSelectedByWorkersList();
    BuildDrawOf(workerId);
}

void MiningData::UpdateAllMiningFormulas(int hiredWorkers)
{
    // The extra slot is the home at index 0: 3 hired workers keep slots 0 to 3. This step only
    // shrinks the lists; BuildDrawOf grows them.
    const size_t slots = static_cast<size_t>(hiredWorkers) + 1;
    if(State& state = Self(); state.workerCoins.size() > slots)
    {
        state.workerCoins.resize(slots);
        state.workerCoinsCount.resize(slots);
    }
    // The store is read once for all draws: nothing changes the selections while they are rebuilt.
    GetItemSelectedByWorkersList();
    for(int w = 0; w <= hiredWorkers; ++w)
        BuildDrawOf(w);
}

void MiningData::BuildDrawOf(int workerId)
{
    int itemIndex = SelectedItemOf(workerId);
    const Item* item = ItemData::GetItem(itemIndex);
    if(!item)
    {
        // A stored selection outside the catalogue: the worker mines with the starting item instead of nothing.
        Log::Error("MiningData: worker " + std::to_string(workerId) + " has item " + std::to_string(itemIndex) +
                   " selected, which does not exist; its draw uses item 1");
        item = ItemData::GetItem(startingItem);
    }
    size_t slot = static_cast<size_t>(workerId);
    State& state = Self();
    // Growing past a gap leaves the workers in between with an empty draw and a count of 0, which
    // GetRandomCoin takes as not built yet.
    if(state.workerCoins.size() <= slot)
    {
        state.workerCoins.resize(slot + 1);
        state.workerCoinsCount.resize(slot + 1, 0);
    }
    // Should even the starting item be missing, the draw is filled with empty slots rather than
    // left empty, so it counts as built and is not rebuilt at every pick.
    if(item)
        state.workerCoins[slot] = BuildCoinDraw(item->GetMiningCoins());
    else
        state.workerCoins[slot].assign(drawSize, emptySlot);
    // The count must match the draw's length, because it is the exclusive upper bound of the
    // random pick.
    state.workerCoinsCount[slot] = static_cast<int>(state.workerCoins[slot].size());
}

int MiningData::GetRandomCoin(int workerId)
{
    size_t slot = static_cast<size_t>(workerId);
    if(workerId < 0)
        return emptySlot;
    State& state = Self();
    // A draw of 50 entries of one coin and 50 empty slots yields that coin half the time. Two
    // coins of weight 60 make 120 entries without an empty slot, so each comes up half the time as
    // well.
    if(slot >= state.workerCoins.size() || state.workerCoins[slot].empty())
        UpdateMiningFormula(workerId);
    // Taken only after the possible rebuild, which may resize workerCoins and would leave an
    // earlier reference dangling.
    const std::vector<int>& draw = state.workerCoins[slot];
    int r = Engine::Current().GetRandom().Range(0, state.workerCoinsCount[slot]);
    return draw[static_cast<size_t>(r)];
}

void MiningData::UpdateMiningCoinsList()
{
    std::map<int, bool> coins;
    coins.emplace(CryptaData::bitcoinIndex, true);
    for(int itemIndex : GetItemSelectedByWorkersList())
    {
        const Item* item = ItemData::GetItem(itemIndex);
        if(!item)
            continue;   // logged by the catalogue; a selection that does not exist brings no coins
        for(const auto& [coin, weight] : item->GetMiningCoins())
            coins.emplace(coin, true);
    }
    // A held crypta stays in play even when no selected item mines it any more. A coin already in
    // the map is left as it is by emplace, so overlaps do no harm.
    for(const auto& [index, crypta] : CryptaData::GetCryptaList())
        if(crypta.GetAmount() > 0.)
            coins.emplace(index, true);
    // std::map keeps ascending index order by itself.
    Self().miningCoins = std::move(coins);
}

void MiningData::RecalculateWorkerMiningTime(const GameUpgrade& gameUpgrade)
{
    RecalculateWorkerMiningTime(gameUpgrade.GetCurrentUpgradeData().amount);
}

void MiningData::RecalculateWorkerMiningTime(double amountMilliseconds)
{
    // The checks run on the narrowed value because that is the one stored: 3000 ms passes and
    // becomes 3 s.
    float milliseconds = NarrowToFloat(amountMilliseconds);
    if(!std::isfinite(milliseconds) || milliseconds <= 0.f)
    {
        Log::Error("MiningData: a worker mining interval of " + std::to_string(amountMilliseconds) +
                   " ms is not usable; the interval stays " + std::to_string(Self().workerMiningTime) + " s");
        return;
    }
    Self().workerMiningTime = milliseconds / 1000.f;
}

} // namespace crypta

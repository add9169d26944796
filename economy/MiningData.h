#pragma once
// The coin draws of the home and every hired worker, the cryptas in play and the worker mining interval.

#include "engine/SessionState.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace crypta {

class GameUpgrade;

// Static holder. Worker 0 is the player's own home (its draw serves the taps); hired workers are 1 to n. A
// worker's draw lists crypta indexes, each ⌈weight⌉ times, in the stored order of its selected room item's coins,
// padded with -1 (a slot that mines nothing) to 100 entries; a longer draw is kept as it is.
class MiningData {
public:
    // The holder's part of the game's session.
    struct State {
        // Copy of the saved selected-item list, refreshed before each rebuild: element w = item of worker w.
        std::vector<int> itemSelectedByWorkersList;
        // Each worker's draw and its length, indexed by worker number.
        std::vector<std::vector<int>> workerCoins;
        std::vector<int> workerCoinsCount;
        // The cryptas in play, in ascending index order; every value is true.
        std::map<int, bool> miningCoins;
        // Seconds between worker passes; 3 until first computed.
        float workerMiningTime = 3.f;
    };
    static constexpr SessionField<State, &State::itemSelectedByWorkersList> itemSelectedByWorkersList{};
    static constexpr SessionField<State, &State::workerCoins> workerCoins{};
    static constexpr SessionField<State, &State::workerCoinsCount> workerCoinsCount{};
    static constexpr SessionField<State, &State::miningCoins> miningCoins{};
    static constexpr SessionField<State, &State::workerMiningTime> workerMiningTime{};

    static constexpr int drawSize = 100;
    static constexpr int emptySlot = -1;

    // Rebuilds the draw of one worker from the room item it has selected.
    static void UpdateMiningFormula(int workerId);
    // Rebuilds the draws of the home and the hired workers 1 to hiredWorkers from one read of the selection list,
    // and drops the draws of workers past them (from before a reset), so a later hire never mines with a stale
    // draw.
    static void UpdateAllMiningFormulas(int hiredWorkers);
    // One uniformly random element of the worker's draw (-1 for an empty slot). A worker whose draw was never
    // built (a hire not yet announced) gets it built first.
    static int GetRandomCoin(int workerId);
    // Rebuilds the cryptas in play: Bitcoin, every coin of every selected item, every crypta held above 0.
    static void UpdateMiningCoinsList();
    static const std::map<int, bool>& GetMiningCoinsList() { return miningCoins.Get(); }
    static float GetWorkerMiningTime() { return workerMiningTime.Get(); }
    // The interval becomes the upgrade's current amount (milliseconds, as a 32-bit float) ÷ 1000; the engine
    // passes game upgrade 4 ("workerspeed").
    static void RecalculateWorkerMiningTime(const GameUpgrade& gameUpgrade);
    // The same from an amount in milliseconds; an amount that is not a positive finite number is logged and the
    // interval is left as it was.
    static void RecalculateWorkerMiningTime(double amountMilliseconds);
    // Refreshes the cached selected-item list from the store and returns it.
    static const std::vector<int>& GetItemSelectedByWorkersList();
    // Element w of the cached selected-item list; item 1 (the starting item) past its end.
    static int SelectedItemOf(int workerId);

    // A draw from coin weights in stored order: each coin ⌈weight⌉ times, then -1 up to 100 entries.
    template<class Coins>
    static std::vector<int> BuildCoinDraw(const Coins& coins)
    {
        std::vector<int> draw;
        draw.reserve(drawSize);
        for(const auto& [coin, weight] : coins)
            AppendCoin(draw, coin, weight);
        if(draw.size() < static_cast<std::size_t>(drawSize))
            draw.resize(drawSize, emptySlot);
        return draw;
    }

private:
    // Rebuilds one worker's draw from the cached selection list (refreshed by the caller).
    static void BuildDrawOf(int workerId);
    // Appends coin once for every whole number i = 0, 1, 2, … below weight (50 -> 50 entries, 2.5 -> 3, 0.1 -> 1).
    static void AppendCoin(std::vector<int>& draw, int coin, float weight);
};

} // namespace crypta

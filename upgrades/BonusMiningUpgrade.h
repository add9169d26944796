#pragma once
// Buying bonus mining levels of a coin for money, one or ten at a time.

#include <vector>

namespace crypta {

// The price law lives in the coin's BonusMining record (step1price = S x 1.5^n, step10price = that x 112.33,
// multiplicator = n (n + 1) / 2 + 1); this class buys along it.
// Contract: GameDataController::engine exists. Sounds are the screens' part.
class BonusMiningUpgrade {
public:
    // The money price of the next `step` levels of the coin (step 1 or 10).
    static double GetStepPrice(int cryptaId, int step);
    // Whether the money covers that price (equal is enough).
    static bool IsAffordable(int cryptaId, int step);
    // What `step` more levels add to the multiplicator from `level`: level + 1 for one, 10 x level + 55 for ten.
    static double GetMultiplicatorGain(double level, int step);
    // The coins the bonus mining list shows: the cryptas in play in their order, Bitcoin left out.
    static std::vector<int> GetListedCoins();
    // The purchase (BonusCryptaControllerNew.BuyUpgradeAvail): the price taken from the money, level + step saved,
    // then the bonus mining records and the mining amounts are recomputed. The caller redraws the list.
    // Returns false (nothing changed) for Bitcoin, a step other than 1 or 10, or a price the money does not cover.
    static bool BuyUpgrade(int cryptaId, int step);
};

} // namespace crypta

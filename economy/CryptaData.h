#pragma once
// The crypta catalogue: the 54 cryptas with their held amounts, prices, drift and mining formulas.

#include "economy/Crypta.h"
#include "engine/SessionState.h"

#include <array>
#include <map>
#include <vector>

namespace crypta {

// Static holder, built once per game on first use (reading the saved amounts and bonus mining levels through
// the game state keeper). Bitcoin (index 1) is special throughout: it is never sold for money, never drifts,
// never yields a bonus and has its own mining formula.
//
// Contract: GetCoinData takes an index the code computed (1 to 54) and asserts; FindCoinData is the checked
// lookup for indexes that come from outside (stored data, rewards), and the amount operations log an index
// outside the table and change nothing (reading 0).
class CryptaData {
public:
    static constexpr int cryptaCount = 54;
    static constexpr int bitcoinIndex = 1;
    // The double nearest to 0.013 (= 1.3 / 100): one percent of the base mining amount 1.3.
    static constexpr double miningStep = 0.013;

    // The catalogue's part of the game's session: the records and what is computed from them.
    struct State {
        std::map<int, Crypta> cryptaList;
        double getBonusMiningChance = 0.;                  // percent chance of a bonus; 0 until computed
        bool built = false;
        std::array<Crypta*, cryptaCount + 1> byIndex{};    // element i: the record of index i (0 unused)
    };

    static constexpr SessionField<State, &State::cryptaList> cryptaList{};
    static const std::vector<double> defaultMinedCryptaAmountList;   // 54 zeros
    static const std::vector<double> defaultBonusMiningLevelList;    // 54 zeros
    static const std::vector<bool> defaultMiningCryptaList;          // cryptas 1 and 2 true
    static constexpr float changeCryptaPriceRepeatRate = 4.f;        // seconds between drift steps
    static constexpr float autoSaleRepeatRate = 7.f;                 // seconds between auto-sale runs
    static constexpr SessionField<State, &State::getBonusMiningChance> getBonusMiningChance{};

    // Builds the catalogue now if it is not built yet.
    static void EnsureBuilt();
    static bool IsBuilt();
    // Builds the catalogue from the saved state now, dropping the records held in memory.
    static void Build();

    static std::map<int, Crypta>& GetCryptaList();
    // The record of a crypta index the code computed; asserts when there is none.
    static Crypta& GetCoinData(int cryptaId);
    // The record, or nullptr for an index outside 1 to 54.
    static Crypta* FindCoinData(int cryptaId);
    static double GetCryptaAmount(int cryptaId);
    static double GetBitcoinAmount();
    // Adds cryptaAmount (which may be negative) to the crypta's held amount.
    static void UpdateCryptaAmount(int cryptaId, double cryptaAmount);
    static void UpdateBitcoinAmount(double cryptaAmount);

    // Hands the 54 held amounts (element index - 1) to the keeper's SaveMinedCryptaAmountList.
    static void SaveCryptaMiningData();
    // Every held amount but Bitcoin's becomes 0 (the game reset).
    static void ResetMinedCrypta();

    // One drift step: every crypta in play but Bitcoin moves its sell price to its centre times a fresh random
    // 32-bit float from 0.7 to 1.3, remembering the previous price.
    static void ChangeSellRate();
    // New drift centres: d × (1 + c2 ÷ 100 + a × c3 ÷ 100) × boost, with coolers 2 and 3 and the active
    // crystals a. The current sell prices are left alone; the next drift step moves them around the new centre.
    static void RecalculateCryptaSellRates(double boostMultiplicator);
    // New tap and worker amounts of every crypta from game upgrades 6, 8 and 9, coolers 1 and 4, the bonus
    // mining multiplicators and the battery in the home's top item.
    static void RecalculateMiningAmounts();
    // The battery multipliers of the home's top item: crypta index -> multiplier; {0: 0} when no battery is in it.
    static std::map<int, float> GetCrystalMiningMultiplicatorData();
    // The bonus chance becomes game upgrade 7's current amount.
    static void RecalculateBonusMiningChance();
    static double GetBonusMiningChance() { return getBonusMiningChance.Get(); }
    // Takes the saved bonus mining levels; only records whose level changed get new prices and multiplicators.
    static void RecalculateBonusMiningAmounts();
    // Every name again in the current language (after a language switch).
    static void TranslateCrypta();

    static const std::vector<double>& GetDefaultMinedCryptaAmountList() { return defaultMinedCryptaAmountList; }
    static const std::vector<double>& GetDefaultBonusMiningLevelList() { return defaultBonusMiningLevelList; }
    static const std::vector<bool>& GetDefaultMiningCryptaList() { return defaultMiningCryptaList; }
};

} // namespace crypta

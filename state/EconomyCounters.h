#pragma once
// The in-memory counters of the mining economy, as the game state keeper sees them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

// The keeper saves and resets three running counters that live in the economy (held crypta amounts, the
// workers' mined money, the crystal earning pair). The economy installs its implementation on the keeper when
// its catalogues are built (GameDataController::SetEconomyCounters); until then the keeper uses an empty one,
// so a keeper without an economy (early start-up, unit tests of the keeper) still saves its own keys.
class EconomyCounters {
public:
    virtual ~EconomyCounters() = default;

    // Writes the held crypta amounts to the store ("minedcryptaamountlist").
    virtual void SaveCryptaMiningData() = 0;
    // The roster's in-memory mined money per hired worker (element w - 1 for worker w).
    virtual std::vector<double> GetWorkerMiningDataList() const = 0;
    // The roster's in-memory total mined money.
    virtual double GetTotalMiningAmount() const = 0;
    // The number of hired workers (the length of the mined list).
    virtual int GetWorkersAmount() const = 0;
    // The mining engine's in-memory crystal earning pair {money left to the next crystal, current step}.
    virtual std::vector<double> GetCrystalEarningData() const = 0;
    // The in-memory part of a game reset: the mined list empty and its total 0, every crypta amount but
    // Bitcoin's 0, the auto-sale timers cancelled.
    virtual void ResetInMemoryCounters() = 0;
    // Has the mining engine reload its crystal earning pair from the store.
    virtual void ReloadCrystalEarningData() = 0;
};

} // namespace crypta

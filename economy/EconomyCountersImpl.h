#pragma once
// The economy's side of the keeper's counters seam: held crypta amounts, workers' mined money, crystal earning.

#include "state/EconomyCounters.h"

namespace crypta {

// One instance with no state of its own, shared by every game, installed on the game state keeper by the mining
// engine when it is created. It reads the running game's catalogues (CryptaData, WorkerData) and the mining
// engine's crystal earning pair in the game's session, so it stays valid for the keeper's last save even after the
// engine's object is gone.
class EconomyCountersImpl : public EconomyCounters {
public:
    static EconomyCountersImpl& Instance();
    // Installs the instance on the keeper, when there is one.
    static void InstallOnKeeper();

    void SaveCryptaMiningData() override;
    std::vector<double> GetWorkerMiningDataList() const override;
    double GetTotalMiningAmount() const override;
    int GetWorkersAmount() const override;
    std::vector<double> GetCrystalEarningData() const override;
    void ResetInMemoryCounters() override;
    void ReloadCrystalEarningData() override;
};

} // namespace crypta

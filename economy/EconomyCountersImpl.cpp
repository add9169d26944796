/*
 * Answers the keeper's calls by passing them on to the crypta and worker catalogues and the mining
 * engine. InstallOnKeeper hands over the shared instance, and from then on the keeper can save,
 * read, reset or reload these counters through it.
 */
#include "economy/EconomyCountersImpl.h"

#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/MiningEngineController.h"
#include "state/GameDataController.h"

namespace crypta {

EconomyCountersImpl& EconomyCountersImpl::Instance()
{
    // Created on the first call and kept until the program ends, so the keeper may hold its
    // address.
    static EconomyCountersImpl instance;
    return instance;
}

void EconomyCountersImpl::InstallOnKeeper()
{
    if(GameDataController* keeper = GameDataController::engine)
        keeper->SetEconomyCounters(&Instance());
}

void EconomyCountersImpl::SaveCryptaMiningData()
{
    // An unbuilt catalogue has changed nothing in memory: the store already holds the truth.
    if(CryptaData::IsBuilt())
        CryptaData::SaveCryptaMiningData();
}

std::vector<double> EconomyCountersImpl::GetWorkerMiningDataList() const
{
    return WorkerData::GetWorkerMiningDataList();
}

double EconomyCountersImpl::GetTotalMiningAmount() const
{
    return WorkerData::GetTotalWorkerMined();
}

int EconomyCountersImpl::GetWorkersAmount() const
{
    return WorkerData::GetWorkersAmount();
}

std::vector<double> EconomyCountersImpl::GetCrystalEarningData() const
{
    // Loading has to come before the read below, which takes the pair as it stands.
    MiningEngineController::EnsureCrystalEarningDataLoaded();
    const std::array<double, 2>& pair = MiningEngineController::GetCrystalEarningData();
    return {pair[0], pair[1]};
}

void EconomyCountersImpl::ResetInMemoryCounters()
{
    WorkerData::ResetWorkerMiningDataList();
    WorkerData::ResetTotalWorkerMined();
    CryptaData::ResetMinedCrypta();
    // The counters above are reset even without an engine object; only stopping the auto-sale
    // needs one.
    if(MiningEngineController::miner)
        MiningEngineController::miner->DisableInvokeAutoSale();
}

void EconomyCountersImpl::ReloadCrystalEarningData()
{
    MiningEngineController::SetCrystalEarningData();
}

} // namespace crypta

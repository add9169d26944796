#include "upgrades/GameReset.h"

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/Log.h"
#include "state/GameDataController.h"

#include <cmath>
#include <string>

namespace crypta {

namespace {
constexpr int kMoreCrystalsCooler = 6;
constexpr int kStartingMoney = 1;
constexpr int kStartingItem = 2;
constexpr int kStartingWorkers = 3;

MiningEngineController* Miner(const char* what)
{
    MiningEngineController* miner = MiningEngineController::miner;
    if(!miner)
        Log::Warning(std::string("GameReset: no mining engine is running; ") + what + " skipped.");
    return miner;
}
}

double GameReset::GetResetCrystalsAmount()
{
    const double passive = GameDataController::engine->GetPlayerPassiveCrystals();
    const double percent = CoolerData::GetCurrentUpgradeData(kMoreCrystalsCooler);
    return passive + passive / 100. * percent;
}

void GameReset::UpdateResetCrystals()
{
    GameDataController& keeper = *GameDataController::engine;
    const double passive = keeper.GetPlayerPassiveCrystals();
    const double gain = GetResetCrystalsAmount();
    // Both balances change together or not at all: were the active crystals refused, zeroing the passive ones
    // would lose them.
    if(!std::isfinite(gain) || !std::isfinite(keeper.GetPlayerActiveCrystals() + gain))
    {
        Log::Error("GameReset: converting " + std::to_string(passive) +
                   " passive crystals gives no finite number of active crystals; both are left as they were.");
        return;
    }
    keeper.UpdatePlayerActiveCrystalsBy(gain);
    keeper.UpdatePlayerPassiveCrystalsBy(-passive);
}

void GameReset::SetGameStartingData()
{
    GameDataController& keeper = *GameDataController::engine;
    keeper.UpdatePlayerMoneyBy(GameUpgradeData::GetCurrentUpgradeData(kStartingMoney).amount);

    const double freeWorkers = GameUpgradeData::GetCurrentUpgradeData(kStartingWorkers).amount;
    const int startingItem = static_cast<int>(GameUpgradeData::GetCurrentUpgradeData(kStartingItem).amount);
    for(int n = 1; n - 1 < freeWorkers; ++n)
    {
        const int hiredBefore = WorkerData::GetWorkersAmount();
        WorkerData::HireNewWorker();
        const int worker = WorkerData::GetWorkersAmount();
        if(worker == hiredBefore)
            break;   // the roster is full; the refusal is logged by the roster
        keeper.UpdateItemSelectedByWorker(worker, startingItem);
        keeper.UpdatePurchasedItemList(worker, startingItem, true);
    }
    // The free workers mine their item's coins from the first pass, so those coins must be in play (sold by the
    // bank, drifting) now, not only after the next start.
    MiningData::UpdateMiningCoinsList();
    if(MiningEngineController* miner = Miner("the relaunch of the mining engine"))
        miner->RelunchMiningEngine();
}

void GameReset::ResetGame()
{
    GameDataController& keeper = *GameDataController::engine;
    // The copy is taken before the group opens (a backup reads the saved state as it stands); then the deletions,
    // the crystal conversion and the starting gifts land together, so a crash mid-reset cannot lose the crystals.
    keeper.KeepBackup("reset");
    auto group = keeper.Transaction();
    keeper.ResetGame();
    keeper.SetNewGiftZoneUpdateTime(true);
    ItemData::UpdateItemsListData();
    MiningData::UpdateMiningCoinsList();
    if(MiningEngineController* miner = Miner("the auto-sale restart"))
        miner->StartCryptaAutoSale();
    UpdateResetCrystals();
    SetGameStartingData();
    // The held amounts after the reset (Bitcoin's kept, the others 0) and the free workers' roster.
    CryptaData::SaveCryptaMiningData();
    keeper.SaveWorkerMiningDataList();
    keeper.SaveTotalMiningAmount();
    group.Commit();
    CryptaData::RecalculateBonusMiningAmounts();
    CryptaData::RecalculateMiningAmounts();
}

} // namespace crypta

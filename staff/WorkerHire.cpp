#include "staff/WorkerHire.h"

#include "catalogues/GameUpgradeData.h"
#include "catalogues/WorkerData.h"
#include "economy/MiningData.h"
#include "engine/Log.h"
#include "state/GameDataController.h"

#include <cmath>


namespace crypta {

namespace {

constexpr int upgradeStartingWorkers = 3;

// The row the next hire takes, or 0 when there is none.
int NextHireRow()
{
    const int hired = WorkerData::GetWorkersAmount();
    if(hired >= WorkerData::maxWorkers)
        return 0;
    const int startingWorkers =
        int(std::trunc(GameUpgradeData::GetCurrentUpgradeData(upgradeStartingWorkers).GetAmount()));
    int row = hired + 1 - startingWorkers;
    if(row < 1)
        row = 1;
    if(row > WorkerData::maxWorkers)
        return 0;
    return row;
}

}

double WorkerHire::GetNewWorkerPrice()
{
    int row = NextHireRow();
    if(row == 0)
        return 0;
    return WorkerData::GetWorker(row)->GetPrice();
}

bool WorkerHire::IsNewWorkerAvailable()
{
    return NextHireRow() != 0;
}

double WorkerHire::HireWorkerForPrice(double price)
{
    if(!IsNewWorkerAvailable())
    {
        Log::Error("WorkerHire: a hire was asked for, but no worker can be hired");
        return 0;
    }
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("WorkerHire: no game state keeper; the hire is refused");
        return GetNewWorkerPrice();
    }
    // The price, the longer roster (its mined list is what counts the hired workers) and the new worker's
    // selection reach the store together: a crash cannot take the money and lose the worker.
    auto group = keeper->Transaction();
    WorkerData::HireNewWorker();
    keeper->UpdatePlayerMoneyBy(-price);
    const double nextPrice = GetNewWorkerPrice();
    const int newWorker = WorkerData::GetWorkersAmount();
    keeper->UpdateItemSelectedByWorker(newWorker, 1);
    keeper->SaveWorkerMiningDataList();
    keeper->SaveTotalMiningAmount();
    group.Commit();
    MiningData::UpdateMiningFormula(newWorker);
    onWorkerHired.Invoke(newWorker);
    return nextPrice;
}

} // namespace crypta

// Building the worker roster and the room item catalogue: part of the "all catalogues under 5 ms" budget.

#include "bench/BenchGame.h"
#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "i18n/LocalizationManager.h"

#include <benchmark/benchmark.h>

using namespace crypta;

namespace {

// A headless game with the translations loaded and the upgrade catalogues built, as when the mining engine
// starts.
class StaffGame : public BenchGame {
public:
    StaffGame()
    {
        LocalizationManager::Instance();
        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
    }
};

void BM_BuildWorkerRoster(benchmark::State& state)
{
    StaffGame game;
    for(auto _ : state)
    {
        WorkerData::WorkerListData();
        benchmark::DoNotOptimize(WorkerData::GetWorkerList().size());
    }
}
BENCHMARK(BM_BuildWorkerRoster)->Unit(benchmark::kMicrosecond);

void BM_BuildItemCatalogue(benchmark::State& state)
{
    StaffGame game;
    for(auto _ : state)
    {
        ItemData::ItemsListData();
        benchmark::DoNotOptimize(ItemData::GetItemList().size());
    }
}
BENCHMARK(BM_BuildItemCatalogue)->Unit(benchmark::kMicrosecond);

void BM_BuildStaffCatalogues(benchmark::State& state)
{
    StaffGame game;
    for(auto _ : state)
    {
        WorkerData::WorkerListData();
        ItemData::ItemsListData();
        benchmark::DoNotOptimize(ItemData::GetItemList().size());
    }
}
BENCHMARK(BM_BuildStaffCatalogues)->Unit(benchmark::kMicrosecond);

void BM_AvailableCoinsWith105Workers(benchmark::State& state)
{
    StaffGame game;
    ItemData::ItemsListData();
    for(int i = 0; i < WorkerData::maxWorkers; ++i)
        WorkerData::HireNewWorker();
    for(auto _ : state)
        benchmark::DoNotOptimize(ItemData::GetAvailableCoins());
}
BENCHMARK(BM_AvailableCoinsWith105Workers)->Unit(benchmark::kMicrosecond);

}

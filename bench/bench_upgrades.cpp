// Building the cooler and game upgrade catalogues, and every catalogue of the game together: the budget is
// 5 ms for all catalogues, built once when the mining engine starts.

#include "bench/BenchGame.h"
#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/InsertBonusData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "i18n/LocalizationManager.h"

#include <benchmark/benchmark.h>

using namespace crypta;

namespace {

// A headless game with the translations loaded, as at the mining engine's start.
class CatalogueGame : public BenchGame {
public:
    CatalogueGame() { LocalizationManager::Instance(); }
};

void BM_BuildCoolerCatalogue(benchmark::State& state)
{
    CatalogueGame game;
    for(auto _ : state)
    {
        CoolerData::UpdateCoolerUpgradeListData();
        benchmark::DoNotOptimize(CoolerData::GetCoolerList().size());
    }
}
BENCHMARK(BM_BuildCoolerCatalogue)->Unit(benchmark::kMicrosecond);

void BM_BuildGameUpgradeCatalogue(benchmark::State& state)
{
    CatalogueGame game;
    for(auto _ : state)
    {
        GameUpgradeData::UpdateGameUpgradeListData();
        benchmark::DoNotOptimize(GameUpgradeData::GetDefaultGameUpgradeList().size());
    }
}
BENCHMARK(BM_BuildGameUpgradeCatalogue)->Unit(benchmark::kMicrosecond);

// Every catalogue of the game from nothing: cryptas, coolers, game upgrades, room items, workers and the
// battery insert bonus.
void BM_BuildAllCatalogues(benchmark::State& state)
{
    CatalogueGame game;
    for(auto _ : state)
    {
        CryptaData::Build();
        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
        ItemData::UpdateItemsListData();
        WorkerData::WorkerListData();
        benchmark::DoNotOptimize(InsertBonusData::GetInsertBonusAmount(9).size());
        benchmark::DoNotOptimize(WorkerData::GetWorkerList().size());
    }
}
BENCHMARK(BM_BuildAllCatalogues)->Unit(benchmark::kMicrosecond);

}

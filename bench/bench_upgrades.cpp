// Building the cooler and game upgrade catalogues, and every catalogue of the game together: the budget is
// 5 ms for all catalogues, built once when the mining engine starts.

#include "batteries/InsertBonusData.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "staff/ItemData.h"
#include "staff/WorkerData.h"
#include "state/GameDataController.h"
#include "upgrades/CoolerData.h"
#include "upgrades/GameUpgradeData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A headless game with its keeper and the translations loaded, as at the mining engine's start.
class CatalogueGame {
public:
    CatalogueGame()
    {
        // Translations missing from the shipped asset would otherwise time the log.
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
        Reset();
        EngineServices services;
        services.assetRoot = CRYPTA_ASSET_DIR;
        engine = std::make_unique<Engine>(std::move(services));
        engine->CreateObject("GameData")->AddComponent<GameDataController>();
        LocalizationManager::Instance();
    }
    ~CatalogueGame()
    {
        engine.reset();
        Reset();
        Log::SetSink(previousSink);
    }

private:
    static void Reset()
    {
        WorkerData::ResetStatics();
        ItemData::ResetStatics();
        MiningData::ResetStatics();
        CryptaData::ResetStatics();
        CoolerData::ResetStatics();
        GameUpgradeData::ResetStatics();
        GameDataController::ResetStatics();
        LocalizationManager::ResetInstance();
    }
    std::unique_ptr<Engine> engine;
    Log::Sink previousSink;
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
        CryptaData::ResetStatics();
        CryptaData::EnsureBuilt();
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

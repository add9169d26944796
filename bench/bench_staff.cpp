// Building the worker roster and the room item catalogue: part of the "all catalogues under 5 ms" budget.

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

// A headless game with its keeper, the translations loaded and the upgrade catalogues built, as when the mining
// engine starts.
class StaffGame {
public:
    StaffGame()
    {
        // The shipped translations do not carry every name key yet; their lookup failures would time the log.
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
        Reset();
        EngineServices services;
        services.assetRoot = CRYPTA_ASSET_DIR;
        engine = std::make_unique<Engine>(std::move(services));
        engine->CreateObject("GameData")->AddComponent<GameDataController>();
        LocalizationManager::Instance();
        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
    }
    ~StaffGame()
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

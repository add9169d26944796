// Speed of the mining economy with a late game: 105 hired workers and the home on item 52, all 54 cryptas in
// play. Budgets: one tap < 2 µs; one worker pass (105 workers, their delayed coin drops scheduled) < 50 µs;
// the offline haul of 30 days away < 100 µs; a drift step over 54 cryptas < 10 µs; all catalogues < 5 ms.

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MinedCoinsController.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "economy/OfflineMiningController.h"
#include "engine/Engine.h"
#include "i18n/LocalizationManager.h"
#include "scenes/GameSession.h"
#include "state/GameDataController.h"
#include "state/Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace crypta;

// One headless late game for the whole run.
struct LateGame {
    std::unique_ptr<Engine> engine;
    GameDataController* keeper = nullptr;
    MiningEngineController* miner = nullptr;
    OfflineMiningController* offline = nullptr;
    int coinDrops = 0;

    LateGame()
    {
        EngineServices services;
        services.seed = 99;
        services.clock = std::make_unique<ManualClock>(DateTime{std::chrono::seconds{1700000000}});
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
        keeper = engine->CreateObject("GameData")->AddComponent<GameDataController>();
        engine->Frame(1. / 60.);

        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
        ItemData::UpdateItemsListData();
        EconomyCountersImpl::InstallOnKeeper();
        for(int item = 1; item <= ItemData::itemCount; ++item)
            keeper->UpdatePurchasedItemList(0, item, true);
        keeper->UpdateItemSelectedByWorker(0, ItemData::itemCount);
        for(int w = 1; w <= WorkerData::maxWorkers; ++w)
        {
            WorkerData::HireNewWorker();
            keeper->UpdateItemSelectedByWorker(w, ItemData::itemCount);
            keeper->UpdatePurchasedItemList(w, ItemData::itemCount, true);
        }
        for(auto& [index, crypta] : CryptaData::GetCryptaList())
            crypta.SetAmount(1.);
        keeper->UpdateInsertedItemList(ItemData::itemCount, 9);
        keeper->SetGameUpgradeLevel(7, 20);   // a bonus chance, so both branches of a draw run

        miner = engine->CreateObject("MiningEngine")->AddComponent<MiningEngineController>();
        MiningEngineController::onCoinDrop.AddLastingListener([this](int, double, bool, float) { ++coinDrops; });

        GameObject* panelRoot = engine->CreateObject("Offline");
        GameObject* panel = panelRoot->AddChild("Panel");
        GameObject* list = panel->AddChild("MinedList");
        offline = panelRoot->AddComponent<OfflineMiningController>();
        offline->panel = panel;
        offline->minedList = list;
        offline->minedCoinPrefab = "prefabs/BenchMinedCoin";
        engine->GetResources().RegisterTemplate("prefabs/BenchMinedCoin", [](GameObject* parent) {
            GameObject* row = parent->AddChild("MinedCoin");
            row->AddChild("Coin");
            row->AddChild("AmountText");
            row->AddComponent<MinedCoinsController>();
            return row;
        });
        engine->Frame(1. / 60.);
    }

    static LateGame& Get()
    {
        static LateGame game;
        return game;
    }
};

static void BM_Tap(benchmark::State& state)
{
    LateGame& game = LateGame::Get();
    for(auto _ : state)
        game.miner->PlayerMines();
    benchmark::DoNotOptimize(game.coinDrops);
}
BENCHMARK(BM_Tap);

// The body of one pass of the worker loop: every hired worker mines one slot and schedules its coin drop.
static void BM_WorkerPass105(benchmark::State& state)
{
    LateGame& game = LateGame::Get();
    int n = game.keeper->GetWorkersAmount();
    for(auto _ : state)
    {
        for(int w = 1; w <= n; ++w)
            game.miner->UpdateCryptaAmount(MiningData::GetRandomCoin(w), w);
        state.PauseTiming();
        // Let the scheduled drops fall, so the timer list stays as long as in the game.
        game.engine->Frame(4.01);
        state.ResumeTiming();
    }
    state.counters["workers"] = n;
}
BENCHMARK(BM_WorkerPass105)->Unit(benchmark::kMicrosecond);

static void BM_OfflineMining30Days(benchmark::State& state)
{
    LateGame& game = LateGame::Get();
    for(auto _ : state)
    {
        state.PauseTiming();
        ManualClock& clock = *game.engine->GetManualClock();
        game.keeper->SetLastPlayedTime();
        clock.SetUtcNow(clock.UtcNow() + std::chrono::hours{24 * 30});
        state.ResumeTiming();
        game.offline->CalculateOfflineMining();
        state.PauseTiming();
        clock.SetUtcNow(clock.UtcNow() - std::chrono::hours{24 * 30});
        game.engine->Frame(0.);   // frees the replaced rows
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(game.offline->offlineMinedCryptaList.size());
}
BENCHMARK(BM_OfflineMining30Days)->Unit(benchmark::kMicrosecond);

static void BM_OfflineHaulClosedForm30Days(benchmark::State& state)
{
    LateGame& game = LateGame::Get();
    std::vector<int> selected = game.keeper->GetItemSelectedByWorkersList();
    float steps = OfflineMiningController::OfflineMiningSteps(30. * 86400., 290.);
    for(auto _ : state)
        benchmark::DoNotOptimize(OfflineMiningController::ComputeOfflineHaul(steps, 105, selected));
}
BENCHMARK(BM_OfflineHaulClosedForm30Days)->Unit(benchmark::kMicrosecond);

static void BM_Drift54(benchmark::State& state)
{
    LateGame::Get();
    for(auto _ : state)
        CryptaData::ChangeSellRate();
    state.counters["cryptas"] = static_cast<double>(MiningData::GetMiningCoinsList().size());
}
BENCHMARK(BM_Drift54);

static void BM_SellAll54(benchmark::State& state)
{
    LateGame& game = LateGame::Get();
    for(auto _ : state)
    {
        state.PauseTiming();
        for(auto& [index, crypta] : CryptaData::GetCryptaList())
            crypta.SetAmount(1.);
        state.ResumeTiming();
        game.miner->SellAllCrypta();
    }
}
BENCHMARK(BM_SellAll54)->Unit(benchmark::kMicrosecond);

static void BM_RelaunchMiningEngine105(benchmark::State& state)
{
    LateGame& game = LateGame::Get();
    for(auto _ : state)
        game.miner->RelunchMiningEngine();
}
BENCHMARK(BM_RelaunchMiningEngine105)->Unit(benchmark::kMicrosecond);

// Every catalogue of the game built from the saved state: coolers, game upgrades, items, workers, cryptas.
static void BM_BuildAllCatalogues(benchmark::State& state)
{
    LateGame::Get();
    for(auto _ : state)
    {
        CoolerData::CoolerUpgradeListData();
        GameUpgradeData::GameUpgradeListData();
        ItemData::ItemsListData();
        WorkerData::WorkerListData();
        CryptaData::Build();
    }
}
BENCHMARK(BM_BuildAllCatalogues)->Unit(benchmark::kMillisecond);

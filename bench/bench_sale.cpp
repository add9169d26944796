// The game's own sale and purchase paths on the real saved game (SQLite in a temporary folder), each one group
// of writes: the main-thread time a player's press costs. Budget: a sale and a purchase < 100 µs each. The
// single-key write beside them is the yardstick (what the money alone cost before sales were grouped).

#include "economy/CryptaData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "scenes/GameSession.h"
#include "state/GameDataController.h"
#include "upgrades/BonusMiningUpgrade.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

using namespace crypta;

namespace {
// One game on a saved game of its own, started as the first scene starts it, with money to spend.
struct DiskGame {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("crypta-bench-sale-" + std::to_string(getpid()));
    std::unique_ptr<Engine> engine;
    Log::Sink previousSink;

    DiskGame()
    {
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
        std::filesystem::remove_all(folder);
        EngineServices services;
        services.seed = 3;
        services.clock = std::make_unique<ManualClock>(DateTime{std::chrono::seconds{1700000000}});
        services.settings = SqliteSettingsStore::Open(folder);
        engine = std::make_unique<Engine>(std::move(services));
        StartGameSession(*engine);
        engine->Frame(1. / 60.);
        GameDataController::engine->UpdatePlayerMoneyBy(1e30);
    }
    ~DiskGame()
    {
        engine.reset();
        std::filesystem::remove_all(folder);
        Log::SetSink(std::move(previousSink));
    }
    static DiskGame& Get()
    {
        static DiskGame game;
        return game;
    }
};

// The cryptas in play that can be sold (every one but Bitcoin).
std::vector<int> SellableCryptas()
{
    std::vector<int> indexes;
    for(auto& [index, crypta] : CryptaData::GetCryptaList())
        if(index != CryptaData::bitcoinIndex)
            indexes.push_back(index);
    return indexes;
}
}

static void BM_MoneyWriteAlone(benchmark::State& state)
{
    DiskGame& game = DiskGame::Get();
    double money = 1.;
    for(auto _ : state)
        game.engine->Settings().SetString("benchmoney", std::to_string(money += 1.));
}
BENCHMARK(BM_MoneyWriteAlone)->Unit(benchmark::kMicrosecond);

static void BM_SellOneCrypta(benchmark::State& state)
{
    DiskGame::Get();
    std::vector<int> sellable = SellableCryptas();
    size_t next = 0;
    for(auto _ : state)
    {
        int index = sellable[next++ % sellable.size()];
        state.PauseTiming();
        CryptaData::GetCryptaList().at(index).SetAmount(3.);
        state.ResumeTiming();
        MiningEngineController::miner->SellCryptaById(index);
    }
}
BENCHMARK(BM_SellOneCrypta)->Unit(benchmark::kMicrosecond);

static void BM_BuyBonusMining(benchmark::State& state)
{
    DiskGame::Get();
    std::vector<int> coins = BonusMiningUpgrade::GetListedCoins();
    size_t next = 0;
    GameDataController& keeper = *GameDataController::engine;
    int bought = 0;
    for(auto _ : state)
    {
        // Each purchase starts from level 0 with money for it, so the price stays a price.
        state.PauseTiming();
        int coin = coins[next++ % coins.size()];
        keeper.UpdateBonusMiningLevelList(coin, 0.);
        CryptaData::RecalculateBonusMiningAmounts();
        keeper.UpdatePlayerMoneyBy(1e9);
        state.ResumeTiming();
        bought += BonusMiningUpgrade::BuyUpgrade(coin, 1) ? 1 : 0;
    }
    state.counters["bought"] = benchmark::Counter(bought, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuyBonusMining)->Unit(benchmark::kMicrosecond);

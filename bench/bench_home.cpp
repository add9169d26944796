// The real Home scene, update + draw offscreen (the software compositor) at 1280 x 720, with 60 coins falling
// and all 54 cryptas in the list: in the starting room and with every one of the 52 items bought.
// Budget: under 4 ms a frame.

#include "backend/sdl/SdlOffscreen.h"
#include "bench/BenchGame.h"
#include "economy/CryptaData.h"
#include "economy/EmitterController.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "market/CryptaListController.h"
#include "scenes/GameSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {
constexpr double frameSeconds = 1. / 60.;

// Home as the player sees it after a while: every crypta in play and listed, coins dropping every other frame
// (each falls for two seconds, so about 60 are in the air).
struct HomeFrames {
    BenchGame game{7, std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}};
    std::unique_ptr<SdlOffscreen> offscreen;
    EmitterController* emitter = nullptr;
    int frame = 0;

    explicit HomeFrames(bool everyItem)
    {
        Engine& engine = *game.engine;
        // The game as at boot: its scenes and the single instances (the bench's keeper stays the one).
        StartGame(engine);
        if(everyItem)
            for(int item = 1; item <= 52; ++item)
                game.keeper->UpdatePurchasedItemList(0, item, true);
        engine.LoadScene("Home");
        for(int i = 0; i < 3; ++i)
            engine.Frame(frameSeconds);
        for(const auto& [index, crypta] : CryptaData::GetCryptaList())
            MiningData::miningCoins[index] = true;
        if(GameObject* list = engine.FindIncludingInactive("CryptaList"))
            if(auto* controller = list->GetComponent<CryptaListController>())
                controller->DrawCryptaList();
        if(GameObject* object = engine.FindIncludingInactive("Emitter"))
            emitter = object->GetComponent<EmitterController>();
        offscreen = SdlOffscreen::Create(engine, 1280, 720);
        // Two seconds of drops, so that the measured frames start with the air full of coins.
        for(int i = 0; i < 120; ++i)
            Step();
    }

    void Step()
    {
        if(emitter && frame % 2 == 0)
            emitter->DropCoin(1.5e3 + frame, 1 + frame % 54);
        ++frame;
        game.engine->Frame(frameSeconds);
        benchmark::DoNotOptimize(offscreen->Render());
    }
};
}

static void BM_HomeSceneFrame(benchmark::State& state)
{
    HomeFrames home(state.range(0) != 0);
    if(!home.offscreen || !home.emitter)
    {
        state.SkipWithError("the Home scene or the offscreen target could not be made");
        return;
    }
    double slowest = 0.;
    for(auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        home.Step();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["drawn"] = home.offscreen->Renderer().DrawnCount();
    // The worst single frame in milliseconds (a frame that lays out new labels costs more than the mean).
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_HomeSceneFrame)->ArgName("every_item")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

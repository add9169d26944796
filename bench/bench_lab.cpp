// The lab at 1280 x 720 with each tab at its fullest: all 52 items owned, every battery level in stock with the
// upgrades of levels 1 to 8 running and a battery with a running removal in every item, so every countdown of a
// list ticks. Measured: the game's own share of a frame (the update and the draw list it hands the backend), the
// whole frame drawn by the game's software compositor, the Home frame of the same run beside it, and opening the
// lab up to its first drawn frame.
// Budgets: the game's share under 1 ms on average and 2 ms for the slowest frame; opening under 30 ms.

#include "backend/sdl/SdlOffscreen.h"
#include "batteries/BatteryStock.h"
#include "bench/BenchGame.h"
#include "engine/Engine.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "lab/LabShopController.h"
#include "scenes/GameSession.h"
#include "state/DateTimeText.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace crypta;

namespace {
constexpr double frameSeconds = 1. / 60.;

struct LabFrames {
    BenchGame game{7, std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}};
    std::unique_ptr<SdlOffscreen> offscreen;
    DrawList list;

    explicit LabFrames(std::string_view scene = SceneNames::lab, int tab = 0)
    {
        Engine& engine = *game.engine;
        StartGame(engine);
        GameDataController& keeper = *game.keeper;
        for(int item = 1; item <= 52; ++item)
            keeper.UpdatePurchasedItemList(0, item, true);
        for(int level = 1; level <= 9; ++level)
            keeper.UpdateBatteryList(level, 25);
        for(int level = 1; level <= 8; ++level)
            BatteryStock::UpgradeBattery(level);
        for(int item = 1; item <= 52; ++item)
        {
            keeper.UpdateBatteryList(1, 1);
            BatteryStock::InsertBatteryInItem(1, item);
            BatteryStock::StartBatteryUpgradeProcess(item);
        }
        engine.LoadScene(scene);
        for(int i = 0; i < 3; ++i)
            engine.Frame(frameSeconds);
        if(GameObject* shop = engine.FindIncludingInactive("LabShop"))
            if(auto* controller = shop->GetComponent<LabShopController>())
                controller->OpenTab(tab);
        offscreen = SdlOffscreen::Create(engine, 1280, 720);
        for(int i = 0; i < 60; ++i)
            Frame();
    }
    bool Ready(benchmark::State& state) const
    {
        if(offscreen)
            return true;
        state.SkipWithError("the offscreen target could not be made");
        return false;
    }
    void Frame()
    {
        game.engine->Frame(frameSeconds);
        DrawListBuilder::Build(*game.engine, offscreen->Text().shaper, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
};

template<class Step>
void Measure(benchmark::State& state, Step step)
{
    double slowest = 0.;
    for(auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        step();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["slowest_ms"] = slowest;
}
}

// The update and the draw list of a lab tab (0 batteries, 1 items, 2 coolers, 3 sets).
static void BM_LabTabGameShare(benchmark::State& state)
{
    LabFrames lab(SceneNames::lab, static_cast<int>(state.range(0)));
    if(!lab.Ready(state))
        return;
    Measure(state, [&lab] { lab.Frame(); });
    state.counters["commands"] = static_cast<double>(lab.list.commands.size());
}
BENCHMARK(BM_LabTabGameShare)->ArgName("tab")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The whole frame of a lab tab drawn offscreen by the game's compositor.
static void BM_LabTabFrame(benchmark::State& state)
{
    LabFrames lab(SceneNames::lab, static_cast<int>(state.range(0)));
    if(!lab.Ready(state))
        return;
    Measure(state, [&lab] {
        lab.game.engine->Frame(frameSeconds);
        benchmark::DoNotOptimize(lab.offscreen->Render());
    });
}
BENCHMARK(BM_LabTabFrame)->ArgName("tab")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The Home frame of the same saved game, for comparison.
static void BM_LabRunHomeFrame(benchmark::State& state)
{
    LabFrames home(SceneNames::home);
    if(!home.Ready(state))
        return;
    Measure(state, [&home] {
        home.game.engine->Frame(frameSeconds);
        benchmark::DoNotOptimize(home.offscreen->Render());
    });
}
BENCHMARK(BM_LabRunHomeFrame)->Unit(benchmark::kMillisecond);

// From the home's lab button to the lab's first drawn frame: the scene built, its lists drawn, the frame drawn.
static void BM_LabOpen(benchmark::State& state)
{
    LabFrames home(SceneNames::home);
    if(!home.Ready(state))
        return;
    Engine& engine = *home.game.engine;
    for(auto _ : state)
    {
        engine.LoadScene(SceneNames::lab);
        engine.Frame(frameSeconds);
        benchmark::DoNotOptimize(home.offscreen->Render());
        state.PauseTiming();
        engine.LoadScene(SceneNames::home);
        engine.Frame(frameSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LabOpen)->Unit(benchmark::kMillisecond);

// The buying screens at 1280 x 720 with their longest lists: the workers screen with all 105 cards, the item shop
// with its 52 tiles, and the bonus mining list with 53 rows (every crypta in play but Bitcoin). For each: the
// game's own cost of a frame (the update and the draw list it hands the backend), standing and while the list
// scrolls, with the slowest frame; the whole frame drawn offscreen by the game's software compositor; and the
// opening of the screen to its first drawn frame (the scene built, its objects started, the list drawn, the
// frame drawn).
// Budgets: the game's frame under 1 ms mean and 2 ms at worst; opening under 30 ms.

#include "backend/sdl/SdlOffscreen.h"
#include "bench/BenchGame.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/GameSession.h"
#include "shop/BonusCryptaListController.h"
#include "staff/WorkerHire.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>

using namespace crypta;

namespace {
constexpr double frameSeconds = 1. / 60.;

enum Screen { workers = 0, shop = 1, bonusMining = 2 };

// The scroll view of each screen's list.
constexpr std::string_view scrollViews[] = {"WorkerScroll", "ItemList", "BonusCryptaScroll"};

// A game with every worker hired, every crypta in play and money for everything, on the chosen screen.
struct ScreenFrames {
    BenchGame game{7, std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}};
    std::unique_ptr<SdlOffscreen> offscreen;
    ScrollRect* scroll = nullptr;
    Screen screen;
    int frame = 0;

    explicit ScreenFrames(Screen shown) : screen(shown)
    {
        Engine& engine = *game.engine;
        StartGame(engine);
        engine.LoadScene(SceneNames::home);
        engine.Frame(frameSeconds);
        game.keeper->UpdatePlayerMoneyBy(1e300);
        while(WorkerHire::IsNewWorkerAvailable())
            WorkerHire::HireWorkerForPrice(0.);
        for(const auto& [index, crypta] : CryptaData::GetCryptaList())
            MiningData::miningCoins[index] = true;
        Open();
        offscreen = SdlOffscreen::Create(engine, 1280, 720);
    }

    // Loads the screen and runs the frames that start its objects.
    void Open()
    {
        Engine& engine = *game.engine;
        if(screen == bonusMining)
        {
            engine.LoadScene(SceneNames::home);
            engine.Frame(frameSeconds);
            if(GameObject* popup = engine.FindIncludingInactive("BonusMiningPopup"))
                popup->SetActive(true);
        }
        else
            engine.LoadScene(screen == workers ? SceneNames::workers : SceneNames::shop);
        engine.Frame(frameSeconds);
        GameObject* view = engine.FindIncludingInactive(scrollViews[screen]);
        scroll = view ? view->GetComponent<ScrollRect>() : nullptr;
    }

    bool Ready(benchmark::State& state) const
    {
        if(offscreen && scroll)
            return true;
        state.SkipWithError("the screen, its list or the offscreen target could not be made");
        return false;
    }

    // One frame; while scrolling, the list moves 12 units a frame down and back up.
    void Update(bool scrolling)
    {
        if(scrolling && scroll)
            scroll->ScrollBy({0.f, (frame / 120) % 2 == 0 ? 12.f : -12.f});
        ++frame;
        game.engine->Frame(frameSeconds);
    }
};

// The game's share of a frame: the update and the draw list. Argument: the screen, then 1 while scrolling.
void BM_ShopScreenGameFrame(benchmark::State& state)
{
    ScreenFrames screen(Screen(state.range(0)));
    if(!screen.Ready(state))
        return;
    const bool scrolling = state.range(1) != 0;
    DrawList list;
    double slowest = 0.;
    for(auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        screen.Update(scrolling);
        DrawListBuilder::Build(*screen.game.engine, screen.offscreen->Text().shaper, list);
        benchmark::DoNotOptimize(list.commands.data());
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_ShopScreenGameFrame)
    ->ArgNames({"screen", "scrolling"})
    ->ArgsProduct({{workers, shop, bonusMining}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The whole frame drawn offscreen by the game's compositor, while scrolling.
void BM_ShopScreenSoftwareFrame(benchmark::State& state)
{
    ScreenFrames screen(Screen(state.range(0)));
    if(!screen.Ready(state))
        return;
    for(auto _ : state)
    {
        screen.Update(true);
        benchmark::DoNotOptimize(screen.offscreen->Render());
    }
}
BENCHMARK(BM_ShopScreenSoftwareFrame)->ArgName("screen")->DenseRange(workers, bonusMining)->Unit(benchmark::kMillisecond);

// From the load of the screen to its first frame drawn offscreen.
void BM_ShopScreenOpen(benchmark::State& state)
{
    ScreenFrames screen(Screen(state.range(0)));
    if(!screen.Ready(state))
        return;
    for(auto _ : state)
    {
        screen.Open();
        benchmark::DoNotOptimize(screen.offscreen->Render());
    }
}
BENCHMARK(BM_ShopScreenOpen)->ArgName("screen")->DenseRange(workers, bonusMining)->Unit(benchmark::kMillisecond);
}

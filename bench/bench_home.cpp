// The real Home scene at 1280 x 720, with 60 coins falling and all 54 cryptas in the list: in the starting room
// and with every one of the 52 items bought. A frame is split into its parts: the update alone; the update and
// the draw list (what the game hands the backend); those and the list's consumption by the renderer without
// rasterising anything; and the whole frame offscreen, with the game's software compositor and, for the
// comparison, with SDL's software renderer on a surface.
// Budget: under 4 ms a whole frame.

#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/SdlOffscreen.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlRendererTarget.h"
#include "bench/BenchGame.h"
#include "economy/CryptaData.h"
#include "economy/EmitterController.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "market/CryptaListController.h"
#include "scenes/GameSession.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace crypta;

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
        engine.LoadScene(SceneNames::home);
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

    bool Ready(benchmark::State& state) const
    {
        if(offscreen && emitter)
            return true;
        state.SkipWithError("the Home scene or the offscreen target could not be made");
        return false;
    }

    // One frame of the game: a coin dropped every other frame, then the engine's update.
    void Update()
    {
        if(emitter && frame % 2 == 0)
            emitter->DropCoin(1.5e3 + frame, 1 + frame % 54);
        ++frame;
        game.engine->Frame(frameSeconds);
    }
    void Step()
    {
        Update();
        benchmark::DoNotOptimize(offscreen->Render());
    }
};

// Takes every primitive and draws none of them: what is left of a draw is reading the list, shaping and
// placing the texts and looking the pictures up.
class NullTarget : public DrawTarget {
public:
    bool PrefersPrestretched() const override { return true; }
    bool TexturesAreSurfaces() const override { return true; }
    void OutputSize(int& width, int& height) const override { width = 1280, height = 720; }
    void Clear(SDL_Color) override {}
    void SetClip(const SDL_Rect*) override {}
    void FillRect(const SDL_FRect&, SDL_Color) override {}
    void Copy(const DrawTexture&, const SDL_Rect&, const SDL_FRect&, const DrawPaint&) override {}
    void CopyTurned(const DrawTexture&, const SDL_Rect&, const SDL_FRect&, const DrawPaint&, double,
                    SDL_FPoint) override
    {
    }
    void Triangles(const DrawTexture*, const SDL_Vertex*, int, const int*, int) override {}
    std::unique_ptr<DrawTexture> MakeTexture(SDL_Surface* surface, bool) override
    {
        return surface ? std::make_unique<DrawTexture>(surface) : nullptr;
    }
    void Present() override {}
};
}

static void BM_HomeSceneFrame(benchmark::State& state)
{
    HomeFrames home(state.range(0) != 0);
    if(!home.Ready(state))
        return;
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

// The same frames drawn by SDL's own software renderer into a surface (SDL_CreateSoftwareRenderer), the
// alternative to the game's compositor for headless screenshots.
static void BM_HomeSceneFrameSdlSoftware(benchmark::State& state)
{
    HomeFrames home(state.range(0) != 0);
    if(!home.Ready(state))
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if(!sdl)
    {
        state.SkipWithError("no SDL software renderer");
        SDL_FreeSurface(surface);
        return;
    }
    {
        SdlRendererTarget target(sdl);
        SdlRenderer renderer(target, home.offscreen->Text().shaper);
        DrawList list;
        for(auto _ : state)
        {
            home.Update();
            DrawListBuilder::Build(*home.game.engine, home.offscreen->Text().shaper, list);
            renderer.Draw(list);
            target.Present();
            benchmark::DoNotOptimize(surface->pixels);
        }
        state.counters["drawn"] = renderer.DrawnCount();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_HomeSceneFrameSdlSoftware)->ArgName("every_item")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The game's own share of a frame: the engine's update alone, nothing drawn.
static void BM_HomeSceneUpdate(benchmark::State& state)
{
    HomeFrames home(state.range(0) != 0);
    if(!home.Ready(state))
        return;
    for(auto _ : state)
        home.Update();
}
BENCHMARK(BM_HomeSceneUpdate)->ArgName("every_item")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The update and the frame's draw list: all the game side does for a frame.
static void BM_HomeSceneDrawList(benchmark::State& state)
{
    HomeFrames home(state.range(0) != 0);
    if(!home.Ready(state))
        return;
    DrawList list;
    for(auto _ : state)
    {
        home.Update();
        DrawListBuilder::Build(*home.game.engine, home.offscreen->Text().shaper, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_HomeSceneDrawList)->ArgName("every_item")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The update, the draw list and the renderer reading it, with nothing rasterised.
static void BM_HomeSceneWalk(benchmark::State& state)
{
    HomeFrames home(state.range(0) != 0);
    if(!home.Ready(state))
        return;
    NullTarget target;
    SdlRenderer renderer(target, home.offscreen->Text().shaper);
    DrawList list;
    for(auto _ : state)
    {
        home.Update();
        DrawListBuilder::Build(*home.game.engine, home.offscreen->Text().shaper, list);
        renderer.Draw(list);
    }
}
BENCHMARK(BM_HomeSceneWalk)->ArgName("every_item")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

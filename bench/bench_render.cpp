// Drawing a busy Home-like frame offscreen (the software compositor) at 1280 x 720: a background, 60 falling
// coins and a list of 54 rows (icon, name, counter) behind a mask, with the engine's frame; plus the same with
// every coin turning, with every counter changing each frame, and what the first frame costs (fonts opened,
// pictures decoded and stretched, every label laid out).

#include "backend/sdl/SdlOffscreen.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using namespace crypta;

namespace {
GameObject* Place(GameObject* parent, const std::string& name, float x, float y, float w, float h)
{
    GameObject* object = parent->AddChild(name);
    object->rect.localPosition = {x, y, 0.f};
    object->rect.size = {w, h};
    return object;
}

// The scene: the game's real pictures and fonts where they exist (a missing picture draws nothing).
struct HomeLikeFrame {
    Engine engine;
    std::vector<GameObject*> coins;
    std::vector<Text*> counters;
    bool turn = false;

    HomeLikeFrame()
    {
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        Place(canvas, "Background", 0.f, 0.f, 1280.f, 720.f)->AddComponent<Image>()->SetPicture(
            "Images/Backgrounds/bg_home");
        GameObject* list = Place(canvas, "Mask", 380.f, 0.f, 480.f, 700.f);
        list->AddComponent<Image>()->color = {0.f, 0.f, 0.f, 0.4f};
        list->AddComponent<Mask>();
        for(int i = 0; i < 54; ++i)
        {
            GameObject* row = Place(list, "Row", 0.f, 320.f - 48.f * static_cast<float>(i), 460.f, 44.f);
            row->AddComponent<Image>()->color = {1.f, 1.f, 1.f, 0.1f};
            Place(row, "Icon", -200.f, 0.f, 40.f, 40.f)->AddComponent<Image>()->SetPicture("Images/Crypta/coin_ant");
            Text* title = Place(row, "Title", -40.f, 0.f, 260.f, 40.f)->AddComponent<Text>();
            title->text = "Crypta " + std::to_string(i);
            title->fontSize = 22;
            title->alignment = Alignment::MiddleLeft;
            Text* counter = Place(row, "Counter", 150.f, 0.f, 140.f, 40.f)->AddComponent<Text>();
            counter->text = std::to_string(i * 37) + ".5K";
            counter->fontSize = 22;
            counter->alignment = Alignment::MiddleRight;
            counters.push_back(counter);
        }
        for(int i = 0; i < 60; ++i)
        {
            GameObject* coin = Place(canvas, "Coin", -600.f + 14.f * static_cast<float>(i), 0.f, 64.f, 64.f);
            coin->AddComponent<Image>()->SetPicture("Images/Crypta/coin_ant");
            coins.push_back(coin);
        }
        engine.Frame(0.);
    }

    // Coins fall (and turn, when asked); every counter changes once a second of frames (as mined amounts do).
    void Step(int frame)
    {
        for(size_t i = 0; i < coins.size(); ++i)
        {
            float t = static_cast<float>(frame + static_cast<int>(i) * 7);
            coins[i]->rect.localPosition.y = 360.f - std::fmod(t * 6.f, 720.f);
            if(turn)
                coins[i]->rect.rotation = std::fmod(t * 3.f, 360.f);
        }
        if(frame % 60 == 0)
            for(size_t i = 0; i < counters.size(); ++i)
                counters[i]->text = std::to_string(frame + static_cast<int>(i)) + ".5K";
        engine.Frame(1. / 60.);
    }
};
}

static void BM_HomeLikeFrame(benchmark::State& state)
{
    HomeLikeFrame scene;
    scene.turn = state.range(0) != 0;
    auto offscreen = SdlOffscreen::Create(scene.engine, 1280, 720);
    int frame = 1;
    for(auto _ : state)
    {
        scene.Step(frame++);
        benchmark::DoNotOptimize(offscreen->Render());
    }
    state.counters["drawn"] = offscreen->Renderer().DrawnCount();
}
BENCHMARK(BM_HomeLikeFrame)->ArgName("turning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst case for text: every counter changes in every frame, so 54 labels are shaped and rendered anew.
static void BM_HomeLikeFrameAllCountersChanging(benchmark::State& state)
{
    HomeLikeFrame scene;
    auto offscreen = SdlOffscreen::Create(scene.engine, 1280, 720);
    int frame = 1;
    for(auto _ : state)
    {
        for(size_t i = 0; i < scene.counters.size(); ++i)
            scene.counters[i]->text = std::to_string(frame * 131 + static_cast<int>(i)) + ".5K";
        scene.Step(frame++);
        benchmark::DoNotOptimize(offscreen->Render());
    }
}
BENCHMARK(BM_HomeLikeFrameAllCountersChanging)->Unit(benchmark::kMillisecond);

// Opening the fonts, the renderer, decoding the pictures and laying out every label: the first frame.
static void BM_FirstFrame(benchmark::State& state)
{
    HomeLikeFrame scene;
    for(auto _ : state)
    {
        auto offscreen = SdlOffscreen::Create(scene.engine, 1280, 720);
        benchmark::DoNotOptimize(offscreen->Render());
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

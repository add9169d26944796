#pragma once
// A headless game for the benchmarks: a fresh engine (manual clock, in-memory store, seeded random source, the
// shipped assets) with the game's state installed and the game state keeper, and the log silenced while it lives,
// since the shipped translations do not carry every key yet and their lookup failures would otherwise be timed
// with the game. The game ends with the engine; the log is put back when it goes.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "scenes/GameSession.h"
#include "state/GameDataController.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

using namespace crypta;

class BenchGame {
public:
    explicit BenchGame(uint64_t seed = 5489u, DateTime start = DateTime{})
    {
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
        EngineServices services;
        services.seed = seed;
        services.clock = std::make_unique<ManualClock>(start);
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
        keeper = engine->CreateObject("GameData")->AddComponent<GameDataController>();
    }
    ~BenchGame()
    {
        engine.reset();
        Log::SetSink(std::move(previousSink));
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    std::unique_ptr<Engine> engine;
    GameDataController* keeper = nullptr;

private:
    Log::Sink previousSink;
};

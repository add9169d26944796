#pragma once
// A headless game for the interface tests: a fresh process state, a manual clock, an in-memory store and the
// single instances of the game, with helpers to run frames and count the sounds played.

#include "scenes/ProcessState.h"
#include "engine/AudioDevice.h"
#include "engine/Engine.h"
#include "scenes/GameScenes.h"
#include "state/GameDataController.h"
#include "ui/InterfaceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string_view>

class UiGameFixture : public ::testing::Test {
protected:
    UiGameFixture()
    {
        using namespace std::chrono;
        ResetProcessState();
        EngineServices services;
        services.clock = std::make_unique<ManualClock>(DateTime{sys_days{2026y / 12 / 29} + 12h});
        services.seed = 11;
        engine = std::make_unique<Engine>(std::move(services));
        RegisterGameScenes(*engine);
        AddSingleInstances(*engine);
        engine->Frame(frame);
    }
    ~UiGameFixture() override
    {
        engine.reset();
        ResetProcessState();
    }

    static constexpr double frame = 1. / 60;

    void Run(double seconds)
    {
        for(long i = 0; i < std::lround(seconds / frame); ++i)
            engine->Frame(frame);
    }
    GameDataController& Keeper() { return *GameDataController::engine; }
    SilentAudioDevice& Audio() { return dynamic_cast<SilentAudioDevice&>(engine->Audio()); }
    // How many times a sound was played since the start of the test.
    long Played(std::string_view path)
    {
        return std::count_if(Audio().played.begin(), Audio().played.end(),
                             [path](const SilentAudioDevice::Played& p) { return p.path == path; });
    }

    static constexpr std::string_view clickSound = "Audio/btn_click_success";
    static constexpr std::string_view miningSound = "Audio/btn_click_mining";

    std::unique_ptr<Engine> engine;
};

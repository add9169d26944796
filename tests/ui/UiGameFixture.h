#pragma once
// A headless game for the interface tests: the game started as at boot (every scene registered, the single
// instances made), with helpers to run frames and count the sounds played.

#include "engine/AudioDevice.h"
#include "scenes/GameSession.h"
#include "state/SceneNames.h"
#include "tests/common/HeadlessGame.h"
#include "ui/InterfaceController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

using namespace crypta;

class UiGameFixture : public HeadlessGame {
protected:
    static constexpr DateTime testNow =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours{12};
    static constexpr double frame = 1. / 60;

    UiGameFixture() : HeadlessGame({.seed = 11, .start = testNow}) {}

    void AddGameObjects() override
    {
        StartGame(*engine);
        engine->Frame(frame);
        keeper = GameDataController::engine;
    }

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
};

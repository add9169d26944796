#include "app/GameApp.h"

#include "app/HeadlessDriver.h"
#include "app/ProcessState.h"
#include "engine/CurlHttpClient.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SqliteSettingsStore.h"
#include "scenes/GameScenes.h"

#include <chrono>
#include <iostream>
#include <random>

std::unique_ptr<Engine> MakeGameEngine(const GameOptions& options, bool headless)
{
    std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    EngineServices services;
    DateTime now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    if(headless)
    {
        // The local zone of the machine, so local reminders and daily texts read as they would in a window.
        std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&t, &local);
        services.clock = std::make_unique<ManualClock>(options.now.value_or(now),
                                                       std::chrono::minutes{local.tm_gmtoff / 60});
    }
    else
        services.clock = std::make_unique<RealClock>();
    services.settings = SqliteSettingsStore::Open(dataDir, options.now.value_or(now));
    services.http = std::make_unique<CurlHttpClient>();
    services.platform = std::make_unique<DesktopPlatform>(dataDir);
    services.seed = options.seed.value_or(std::random_device{}());
    auto engine = std::make_unique<Engine>(std::move(services));
    RegisterGameScenes(*engine);
    engine->LoadScene("Preload");
    // Two frames of no time: the first loads the preload scene, the second starts its objects, so that the game's
    // clock starts with them (the preload's 0.1 s then means 0.1 s of the game's time).
    engine->Frame(0.);
    engine->Frame(0.);
    return engine;
}

int RunGame(const GameOptions& options, std::istream& in, std::ostream& out)
{
    bool headless = options.headless;
    if(!headless)
    {
        // The window backend is built in its own change; until it is wired in, the game runs headless and says so.
        std::cerr << "cryptaminer: no window can be opened by this build; starting in --headless mode\n";
        headless = true;
    }
    ResetProcessState();
    std::unique_ptr<Engine> engine = MakeGameEngine(options, headless);
    HeadlessDriver driver(*engine);
    int code = driver.Run(in, out);
    engine.reset();
    ResetProcessState();
    return code;
}

#include "app/GameApp.h"

#include "app/GameServicesInstall.h"
#include "app/HeadlessDriver.h"
#include "engine/CurlHttpClient.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SaveArchive.h"
#include "engine/SqliteSettingsStore.h"
#include "scenes/GameSession.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"

#ifdef CRYPTA_HAS_WINDOW
#include "backend/sdl/Bidi.h"
#include "backend/sdl/SdlApp.h"
#include "backend/sdl/SdlOffscreen.h"

#include <SDL2/SDL.h>
#endif

#include <chrono>
#include <iostream>
#include <random>

namespace crypta {

std::optional<std::filesystem::path> FindGameAssets(const GameOptions& options, std::ostream& errors)
{
    AssetFolderSearch search = AssetFolderSearch::ForThisProcess(options.assetsDir);
    if(std::optional<std::filesystem::path> folder = search.Find())
    {
        Log::Info("Assets: " + folder->string());
        return folder;
    }
    if(!search.chosen.empty())
    {
        errors << "cryptaminer: --assets-dir " << search.chosen.string()
               << " holds no game assets (it has no Glossa/LocalizationManager.json)\n";
        return std::nullopt;
    }
    errors << "cryptaminer: the game's assets were not found. Looked in:\n";
    for(const std::filesystem::path& folder : search.Candidates())
        errors << "  " << folder.string() << "\n";
    errors << "Install the game with cmake --install, or name the asset folder with --assets-dir DIR.\n";
    return std::nullopt;
}

std::unique_ptr<Engine> MakeGameEngine(const GameOptions& options, bool headless,
                                       const std::filesystem::path& assetFolder)
{
    std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    EngineServices services;
    services.assetRoot = assetFolder;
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
    std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(dataDir, options.now.value_or(now));
    SqliteSettingsStore* storeSeen = store.get();
    services.settings = std::move(store);
    CurlHttpSettings http;
    http.caFile = options.caFile.string();
    services.http = std::make_unique<CurlHttpClient>(http);
    services.platform = std::make_unique<DesktopPlatform>(dataDir);
    services.seed = options.seed.value_or(std::random_device{}());
    auto engine = std::make_unique<Engine>(std::move(services));
    // Backups are named by the game's clock (the manual one in headless runs).
    storeSeen->SetClock(&engine->GetClock());
    // The composition root: the game's state, then its services, then its scenes and single instances.
    InstallGameState(*engine);
    InstallGameServices(*engine, options);
    StartGame(*engine);
    engine->LoadScene(SceneNames::preload);
    return engine;
}

void StartPreload(Engine& engine)
{
    // Two frames of no time: the first loads the preload scene, the second starts its objects, so that the game's
    // clock starts with them (the preload's 0.1 s then means 0.1 s of the game's time).
    engine.Frame(0.);
    engine.Frame(0.);
}

namespace {
#ifdef CRYPTA_HAS_WINDOW
// Whether a window can be had at all (a display and a video driver), asked before the game starts so that a
// failed attempt leaves no half-started run behind.
bool CanOpenWindow()
{
    if(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::cerr << "cryptaminer: no window can be opened (" << SDL_GetError() << ")";
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

#endif
}

namespace {
// --export-save and --import-save: the saved game of the data folder to or from one file, without playing.
int MoveSavedGame(const GameOptions& options)
{
    std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(dataDir);
    if(!store->Healthy())
    {
        std::cerr << "cryptaminer: the saved game in " << dataDir.string() << " cannot be used: " << store->LastError()
                  << "\n";
        return 1;
    }
    bool exporting = !options.exportSave.empty();
    SaveArchive::Result result = exporting ? SaveArchive::ExportToFile(*store, options.exportSave)
                                           : SaveArchive::ImportFromFile(*store, options.importSave);
    (result.ok ? std::cout : std::cerr) << "cryptaminer: " << result.message << "\n";
    return result.ok ? 0 : 1;
}
}

int RunGame(const GameOptions& options, std::istream& in, std::ostream& out)
{
    if(!options.exportSave.empty() || !options.importSave.empty())
        return MoveSavedGame(options);
    std::optional<std::filesystem::path> assets = FindGameAssets(options, std::cerr);
    if(!assets)
        return 1;
    bool headless = options.headless;
    int code = 0;
#ifdef CRYPTA_HAS_WINDOW
    if(!headless && !CanOpenWindow())
    {
        std::cerr << "; starting in --headless mode\n";
        headless = true;
    }
    if(!headless)
    {
        std::unique_ptr<Engine> engine = MakeGameEngine(options, false, *assets);
        StartPreload(*engine);
        WindowOptions window;
        window.maxFrames = options.frames;
        // The player's saved choice, unless this run was given its own.
        if(options.frameRateCap)
            window.frameRateCap = *options.frameRateCap;
        else if(GameDataController::engine)
            window.frameRateCap = GameDataController::engine->GetFrameRateCap();
        code = RunWindowed(*engine, window);
        engine.reset();
        return code == windowUnavailable ? 1 : code;
    }
#else
    if(!headless)
    {
        std::cerr << "cryptaminer: this build has no window backend; starting in --headless mode\n";
        headless = true;
    }
#endif
    std::unique_ptr<Engine> engine = MakeGameEngine(options, true, *assets);
    HeadlessDriver driver(*engine);
#ifdef CRYPTA_HAS_WINDOW
    // Made before the first frame, so the preload scene's labels are measured and its pictures warmed by them.
    // Real font metrics for the labels' line breaking, headless too (fonts need no display). The offscreen
    // renderer draws with the same fonts, so each font file is read and opened once.
    auto text = std::make_shared<SdlTextEngine>(SdlTextEngine::FontsFolder(engine->GetResources().AssetRoot()));
    SdlTextEngine::InstallMeasurer(text);
    // With --render the offscreen target is made at once, so that it decodes the pictures the game warms ahead
    // (the room's background while the first screens show); runs without --render pay nothing for it.
    std::unique_ptr<SdlOffscreen> offscreen;
    if(options.render)
    {
        offscreen = SdlOffscreen::Create(*engine, 1280, 720, text);
        if(offscreen)
            offscreen->Renderer().ServePictureWarming(engine->GetResources());
        driver.SetScreenshotFunction([&offscreen](const std::string& file, std::string& error) {
            if(!offscreen)
            {
                error = "the offscreen renderer could not start (see the log)";
                return false;
            }
            if(file.empty())
                return offscreen->Render() != nullptr;
            if(offscreen->Save(file))
                return true;
            error = "could not write the screenshot \"" + file + "\" (see the log)";
            return false;
        });
    }
#endif
    StartPreload(*engine);
    code = driver.Run(in, out);
#ifdef CRYPTA_HAS_WINDOW
    offscreen.reset();
#endif
    engine.reset();
    return code;
}

} // namespace crypta

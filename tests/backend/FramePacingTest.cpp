// The window's frame pacing: how long it sleeps after a frame, and a whole game whose frames run only when the
// engine has something due saves exactly what the same game run at 60 frames a second saves.

#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "backend/sdl/SdlAppPacing.h"
#include "catalogues/WorkerData.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "state/GameDataController.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace crypta;

TEST(FramePacer, WaitsForTheCapTheRefreshAndTheEngine)
{
    const double refresh = 1.0 / 60;
    struct Case {
        const char* what;
        int cap;
        bool vsync;
        bool presented;
        double wakeIn;
        double expected;
    };
    const std::vector<Case> cases = {
        {"presented at the display's rate: the vsync has waited", 0, true, true, 0.0, 0.0},
        {"nothing presented: one refresh at least, never spinning", 0, true, false, 0.0, refresh},
        {"no vsync: one refresh", 0, false, true, 0.0, refresh},
        {"a cap of 30 after a present that waited", 30, true, true, 0.0, 1.0 / 30 - 0.002},
        {"a cap of 30, nothing presented", 30, true, false, 0.0, 1.0 / 30},
        {"a timer in 4 s on a still screen", 0, true, false, 4.0, 4.0},
        {"nothing due at all", 60, true, false, FramePacer::never, FramePacer::never},
    };
    for(const Case& c : cases)
    {
        FramePacer pacer(refresh, c.cap, c.vsync);
        EXPECT_DOUBLE_EQ(pacer.NextFrameIn(c.presented, c.wakeIn), c.expected) << c.what;
    }
    EXPECT_DOUBLE_EQ(FramePacer(0.0, 0, true).Interval(), 1.0 / 60) << "a display that reports no rate";
}

namespace {
using SavedGame = std::map<std::string, std::string>;

// How the frames of the time in the background run.
enum class Frames { EverySixtieth, AtWakeUps };

// A new player from an empty data folder: the start button, taps in the room, the bank's sell-all with the
// auto-sale choice, three workers, then the game goes to the background for two and a half minutes (the minute saves, price
// drifts every 4 s, the auto-sale every 7 s, the workers' mining) with its frames run as `frames` says, comes
// back and quits. Answers every saved key, and how many frames the background took.
SavedGame PlayWithBackground(const std::filesystem::path& folder, Frames frames, int& backgroundFrames)
{
    {
        GameOptions options;
        options.headless = true;
        options.dataDir = folder;
        options.seed = 17;
        options.now = ParseIsoUtc("2026-12-29T12:00:00Z");
        std::unique_ptr<Engine> engine = MakeGameEngine(options, true, CRYPTA_ASSET_DIR);
        HeadlessDriver driver(*engine);
        StartPreload(*engine);
        for(const char* line : {"advance 0.2", "press StartButton", "advance 0.1", "tap 40", "press BankBtn",
                                "advance 0.1", "press SellAllBtn", "press AnyPriceBtn", "advance 0.5",
                                "press BankPanelCloseBtn", "advance 0.1"})
        {
            std::string answer = driver.Execute(line);
            EXPECT_TRUE(nlohmann::json::parse(answer, nullptr, false).value("ok", false)) << line << " -> " << answer;
        }
        // Three workers with their first item, so that the workers' mining runs in the background too (the
        // worker screens are not part of this walk).
        for(int i = 0; i < 3; ++i)
        {
            WorkerData::HireNewWorker();
            int worker = WorkerData::GetWorkersAmount();
            GameDataController::engine->UpdateItemSelectedByWorker(worker, 1);
            GameDataController::engine->UpdatePurchasedItemList(worker, 1, true);
            MiningData::UpdateMiningFormula(worker);
        }
        EXPECT_TRUE(nlohmann::json::parse(driver.Execute("focus lost"), nullptr, false).value("ok", false));
        const double end = engine->GetClock().Time() + 150.0;
        backgroundFrames = 0;
        while(engine->GetClock().Time() < end - 1e-9)
        {
            double now = engine->GetClock().Time();
            double next = now + 1.0 / 60;
            if(frames == Frames::AtWakeUps)
                // The window's background: the next timer or timed wait, at most one frame a sixtieth of a second.
                next = std::max(next, engine->NextWakeUp(Engine::WakeFor::TimersOnly));
            engine->Frame(std::min(next, end) - now);
            ++backgroundFrames;
        }
        for(const char* line : {"focus gained", "advance 1", "quit"})
            EXPECT_TRUE(nlohmann::json::parse(driver.Execute(line), nullptr, false).value("ok", false)) << line;
    }
    SavedGame saved;
    std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(folder);
    for(const auto& [key, value] : store->AllValues())
        switch(value.kind)
        {
        case SettingKind::Int: saved[key] = "int " + std::to_string(value.intValue); break;
        case SettingKind::Float: saved[key] = "float " + std::to_string(value.floatValue); break;
        case SettingKind::Text: saved[key] = "text " + value.textValue; break;
        }
    return saved;
}
}

TEST(FramePacing, AGameInTheBackgroundAtItsWakeUpsSavesWhatItSavesAtSixtyFrames)
{
    LogCapture quiet;   // the shipped translations lack keys, and the missing services say so
    TempDir everyFrame("crypta-every-frame"), wakeUps("crypta-wake-ups");
    int allFrames = 0, fewFrames = 0;
    SavedGame reference = PlayWithBackground(everyFrame.path, Frames::EverySixtieth, allFrames);
    SavedGame skipped = PlayWithBackground(wakeUps.path, Frames::AtWakeUps, fewFrames);
    // The play earned something: the auto-sale sold, so every timer had a result to save.
    ASSERT_TRUE(reference.count("money"));
    ASSERT_NE(reference["money"], "text 0");
    EXPECT_EQ(skipped.size(), reference.size());
    for(const auto& [key, value] : reference)
    {
        auto found = skipped.find(key);
        if(found == skipped.end())
            ADD_FAILURE() << "\"" << key << "\" was not saved";
        else
            EXPECT_EQ(found->second, value) << "\"" << key << "\"";
    }
    EXPECT_EQ(allFrames, 9000);
    EXPECT_LT(fewFrames, allFrames / 10) << "the background still ran frames for nothing";
}

/*
 * Runs the game inside the test process on two clocks: game time moved by hand, and real time
 * spent waiting for replies. StartRun builds the engine, puts the online services in place and
 * ends in the home, so it comes before the helpers that use the engine. Later, Press and
 * OpenLeaderboard then act as the player, while Rows and Shown read the screen and Count reads the
 * server's record. A failed ASSERT inside a helper leaves only that helper, and the test goes on
 * after it.
 */
#pragma once
// A game from a fresh data folder talking to a real HTTPS game services server on the loopback address through
// the game's own HTTP client, walked from the title screen into the home as a player does.

#include "engine/CurlHttpClient.h"
#include "engine/Engine.h"
#include "engine/SqliteSettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "online/LeaderboardController.h"
#include "scenes/GameSession.h"
#include "services/GameServices.h"
#include "services/SkyhubClient.h"
#include "state/SceneNames.h"
#include "tests/common/FakePlatform.h"
#include "tests/common/GameServicesTestServer.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace crypta;
using namespace std::chrono;

// Given to both the clock and the settings store, so the two agree on when the game was first
// started.
inline constexpr DateTime firstStart = sys_days{2026y / 12 / 29} + 9h;

class OnlineWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running.
        if(!server.Running())
            GTEST_SKIP() << "needs /usr/bin/python3 and openssl for the local HTTPS server";
    }
    ~OnlineWalk() override
    {
        // There is no engine after a skip or when a test has already ended its run. Quitting here,
        // in the destructor's body, happens while the server and the data folder still exist.
        if(engine)
        {
            engine->Quit();
            engine.reset();
        }
    }

    // Starts the game on a fresh data folder and walks into the home as a player does.
    // settleAtStart: the player waits on the title screen until the network has answered.
    void StartRun(std::string address, bool trustTestAuthority = true, bool settleAtStart = false)
    {
        EngineServices services;
        services.clock = std::make_unique<ManualClock>(firstStart);
        services.settings = SqliteSettingsStore::Open(data.path, firstStart);
        CurlHttpSettings http;
        if(trustTestAuthority)
            http.caFile = server.caFile;
        // Both limits are well below the 10 s of FramesUntil, so a request without an answer fails
        // while the test is still waiting for it.
        http.connectTimeout = 2s;
        http.totalTimeout = 3s;
        services.http = std::make_unique<CurlHttpClient>(http);
        services.platform = std::make_unique<FakePlatform>();
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
        {
            // Makes this engine the current one, so that Current() returns its services. They are
            // replaced after InstallGameState and before StartGame, so the game starts with the
            // ones that talk to the test server.
            Engine::Scope entered(*engine);
            GameServices& services = GameServices::Current();
            services.leaderboard = std::make_shared<LeaderboardController>(address);
            skyhub = std::make_shared<SkyhubClient>(address);
            // One client serves both roles, and the fixture keeps it for the tests.
            services.remoteConfig = skyhub;
            services.analytics = skyhub;
        }
        StartGame(*engine);
        engine->LoadScene(SceneNames::preload);
        Frames(12);
        ASSERT_EQ(engine->ActiveSceneName(), "Start");
        if(settleAtStart)
        {
            ASSERT_TRUE(FramesUntil([this] { return engine->Http().PendingCount() == 0; }));
        }
        // The popup is confirmed only if it is up, because Press returns false for a hidden
        // control.
        if(engine->FindIncludingInactive("TranslatePopup")->ActiveInHierarchy())
        {
            ASSERT_TRUE(Press("ConfirmBtn"));
        }
        ASSERT_TRUE(Press("StartButton"));
        Frames(2);
        ASSERT_EQ(engine->ActiveSceneName(), "Home");
    }

    void Frames(int count)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(1. / 60.);
    }
    // Runs frames (with a little real time between them, for the network) until done() or 10 s of real time.
    bool FramesUntil(const std::function<bool()>& done)
    {
        // Real time, because the game's manual clock says nothing about how long the network
        // takes.
        auto until = steady_clock::now() + 10s;
        while(steady_clock::now() < until)
        {
            // Tested before the frame, so a condition that already holds costs no frame and no
            // wait.
            if(done())
                return true;
            engine->Frame(1. / 60.);
            std::this_thread::sleep_for(2ms);
        }
        // One last look, for what the final frame brought.
        return done();
    }
    void Later(seconds by)
    {
        ManualClock& clock = *engine->GetManualClock();
        // Jumps the date in one step instead of running the frames between; the single frame lets
        // the game notice it.
        clock.SetUtcNow(clock.UtcNow() + by);
        Frames(1);
    }
    bool Press(std::string_view name)
    {
        // Inactive objects are found too: a hidden control gives false, while a missing one also
        // fails the test.
        GameObject* object = engine->FindIncludingInactive(name);
        EXPECT_NE(object, nullptr) << name;
        Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
        if(!control || !object->ActiveInHierarchy())
            return false;
        bool taken = false;
        // The press runs later, inside the frame, so a handle is kept in case the control is gone
        // by then.
        Handle<Selectable> target(control);
        engine->QueueInput([target, &taken] {
            if(Selectable* c = target.Get())
                taken = c->Press();
        });
        // The queued press runs in this frame, which is why taken can be read and its reference
        // stays valid.
        Frames(1);
        return taken;
    }
    bool Shown(std::string_view name) { return engine->FindIncludingInactive(name)->ActiveInHierarchy(); }
    // Opens the popup and waits until its answer is in (the rows or the no-connection message shown).
    void OpenLeaderboard()
    {
        // An open popup is closed first, so that the button opens it anew.
        if(Shown("LeaderboardPopup"))
        {
            ASSERT_TRUE(Press("LeaderboardCloseBtn"));
        }
        ASSERT_TRUE(Press("LeaderboardBtn"));
        ASSERT_TRUE(Shown("LeaderboardPopup"));
        ASSERT_TRUE(FramesUntil([this] {
            // A cached list can be on screen while the report is still under way, so both
            // conditions are needed.
            return engine->Http().PendingCount() == 0 && (Shown("LeaderPlayerList") || Shown("NoInternetMsg"));
        }));
    }
    struct Row {
        std::string rankAndName, money, flag;
    };
    // Rows come in child order, and each child needs the three named parts, or the lookup
    // dereferences null.
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        for(GameObject* row : engine->FindIncludingInactive("LeaderPlayerList")->GetChildren())
            rows.push_back({row->FindChild("RankName")->GetComponent<Text>()->text,
                            row->FindChild("Money")->GetComponent<Text>()->text,
                            row->FindChild("Flag")->GetComponent<Image>()->GetPicturePath()});
        return rows;
    }
    int Count(std::string_view op)
    {
        std::vector<std::string> requests = server.Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [op](const std::string& r) {
            // Counts since the server started. It matches part of the address, so an op that
            // begins with the given name would count too.
            return r.find("op=" + std::string(op)) != std::string::npos;
        }));
    }

    // Declared before the engine, and so destroyed after it.
    GameServicesTestServer server;
    TempDir data{"crypta-leaderboard"};
    std::unique_ptr<Engine> engine;
    std::shared_ptr<SkyhubClient> skyhub;
};


// The world leaderboard as a player meets it: a game from a fresh data folder, walked from the title screen into
// the home, talking to a real HTTPS server on the loopback address through the game's own HTTP client.

#include "engine/CurlHttpClient.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "online/LeaderboardController.h"
#include "online/LeaderPlayerController.h"
#include "scenes/GameSession.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"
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

namespace {
using namespace std::chrono;

constexpr DateTime firstStart = sys_days{2026y / 12 / 29} + 9h;

class LeaderboardWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if(!server.Running())
            GTEST_SKIP() << "needs /usr/bin/python3 and openssl for the local HTTPS server";
    }
    ~LeaderboardWalk() override
    {
        if(engine)
        {
            engine->Quit();
            engine.reset();
        }
    }

    // Starts the game on a fresh data folder and walks into the home as a player does.
    void StartRun(std::string address, bool trustTestAuthority = true)
    {
        EngineServices services;
        services.clock = std::make_unique<ManualClock>(firstStart);
        services.settings = SqliteSettingsStore::Open(data.path, firstStart);
        CurlHttpSettings http;
        if(trustTestAuthority)
            http.caFile = server.caFile;
        http.connectTimeout = 2s;
        http.totalTimeout = 3s;
        services.http = std::make_unique<CurlHttpClient>(http);
        services.platform = std::make_unique<FakePlatform>();
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
        {
            Engine::Scope entered(*engine);
            GameServices::Current().leaderboard = std::make_shared<LeaderboardController>(std::move(address));
        }
        StartGame(*engine);
        engine->LoadScene(SceneNames::preload);
        Frames(12);
        ASSERT_EQ(engine->ActiveSceneName(), "Start");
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
        auto until = steady_clock::now() + 10s;
        while(steady_clock::now() < until)
        {
            if(done())
                return true;
            engine->Frame(1. / 60.);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    void Later(seconds by)
    {
        ManualClock& clock = *engine->GetManualClock();
        clock.SetUtcNow(clock.UtcNow() + by);
        Frames(1);
    }
    bool Press(std::string_view name)
    {
        GameObject* object = engine->FindIncludingInactive(name);
        EXPECT_NE(object, nullptr) << name;
        Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
        if(!control || !object->ActiveInHierarchy())
            return false;
        bool taken = false;
        Handle<Selectable> target(control);
        engine->QueueInput([target, &taken] {
            if(Selectable* c = target.Get())
                taken = c->Press();
        });
        Frames(1);
        return taken;
    }
    bool Shown(std::string_view name) { return engine->FindIncludingInactive(name)->ActiveInHierarchy(); }
    // Opens the popup and waits until its answer is in (the rows or the no-connection message shown).
    void OpenLeaderboard()
    {
        if(Shown("LeaderboardPopup"))
        {
            ASSERT_TRUE(Press("LeaderboardCloseBtn"));
        }
        ASSERT_TRUE(Press("LeaderboardBtn"));
        ASSERT_TRUE(Shown("LeaderboardPopup"));
        ASSERT_TRUE(FramesUntil([this] {
            return engine->Http().PendingCount() == 0 && (Shown("LeaderPlayerList") || Shown("NoInternetMsg"));
        }));
    }
    struct Row {
        std::string rankAndName, money, flag;
    };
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
            return r.find("op=" + std::string(op)) != std::string::npos;
        }));
    }

    GameServicesTestServer server;
    TempDir data{"crypta-leaderboard"};
    std::unique_ptr<Engine> engine;
};

TEST_F(LeaderboardWalk, ReportsOpensTheTopListAndKeepsItAMinute)
{
    server.SetTopList(R"({"count":2,"leaderPlayers":[)"
                      R"({"rank":"1","name":"Tom & Jerry","country":"ru","money":"1.5E+30"},)"
                      R"({"rank":"2","name":"Player","country":"xx","money":"2500"}]})");
    StartRun(server.BaseAddress());
    ASSERT_TRUE(FramesUntil([this] { return Count("updateplayer") == 1; })) << "the report at mining start";
    EXPECT_EQ(server.Requests()[0], "/quarrix/toplist.php?op=updateplayer&android=0123456789abcdef0123456789abcdef"
                                    "&newmoney=0&newcountry=us");

    GameDataController::engine->UpdatePlayerMoneyBy(1.2345E+20);
    OpenLeaderboard();
    EXPECT_FALSE(Shown("NoInternetMsg"));
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rankAndName, "#1. Tom & Jerry");
    EXPECT_EQ(rows[0].flag, "Images/Flags/flag_ru");
    EXPECT_EQ(rows[1].rankAndName, "#2. Player");
    EXPECT_EQ(rows[1].money, "2.5K$");
    EXPECT_EQ(rows[1].flag, "Images/Flags/flag_zz") << "no flag for xx";
    EXPECT_EQ(Count("gettoplist"), 1);
    ASSERT_TRUE(FramesUntil([this] { return Count("updateplayer") == 2; })) << "each opening reports";
    std::vector<std::string> sent = server.Requests();
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        "/quarrix/toplist.php?op=updateplayer&android=0123456789abcdef0123456789abcdef"
                        "&newmoney=1.2345E20&newcountry=us"),
              sent.end());

    // Within the minute the cache is drawn and only the report goes out.
    Later(30s);
    OpenLeaderboard();
    EXPECT_EQ(Rows().size(), 2u);
    ASSERT_TRUE(FramesUntil([this] { return Count("updateplayer") == 3; }));
    EXPECT_EQ(Count("gettoplist"), 1);
    // After it the list is asked again.
    Later(31s);
    OpenLeaderboard();
    EXPECT_EQ(Count("gettoplist"), 2);

    // The rename reaches the server intact.
    GameServices::Leaderboard().RenamePlayer("Tom & Jerry");
    ASSERT_TRUE(FramesUntil([this] { return Count("changename") == 1; }));
    std::vector<std::string> requests = server.Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(),
                        "/quarrix/toplist.php?op=changename&android=0123456789abcdef0123456789abcdef"
                        "&newname=Tom%20%26%20Jerry"),
              requests.end());
}

TEST_F(LeaderboardWalk, BrokenRepliesShowTheNoConnectionMessageAndAskAgainWhileTheCacheIsEmpty)
{
    LogCapture quiet;
    StartRun(server.BaseAddress());
    int asked = 0;
    for(const char* mode : {"malformed", "big", "500", "hang"})
    {
        SCOPED_TRACE(mode);
        server.SetMode(mode);
        Later(10s); // within the minute: only the empty cache makes it ask
        OpenLeaderboard();
        EXPECT_EQ(Count("gettoplist"), ++asked);
        EXPECT_TRUE(Shown("NoInternetMsg"));
        EXPECT_FALSE(Shown("LeaderPlayerList"));
        EXPECT_EQ(GameServices::Leaderboard().CachedTopList().count, 0);
    }
    server.SetMode("ok");
    server.SetTopList(R"({"count":1,"leaderPlayers":[{"rank":"1","name":"A","country":"de","money":"1"}]})");
    Later(10s);
    OpenLeaderboard();
    EXPECT_FALSE(Shown("NoInternetMsg"));
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(LeaderboardWalk, AnUntrustedCertificateOrNoAddressSendsNothingAndSaysNoConnection)
{
    {
        LogCapture quiet;
        StartRun(server.BaseAddress(), false);
        OpenLeaderboard();
        EXPECT_TRUE(Shown("NoInternetMsg"));
        EXPECT_TRUE(server.Requests().empty()) << "no request passes an unchecked certificate";
        engine->Quit();
        engine.reset();
    }
    std::filesystem::remove_all(data.path);
    std::filesystem::create_directories(data.path);
    LogCapture log;
    StartRun("");
    OpenLeaderboard();
    EXPECT_TRUE(Shown("NoInternetMsg"));
    OpenLeaderboard();
    EXPECT_TRUE(server.Requests().empty());
    const std::string& all = log.All();
    std::size_t first = all.find("no server address");
    EXPECT_NE(first, std::string::npos) << all;
    EXPECT_EQ(all.find("no server address", first + 1), std::string::npos) << "said once: " << all;
}
}

TEST(LeaderPlayerRow, FlagsAndMoney)
{
    EXPECT_EQ(LeaderPlayerController::MoneyText("2500"), "2.5K$");
    EXPECT_EQ(LeaderPlayerController::MoneyText("not a number"), "0$");
}

// The world leaderboard as a player meets it: a game from a fresh data folder, walked from the title screen into
// the home, talking to a real HTTPS server on the loopback address through the game's own HTTP client.

#include "tests/online/OnlineWalk.h"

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
// Adds nothing to OnlineWalk but a suite name of its own. Each test gets a new fixture object, and
// with it a new server, data folder and engine.
class LeaderboardWalk : public OnlineWalk {};

TEST_F(LeaderboardWalk, ReportsOpensTheTopListAndKeepsItAMinute)
{
    // The list is set before the popup first opens, because the reply is then kept for a minute.
    // Row one has an ampersand in the name and money in exponent form; row two has a country
    // without a picture.
    server.SetTopList(R"({"count":2,"leaderPlayers":[)"
                      R"({"rank":"1","name":"Tom & Jerry","country":"ru","money":"1.5E+30"},)"
                      R"({"rank":"2","name":"Player","country":"xx","money":"2500"}]})");
    StartRun(server.BaseAddress());
    // The report crosses a real connection, so frames have to run until the server has recorded
    // it.
    ASSERT_TRUE(FramesUntil([this] { return Count("updateplayer") == 1; })) << "the report at mining start";
    std::vector<std::string> first = server.Requests();
    EXPECT_NE(std::find(first.begin(), first.end(),
                        "/quarrix/toplist.php?op=updateplayer&android=0123456789abcdef0123456789abcdef"
                        "&newmoney=0&newcountry=us"),
              first.end());

    // The fresh game had reported 0, so the next report must carry exactly this amount. It is
    // written as 1.2345E20, without the plus sign of the C++ literal.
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
    // One report from the mining start plus one from this opening makes two.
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
    // Start plus two openings gives three reports, while the list count below stays at one.
    ASSERT_TRUE(FramesUntil([this] { return Count("updateplayer") == 3; }));
    EXPECT_EQ(Count("gettoplist"), 1);
    // After it the list is asked again.
    Later(31s);
    // 30 s and then 31 s put this opening past 60 s from the first fetch. If drawing the cached
    // list had restarted the minute, the count would still be 1.
    OpenLeaderboard();
    EXPECT_EQ(Count("gettoplist"), 2);

    // The rename reaches the server intact.
    GameServices::Leaderboard().RenamePlayer("Tom & Jerry");
    // A raw ampersand would end the newname parameter after "Tom ", so the request must carry it
    // as %26 and the spaces as %20.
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
    // Expected number of list requests so far, 1 to 4 over the loop. Exactly one more per round
    // means that a failed reply is neither cached nor asked for again within the same opening.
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
    // This is 40 s after the first failed request, so a failure that started the minute would
    // block this one.
    Later(10s);
    OpenLeaderboard();
    EXPECT_FALSE(Shown("NoInternetMsg"));
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(LeaderboardWalk, AnUntrustedCertificateOrNoAddressSendsNothingAndSaysNoConnection)
{
    {
        LogCapture quiet;
        // Without the test authority the TLS handshake fails before any HTTP request is sent, so
        // the server has nothing to record.
        StartRun(server.BaseAddress(), false);
        OpenLeaderboard();
        EXPECT_TRUE(Shown("NoInternetMsg"));
        EXPECT_TRUE(server.Requests().empty()) << "no request passes an unchecked certificate";
        // The engine owns the settings database in the data folder, so it goes before the folder
        // is emptied for the second run.
        engine->Quit();
        engine.reset();
    }
    std::filesystem::remove_all(data.path);
    std::filesystem::create_directories(data.path);
    // Captures from before the start, so a message logged during StartRun is counted too.
    LogCapture log;
    StartRun("");
    OpenLeaderboard();
    EXPECT_TRUE(Shown("NoInternetMsg"));
    // The second opening gives the log message a chance to appear twice.
    OpenLeaderboard();
    EXPECT_TRUE(server.Requests().empty());
    const std::string& all = log.All();
    std::size_t first = all.find("no server address");
    EXPECT_NE(first, std::string::npos) << all;
    // If the message was missing, npos + 1 wraps to 0 and this search finds nothing either, so
    // only the check above fails.
    EXPECT_EQ(all.find("no server address", first + 1), std::string::npos) << "said once: " << all;
}
}

TEST(LeaderPlayerRow, FlagsAndMoney)
{
    EXPECT_EQ(LeaderPlayerController::MoneyText("2500"), "2.5K$");
    EXPECT_EQ(LeaderPlayerController::MoneyText("not a number"), "0$");
}

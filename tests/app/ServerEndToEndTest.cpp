// The game's own client against the game's own server: cryptaminer-server on loopback HTTPS with a test
// certificate authority, the real executable's headless driver. The report at mining start, the top list in the
// leaderboard popup, the rename, the remote values and the analytics heartbeat all reach the server.

#include "tests/app/GameProcess.h"

// Built with the server (CRYPTA_SERVER, on by default).
#ifdef CRYPTA_SERVER_EXE
#include "tests/server/ServerHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>

using namespace server_test;

TEST(ServerEndToEnd, TheGamesClientTalksToTheGamesServer)
{
    TempDir folder;
    TestCa ca;
    ASSERT_TRUE(ca.Make(folder.path)) << "openssl made the test certificate authority";
    const std::filesystem::path config = folder.path / "remote.json";
    std::ofstream(config) << R"({"drop_gift_interval":"every_3_min","notification_amount":"2"})";
    ServerProcess server;
    ASSERT_TRUE(server.Start(folder.path, {"--data", (folder.path / "store").string(), "--cert", ca.certFile,
                                           "--key", ca.keyFile, "--remote-config", config.string(), "--top-refresh-ms", "1"}))
        << server.Errors();

    DataFolder data;
    std::string arguments = "--server https://127.0.0.1:" + std::to_string(server.port) + " --ca-file '" +
                            ca.caFile + "'";
    auto answers = RunGame(data,
                           "advance 0.2\npress ConfirmBtn\npress StartButton\nadvance 0.2\nsettle\n"
                           "press LeaderboardBtn\nsettle\n"
                           "text Canvas/Overlay/LeaderboardPopup/LeaderScroll/LeaderPlayerList/LeaderPlayer/RankName\n"
                           "press LeaderboardCloseBtn\npress SettingsBtn\ntype NewNameInput Ann Lee\npress RenameBtn\n"
                           "settle\nload Home\nadvance 75\nsettle\nget drop_gift_repeat_interval\nquit\n",
                           nullptr, "2026-12-29T12:00:00Z", arguments);
    std::string all;
    for(const auto& answer : answers)
        all += answer.dump() + "\n";
    ASSERT_EQ(answers.size(), 18u) << all;
    for(const auto& answer : answers)
        EXPECT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answers[7]["text"], "#1. Player") << "the report at mining start put the new player on the list";
    EXPECT_EQ(answers[16]["value"], 180) << "the remote dropping-gift period, read once the values were fetched";

    // What the server keeps: the renamed player, and a minute of heartbeats. (The top list is built afresh for
    // this request: the server was told to rebuild it at most every millisecond.)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Client client(ca.caFile);
    Reply top = client.Get(server.Url("/quarrix/toplist.php?op=gettoplist"));
    ASSERT_EQ(top.status, 200) << top.error;
    EXPECT_NE(top.body.find("\"name\":\"Ann Lee\""), std::string::npos) << top.body << "\n" << all;
    EXPECT_EQ(server.Stop(), 0);
    std::string report;
    const std::string reportFile = (folder.path / "report.txt").string();
    server_test::Run({CRYPTA_SERVER_EXE, "--data", (folder.path / "store").string(), "--report"}, reportFile);
    report = ReadFile(reportFile);
    EXPECT_NE(report.find("players: 1\n"), std::string::npos) << report;
    const size_t hours = report.find("events per hour");
    ASSERT_NE(hours, std::string::npos) << report;
    EXPECT_NE(report.find(":00  ", hours), std::string::npos) << "the heartbeat's events arrived: " << report;
}

#endif

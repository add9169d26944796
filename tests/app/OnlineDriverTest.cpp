// The online screens through the headless driver of the real executable, with a real HTTPS game services server
// on the loopback address: the leaderboard's rows, the rename reaching the server, a reminder switch saved.

#include "tests/app/GameProcess.h"
#include "tests/common/GameServicesTestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// One scripted run of the game supplies everything checked here: the script's answers show what
// the player sees and what was saved, and the server's request log then shows what was sent. The
// top list has to be set before the run, since the popup asks for it during the script.
TEST(OnlineDriver, LeaderboardRowsRenameAndAReminderSwitch)
{
    GameServicesTestServer server;
    if(!server.Running())
        GTEST_SKIP() << "needs /usr/bin/python3 and openssl for the local HTTPS server";
    server.SetTopList(R"({"count":2,"leaderPlayers":[{"rank":"1","name":"Ann","country":"ru","money":"1.5E+30"},)"
                      R"({"rank":"2","name":"Bo","country":"xx","money":"2500"}]})");
    DataFolder data;
    std::string arguments = "--server " + server.BaseAddress() + " --ca-file '" + server.caFile + "'";
    // One answer comes back per script line, quit included, so answers[n] belongs to the nth line
    // counting from 0: the RankName text is 7, "get morningreminder" 12 and "get playername" 16.
    // Adding or removing a line shifts every later index and the expected 18.
    auto answers = RunGame(data,
                           "advance 0.2\npress ConfirmBtn\npress StartButton\nadvance 0.2\nsettle\n"
                           "press LeaderboardBtn\nsettle\n"
                           "text Canvas/Overlay/LeaderboardPopup/LeaderScroll/LeaderPlayerList/LeaderPlayer/RankName\n"
                           "find NoInternetMsg\npress LeaderboardCloseBtn\n"
                           "press SettingsBtn\npress ToggleMorning\nget morningreminder\n"
                           "type NewNameInput ann lee\npress RenameBtn\nsettle\nget playername\nquit\n",
                           nullptr, "2026-12-29T12:00:00Z", arguments);
    // Stops the test on a short run, before the fixed indexes below could read past the end.
    ASSERT_EQ(answers.size(), 18u);
    for(const auto& answer : answers)
        EXPECT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answers[6]["pending"], 0);
    EXPECT_EQ(answers[7]["text"], "#1. Ann");
    EXPECT_EQ(answers[8]["active"], false);
    EXPECT_EQ(answers[12]["value"], 0) << "the morning reminder switched off and saved";
    // Typed as "ann lee": the field already answers with each word capitalised, before RenameBtn
    // is pressed.
    EXPECT_EQ(answers[13]["text"], "Ann Lee");
    EXPECT_EQ(answers[16]["value"], "Ann Lee");
    std::vector<std::string> requests = server.Requests();
    // The space in the new name must arrive percent-encoded, as Ann%20Lee.
    EXPECT_NE(std::find_if(requests.begin(), requests.end(),
                           [](const std::string& r) { return r.find("op=changename&") != std::string::npos &&
                                                             r.find("&newname=Ann%20Lee") != std::string::npos; }),
              requests.end());
    // Exactly one top list request in the whole run, so a repeated fetch fails too.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const std::string& r) { return r.find("op=gettoplist") != std::string::npos; }),
              1);
}

// The leaderboard's rules against the running server over HTTP on loopback, on each store: the embedded SQLite
// file and a throw-away PostgreSQL cluster.
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace server_test;

namespace {

class ServerRules : public ::testing::TestWithParam<std::string> {
protected:
    // Only the store options are chosen here; no server runs until the test calls StartServer or
    // starts server_ itself, so a test can still add its own options. A failed assertion in SetUp
    // makes googletest skip the test body.
    void SetUp() override
    {
        if (GetParam() == "postgres") {
            std::string why;
            // The cluster must be up before its address can go into the options, and its files
            // live in the test's own directory.
            ASSERT_TRUE(cluster_.Start(dir_.path, why)) << why;
            storeOptions_ = {"--postgres", cluster_.Url(), "--postgres-writers", "2"};
        } else {
            storeOptions_ = {"--data", (dir_.path / "data").string()};
            if (GetParam() == "sqlite_normal_sync")
                storeOptions_.insert(storeOptions_.end(), {"--sync", "normal"});
        }
    }

    // Starts the server on this test's store; the top list is read fresh after every change unless told.
    void StartServer(std::vector<std::string> extra = {})
    {
        // The options are built afresh on each call, so a test can call this again after a stop or
        // a kill and get the same store. Both rate limits are passed as 0 because the tests send
        // dozens of requests from one address and expect 200 for them. A failed assertion here
        // leaves only this helper, not the test that called it.
        std::vector<std::string> options = storeOptions_;
        options.insert(options.end(), {"--threads", "2", "--top-refresh-ms", "0", "--rate-device", "0",
                                       "--rate-address", "0"});
        options.insert(options.end(), extra.begin(), extra.end());
        ASSERT_TRUE(server_.Start(dir_.path, options)) << server_.Errors();
    }

    // The query goes into the address as it stands, so a caller must escape its values. The
    // refusal test depends on this to send broken escapes such as "5%".
    Reply Op(const std::string& query) { return client_.Get(server_.Url("/quarrix/toplist.php?" + query)); }
    Reply Update(const std::string& device, const std::string& money, const std::string& country = "de")
    {
        // Device, money and country are escaped one by one, so a "&" or "=" inside a value cannot
        // start another parameter.
        return Op("op=updateplayer&android=" + client_.Escape(device) + "&newmoney=" + client_.Escape(money) +
                  "&newcountry=" + client_.Escape(country));
    }
    Reply Rename(const std::string& device, const std::string& name)
    {
        return Op("op=changename&android=" + client_.Escape(device) + "&newname=" + client_.Escape(name));
    }
    nlohmann::json Top()
    {
        // The status is checked with EXPECT because googletest's ASSERT macros return without a
        // value and so cannot be used in a function that returns JSON.
        Reply reply = Op("op=gettoplist");
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return reply.Json();
    }
    // The devices' names in top-list order (each test names its devices after themselves).
    std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        // The reply is kept in a variable for the loop: a range-for directly over
        // Top()["leaderPlayers"] would walk a reference into a temporary that is already
        // destroyed.
        nlohmann::json top = Top();
        for (const auto& row : top["leaderPlayers"])
            names.push_back(row["name"]);
        return names;
    }

    // Members are destroyed in reverse order, so the client and the server go first, then the
    // cluster, and the directory that holds their data goes last. Keep dir_ on top.
    TempDir dir_;
    PostgresCluster cluster_;
    std::vector<std::string> storeOptions_;
    ServerProcess server_;
    Client client_;
};

TEST_P(ServerRules, RanksByMoneyTiesByWhoReachedItFirst)
{
    StartServer();
    for (const char* device : {"a", "b", "c", "d"})
        ASSERT_EQ(Rename(device, device).status, 200);
    ASSERT_EQ(Update("a", "100").status, 200);
    ASSERT_EQ(Update("b", "200").status, 200);
    ASSERT_EQ(Update("c", "100").status, 200);
    ASSERT_EQ(Update("d", "200", "fr").status, 200);
    // b and d share 200 and b reported it first; a and c share 100 and a was first. Hence b, d, a,
    // c.
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "d", "a", "c"}));

    // A lower report keeps the best money and the place; the country is the latest one.
    ASSERT_EQ(Update("b", "50", "US").status, 200);
    // c reaches 200 after b and d did: behind them.
    ASSERT_EQ(Update("c", "200").status, 200);
    // The same money again is no new reaching of it.
    ASSERT_EQ(Update("d", "200").status, 200);
    nlohmann::json top = Top();
    EXPECT_EQ(top["count"], 4);
    // Three players now hold 200, in the order b, d, c. Had d's repeated 200 counted as a new
    // arrival, the order would be b, c, d, a.
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "d", "c", "a"}));
    // Rank and money travel as strings. The money is still 200 after the report of 50, while the
    // country sent as "US" was taken over and comes back in lower case.
    EXPECT_EQ(top["leaderPlayers"][0], (nlohmann::json{{"rank", "1"}, {"name", "b"}, {"country", "us"},
                                                       {"money", "200"}}));
    EXPECT_EQ(top["leaderPlayers"][3]["rank"], "4");

    ASSERT_EQ(Update("a", "1.5E30").status, 200);
    top = Top();
    EXPECT_EQ(top["leaderPlayers"][0]["name"], "a");
    // Compared as a number, so the test does not fix how the server writes a large amount.
    EXPECT_EQ(std::stod(top["leaderPlayers"][0]["money"].get<std::string>()), 1.5e30);
    // A player who never renamed shows the game's default name.
    ASSERT_EQ(Update("e", "7").status, 200);
    // Five players are stored by now and e's 7 is the least money, which puts it at index 4.
    EXPECT_EQ(Top()["leaderPlayers"][4]["name"], "Player");
}

TEST_P(ServerRules, TopListHoldsTheBestHundredByDefault)
{
    StartServer({"--batch", "50"});
    // Many reports at once from several connections: each is answered only once its row is committed.
    std::vector<std::thread> threads;
    // Four threads add to this counter, so it has to be atomic. The total is checked only after
    // they have all joined.
    std::atomic<int> ok{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // One client per thread gives each its own connection, and none is shared between
            // threads.
            Client client;
            // Thread t takes t, t + 4, t + 8 and so on: 30 devices each, 120 in all, with no
            // device reported twice.
            for (int i = t; i < 120; i += 4) {
                Reply r = client.Get(server_.Url("/quarrix/toplist.php?op=updateplayer&android=dev" +
                                                 std::to_string(i) + "&newmoney=" + std::to_string(i) +
                                                 "&newcountry=zz"));
                ok += r.status == 200;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(ok, 120);
    nlohmann::json top = Top();
    // The count is that of the rows listed, not of the 120 stored. Money runs from 119 down, so
    // index 99 holds 119 - 99 = 20 and the players with 0 to 19 are left out.
    EXPECT_EQ(top["count"], 100);
    ASSERT_EQ(top["leaderPlayers"].size(), 100u);
    EXPECT_EQ(top["leaderPlayers"][0]["money"], "119");
    EXPECT_EQ(top["leaderPlayers"][99]["money"], "20");
}

TEST_P(ServerRules, BadAndHostileReportsAreRefusedAndStoreNothing)
{
    StartServer();
    // One good row goes in first. At the end the list must hold exactly this row, so a refused
    // report that had stored a player with money would show up in the count.
    ASSERT_EQ(Rename("keep", "keep").status, 200);
    ASSERT_EQ(Update("keep", "5").status, 200);
    const std::string tenKb(10 * 1024, '7');
    struct Case {
        std::string query;
        long status;
    };
    // Each query is sent raw and differs from a valid one in what it lacks or spoils, so a new
    // rule of the server can be covered by one more line with its expected status.
    const Case cases[] = {
        {"", 400},
        {"op=nosuchop", 400},
        {"op=updateplayer", 400},
        {"op=updateplayer&newmoney=5&newcountry=de", 400},                 // no device
        {"op=updateplayer&android=x1&newcountry=de", 400},                 // no money
        {"op=updateplayer&android=x1&newmoney=5", 400},                    // no country
        {"op=updateplayer&android=x1&newmoney=NaN&newcountry=de", 400},
        {"op=updateplayer&android=x1&newmoney=nan&newcountry=de", 400},
        {"op=updateplayer&android=x1&newmoney=1e999&newcountry=de", 400},
        {"op=updateplayer&android=x1&newmoney=inf&newcountry=de", 400},
        {"op=updateplayer&android=x1&newmoney=-5&newcountry=de", 400},
        {"op=updateplayer&android=x1&newmoney=0x10&newcountry=de", 400},
        {"op=updateplayer&android=x1&newmoney=5&newcountry=deu", 400},
        {"op=updateplayer&android=x1&newmoney=5&newcountry=%27%3B", 400},
        {"op=updateplayer&android=x1%27%3B%20DROP%20TABLE%20players%3B--&newmoney=5&newcountry=de", 400},
        {"op=updateplayer&android=" + std::string(65, 'x') + "&newmoney=5&newcountry=de", 400},
        {"op=updateplayer&android=x1&newmoney=" + tenKb + "&newcountry=de", 413},   // beyond the header limit
        {"op=updateplayer&android=x1&newmoney=5%&newcountry=de", 400},             // a cut escape
        {"op=changename&android=x1", 400},
        {"op=changename&android=x1&newname=%FF%FE", 400},                           // invalid UTF-8
        {"op=changename&android=x1&newname=%C0%AF", 400},                           // overlong
        {"op=changename&android=x1&newname=%E2%80%8B%20", 400},                     // nothing visible
        {"op=changename&newname=Bob", 400},
    };
    for (const Case& c : cases) {
        Reply reply = Op(c.query);
        EXPECT_EQ(reply.status, c.status) << c.query.substr(0, 120) << " -> " << reply.body;
        // Only the 400 replies must carry the JSON error object. The oversized request is answered
        // with 413, and nothing is expected of its body.
        if (reply.status == 400) {
            nlohmann::json json = reply.Json();
            EXPECT_EQ(json["ok"], false) << reply.body;
            EXPECT_TRUE(json["error"].is_string()) << reply.body;
        }
    }
    nlohmann::json top = Top();
    EXPECT_EQ(top["count"], 1) << top.dump();
    EXPECT_EQ(top["leaderPlayers"][0]["name"], "keep");
    // An exit code of 0 shows that the server was still running after all these requests and could
    // shut down in order.
    EXPECT_EQ(server_.Stop(), 0) << server_.Errors();
}

TEST_P(ServerRules, NamesAreCleanedStoredAsTextAndAnsweredEscaped)
{
    StartServer();
    const std::map<std::string, std::string> names = {
        {"sql", "Robert'); DROP TABLE players;--"},
        {"quote", "\"},{\"rank\":\"0"},
        {"ctrl", "  Ann\x01\x1b[31m  \xE2\x80\xAE Lee\t"},
        {"long", std::string(10 * 1024 - 100, 'z')},
        {"amp", "Tom & Jerry = 100%"},
        {"arabic", "محمد"},
    };
    for (const auto& [device, name] : names) {
        Reply reply = Rename(device, name);
        // The long name has 10140 characters and is refused for its size before it can be cut, so
        // this rename must fail while the others succeed.
        EXPECT_EQ(reply.status, device == "long" ? 413 : 200) << device << ": " << reply.body;
        // Each device reports money, the one with the refused name too, which is why six rows are
        // expected below.
        ASSERT_EQ(Update(device, "1").status, 200);
    }
    // The long name again within the header limit: cut to 24 characters.
    ASSERT_EQ(Rename("long", std::string(4000, 'z')).status, 200);
    std::map<std::string, std::string> shown;
    nlohmann::json top = Top();
    for (const auto& row : top["leaderPlayers"])
        shown[row["name"]] = row["country"];
    // The SQL text is cut after 24 characters, at "pla". In the control-character name the bytes
    // 01 and 1B, the direction mark and the tab go, runs of spaces become one and the ends are
    // trimmed, while "[31m" stays as ordinary text.
    for (const char* expected : {"Robert'); DROP TABLE pla", "\"},{\"rank\":\"0", "Ann[31m Lee",
                                 "zzzzzzzzzzzzzzzzzzzzzzzz", "Tom & Jerry = 100%", "محمد"})
        EXPECT_TRUE(shown.count(expected)) << "missing \"" << expected << "\" in " << top.dump();
    EXPECT_EQ(top["count"], 6) << "the SQL text changed nothing: " << top.dump();

    // An invalid name leaves the one before.
    ASSERT_EQ(Rename("arabic", "\xFF").status, 400);
    // The reply carries the cleaned name, so the caller learns what was really stored.
    EXPECT_EQ(Rename("arabic", "  New  Name ").Json()["name"], "New Name");
    bool found = false;
    top = Top();
    for (const auto& row : top["leaderPlayers"])
        found |= row["name"] == "New Name";
    EXPECT_TRUE(found);
}

TEST_P(ServerRules, RestartAndKillKeepEveryAnsweredRow)
{
    StartServer();
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(Update("p" + std::to_string(i), std::to_string(i * 10)).status, 200);
    ASSERT_EQ(Rename("p3", "Three").status, 200);
    // The whole reply is kept as text, so the comparison after the restart covers order, ranks,
    // names, countries and money at once.
    std::string before = Top().dump();
    EXPECT_EQ(server_.Stop(), 0) << server_.Errors();
    EXPECT_NE(server_.Errors().find("the store is closed"), std::string::npos) << server_.Errors();

    StartServer();
    EXPECT_EQ(Top().dump(), before) << "a graceful stop and a start keep every row";
    // Updates answered ok survive a kill -9 right after their answers.
    for (int i = 30; i < 60; ++i)
        ASSERT_EQ(Update("p" + std::to_string(i), std::to_string(i * 10)).status, 200);
    server_.Kill();
    StartServer();
    nlohmann::json top = Top();
    // 30 players from before the stop and 30 from before the kill. Money is ten times the number,
    // so it runs from 590 for p59 down to 0 for p0.
    EXPECT_EQ(top["count"], 60);
    EXPECT_EQ(top["leaderPlayers"][0]["money"], "590");
    EXPECT_EQ(top["leaderPlayers"].back()["money"], "0");
}

TEST_P(ServerRules, RateLimitsPerDeviceAndPerAddress)
{
    // This test starts the server itself, because StartServer passes 0 for both limits. The number
    // after the colon is the burst.
    std::vector<std::string> options = storeOptions_;
    options.insert(options.end(), {"--threads", "1", "--rate-device", "0.5:3", "--rate-address", "0.5:8"});
    ASSERT_TRUE(server_.Start(dir_.path, options)) << server_.Errors();
    std::vector<long> statuses;
    for (int i = 0; i < 5; ++i)
        statuses.push_back(Update("busy", "1").status);
    EXPECT_EQ(statuses, (std::vector<long>{200, 200, 200, 429, 429})) << "a burst of 3 per device";
    // Other devices of the same address until the address's burst of 8 is spent (5 taken above).
    statuses.clear();
    for (int i = 0; i < 4; ++i)
        statuses.push_back(Update("other" + std::to_string(i), "1").status);
    // The five requests of "busy" count against the address as well, the refused ones included.
    // That leaves 8 - 5 = 3, so the fourth device gets 429 although it never sent anything before.
    EXPECT_EQ(statuses, (std::vector<long>{200, 200, 200, 429}));
    // The top list names no device, yet it is refused too, because it draws on the same address
    // limit.
    Reply limited = Op("op=gettoplist");
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.Json()["ok"], false);
    EXPECT_EQ(client_.Get(server_.Url("/health")).status, 200) << "the health check is never limited";
}

TEST_P(ServerRules, KillUnderLoadLosesNoAnsweredUpdate)
{
    StartServer();
    std::atomic<bool> go{true};
    // The outer vector has its full size before the threads start, and each thread appends only to
    // its own list, so no lock is needed. The lists are read after the joins.
    std::vector<std::vector<std::string>> answered(4);
    std::vector<std::thread> clients;
    for (int t = 0; t < 4; ++t)
        clients.emplace_back([&, t] {
            Client client;
            for (int i = 0; go; ++i) {
                // Each request uses a new device, so the number of answered requests equals the
                // number of players that must be found afterwards.
                std::string device = "k" + std::to_string(t) + "-" + std::to_string(i);
                Reply r = client.Get(server_.Url("/quarrix/toplist.php?op=updateplayer&android=" + device +
                                                 "&newmoney=" + std::to_string(i + 1) + "&newcountry=zz"));
                // Status 0 means that no HTTP answer arrived, which is how a client notices the
                // kill. Such a request is not counted as answered.
                if (r.status == 0)
                    break;
                if (r.status == 200)
                    answered[t].push_back(device);
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The kill comes before the flag is cleared, so the clients are still sending when the server
    // dies.
    server_.Kill();
    go = false;
    for (auto& c : clients)
        c.join();
    std::size_t total = 0;
    for (const auto& list : answered)
        total += list.size();
    // Without at least one answered update the comparison at the end would hold for an empty store
    // and prove nothing.
    ASSERT_GT(total, 0u);
    // The store opens again without help and holds at least every answered device (a request whose answer the
    // kill cut off may be in too).
    StartServer();
    EXPECT_EQ(Top()["leaderPlayers"][0]["money"].is_string(), true);
    EXPECT_EQ(server_.Stop(), 0);
    // The top list stops at 100 rows, so the full number of players comes from the server's report
    // mode, run on the same store options after the server has stopped.
    std::vector<std::string> report = {CRYPTA_SERVER_EXE, "--report"};
    report.insert(report.end(), storeOptions_.begin(), storeOptions_.end());
    std::string out = (dir_.path / "report").string();
    ASSERT_EQ(server_test::Run(report, out), 0) << ReadFile(out);
    std::string text = ReadFile(out);
    EXPECT_GE(std::atoll(text.c_str() + text.find("players: ") + 9), static_cast<long long>(total)) << text;
}

// The parameter is both the value SetUp compares and the suffix of the test's name. Googletest
// allows only letters, digits and underscores there, so a new store needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Stores, ServerRules, ::testing::Values("sqlite", "sqlite_normal_sync", "postgres"),
                         [](const auto& info) { return info.param; });

} // namespace

// The server as a service: its options, HTTPS with a test authority, the health check, remote configuration, the
// analytics ingest and its report, request limits and the graceful stop; and two servers sharing one PostgreSQL.
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

using namespace server_test;

namespace {

// The vector is taken by value and returned, so a caller can pass the same options to several
// servers, as the PostgreSQL test does. These options come after the test's own.
std::vector<std::string> Quiet(std::vector<std::string> options)
{
    options.insert(options.end(), {"--threads", "2", "--rate-device", "0", "--rate-address", "0"});
    return options;
}

TEST(ServerProcess, HelpAndBadOptionsSayWhatToMend)
{
    TempDir dir;
    std::string out = (dir.path / "out").string();
    // Run is qualified because testing::Test has a private member of that name, which an
    // unqualified call inside a test body would find first.
    EXPECT_EQ(server_test::Run({CRYPTA_SERVER_EXE, "--help"}, out), 0);
    std::string help = ReadFile(out);
    for (const char* option : {"--bind", "--port", "--threads", "--data", "--postgres", "--cert", "--key",
                               "--remote-config", "--rate-device", "--queue", "--timeout", "--report"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Five ways to be wrong: a port above 65535, an unknown option, an option without its value, a
    // word where a number belongs, and a stray argument. The first element spells out its type so
    // that the list's type can be deduced; the other braces then convert to it.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--port", "70000"}, {"--nosuch"}, {"--threads"},
                                         {"--rate-device", "fast"}, {"stray"}}) {
        std::string err = (dir.path / "err").string();
        // Spawn opens its output files for appending, so without this the message of an earlier
        // case could satisfy the check for a later one.
        std::filesystem::remove(err);
        // The program goes in front, which moves the option under test to bad[1], the one the
        // failure message prints.
        bad.insert(bad.begin(), CRYPTA_SERVER_EXE);
        EXPECT_EQ(server_test::Run(bad, err), 2) << bad[1];
        EXPECT_NE(ReadFile(err).find("--"), std::string::npos) << ReadFile(err);
    }
}

TEST(ServerProcess, OptionsComeFromAConfigFileToo)
{
    TempDir dir;
    std::filesystem::path config = dir.path / "server.conf";
    // The stream is a temporary that closes at the end of the statement, so the settings are on
    // disk before the server starts. The file names options without their leading dashes.
    std::ofstream(config) << "# the studio's settings\n"
                          << "data " << (dir.path / "from-file").string() << "\n"
                          << "threads 1   # one is enough here\n"
                          << "top-rows 1\n";
    ServerProcess server;
    // Quiet is left out here: it would put --threads on the command line beside the file's own
    // threads setting.
    ASSERT_TRUE(server.Start(dir.path, {"--config", config.string(), "--rate-device", "0"})) << server.Errors();
    Client client;
    // Two players are stored, so the count of 1 below has to come from the file's top-rows and not
    // from a lack of players.
    for (const char* device : {"a", "b"})
        ASSERT_EQ(client.Get(server.Url(std::string("/quarrix/toplist.php?op=updateplayer&android=") + device +
                                        "&newmoney=1&newcountry=zz")).status, 200);
    EXPECT_EQ(client.Get(server.Url("/quarrix/toplist.php?op=gettoplist")).Json()["count"], 1) << "top-rows 1";
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "from-file" / "leaderboard.db"));

    std::ofstream(config, std::ios::trunc) << "threads many\n";
    std::string err = (dir.path / "err").string();
    // Run waits without a time limit, so this counts on the server refusing the file and exiting.
    // The complaint uses the command line's spelling, --threads, although the file says threads.
    EXPECT_EQ(server_test::Run({CRYPTA_SERVER_EXE, "--config", config.string()}, err), 2);
    EXPECT_NE(ReadFile(err).find("--threads"), std::string::npos) << ReadFile(err);
}

TEST(ServerProcess, PlainHttpOnlyOnLoopbackAndOneServerPerDataFolder)
{
    // Declared before the servers, so it is destroyed after them: their destructors kill the
    // processes first and only then is the folder removed.
    TempDir dir;
    ServerProcess open;
    EXPECT_FALSE(open.Start(dir.path, Quiet({"--bind", "0.0.0.0", "--data", (dir.path / "d").string()})));
    // Start records an exit status only when the process ended by itself. Had it merely run out of
    // its 10 s, this would still be -1.
    EXPECT_EQ(open.exitStatus, 1);
    EXPECT_NE(open.Errors().find("--cert"), std::string::npos) << open.Errors();

    ServerProcess first, second;
    ASSERT_TRUE(first.Start(dir.path, Quiet({"--data", (dir.path / "d").string()}))) << first.Errors();
    // The first server must still be running at this point, as its hold on the folder is what is
    // tested. Sharing dir.path for the logs is no clash, because Start numbers its files across
    // all instances.
    EXPECT_FALSE(second.Start(dir.path, Quiet({"--data", (dir.path / "d").string()})));
    EXPECT_NE(second.Errors().find("another server uses the data folder"), std::string::npos) << second.Errors();
}

TEST(ServerProcess, HealthLimitsAndOneLogLinePerRequest)
{
    TempDir dir;
    ServerProcess server;
    ASSERT_TRUE(server.Start(dir.path, Quiet({"--data", (dir.path / "d").string(), "--body-limit", "1000"})))
        << server.Errors();
    Client client;
    Reply health = client.Get(server.Url("/health"));
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.Json()["store"], "sqlite");
    EXPECT_EQ(client.Get(server.Url("/nothing-here")).status, 404);
    EXPECT_EQ(client.Post(server.Url("/quarrix/toplist.php?op=gettoplist"), "{}").status, 405);
    EXPECT_EQ(client.Get(server.Url("/v1/events")).status, 405);
    // The 2000 bytes are not valid JSON either; 413 instead of 400 shows that the size is judged
    // before the content.
    EXPECT_EQ(client.Post(server.Url("/v1/events"), std::string(2000, '{')).status, 413);
    EXPECT_EQ(client.Get(server.Url("/health?" + std::string(9000, 'x'))).status, 413) << "the header limit";
    EXPECT_EQ(client.Get(server.Url("/quarrix/toplist.php?op=gettoplist")).status, 200) << "the server lives on";
    // Stopping first means the process has ended before its log is read, so no line is still to be
    // written.
    EXPECT_EQ(server.Stop(), 0);
    std::string log = server.Log();
    // The spaces at both ends pin down whole fields: method, path without query, the name of the
    // route and the status.
    EXPECT_NE(log.find(" GET /health health 200 "), std::string::npos) << log;
    EXPECT_NE(log.find(" GET /nothing-here not-found 404 "), std::string::npos) << log;
    EXPECT_NE(log.find(" GET /quarrix/toplist.php gettoplist 200 "), std::string::npos) << log;
    // The 9000 x's sent to /health above would show up here if a request's query reached the log.
    EXPECT_EQ(log.find("xxxxxxxx"), std::string::npos) << "queries are not logged";
}

TEST(ServerProcess, RemoteConfigIsServedAndFollowsItsFile)
{
    TempDir dir;
    std::filesystem::path file = dir.path / "remote.json";
    // Two values are numbers and one is a string; the server hands all of them out as strings, so
    // 2 becomes "2".
    std::ofstream(file) << R"({"hidden_items": 2, "drop_gift_interval": "every_3_min", "notification_amount": 1})";
    ServerProcess server;
    ASSERT_TRUE(server.Start(dir.path, Quiet({"--data", (dir.path / "d").string(), "--remote-config", file.string()})))
        << server.Errors();
    Client client;
    nlohmann::json config = client.Get(server.Url("/v1/config")).Json();
    EXPECT_EQ(config["values"], (nlohmann::json{{"hidden_items", "2"}, {"drop_gift_interval", "every_3_min"},
                                                {"notification_amount", "1"}}));

    // A broken file is refused and the values before stay; a good one is taken within a second or two.
    std::ofstream(file, std::ios::trunc) << R"({"hidden_items": )";
    // The broken file has to stay long enough for the server to look at it. Replaced too early, it
    // might go unnoticed, and the refusal checked at the end would be missing from the errors.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(client.Get(server.Url("/v1/config")).Json()["values"]["hidden_items"], "2");
    std::ofstream(file, std::ios::trunc) << R"({"hidden_items": 0, "energy_calculation_reset": 1})";
    nlohmann::json values;
    // Polls for up to 4 s (40 times 100 ms). The old set has three values and the new one two, so
    // the size tells them apart; a null that was never filled has size 0 and keeps the loop going.
    for (int i = 0; i < 40 && values.size() != 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        values = client.Get(server.Url("/v1/config")).Json()["values"];
    }
    EXPECT_EQ(values, (nlohmann::json{{"hidden_items", "0"}, {"energy_calculation_reset", "1"}}));
    EXPECT_NE(server.Errors().find("is refused"), std::string::npos) << server.Errors();
}

TEST(ServerProcess, AnalyticsBatchesAreStoredAndReported)
{
    TempDir dir;
    std::string data = (dir.path / "d").string();
    ServerProcess server;
    ASSERT_TRUE(server.Start(dir.path, Quiet({"--data", data}))) << server.Errors();
    Client client;
    // Builds a valid batch of count equal events for one device; the counts used here add up to
    // the total expected in the report.
    auto heartbeat = [](const std::string& device, int count) {
        nlohmann::json events = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            events.push_back({{"name", "user_active"}, {"time", "2026-12-30T08:00:00Z"}, {"params", {{"sec", 10}}}});
        return nlohmann::json{{"device", device}, {"events", events}}.dump();
    };
    Reply ok = client.Post(server.Url("/v1/events"), heartbeat("dev-a", 3));
    EXPECT_EQ(ok.status, 200) << ok.body;
    EXPECT_EQ(ok.Json()["accepted"], 3);
    EXPECT_EQ(client.Post(server.Url("/v1/events"), heartbeat("dev-b", 1)).status, 200);
    // A client that waits for the go-ahead before its body gets it at once (not after its own 1 s wait).
    auto start = std::chrono::steady_clock::now();
    // The header is set by hand so that the wait does not depend on libcurl's own rule for when a
    // body is large enough to ask first.
    EXPECT_EQ(client.Post(server.Url("/v1/events"), heartbeat("dev-b", 50), {"Expect: 100-continue"}).status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    // Each body fails for its own reason: no JSON, no device, no events, a name with capitals and
    // a space, a time that is no timestamp, a parameter that is a string, and one that is a
    // fraction.
    const char* bad[] = {
        "not json",
        R"({"events":[{"name":"user_active","time":"2026-12-30T08:00:00Z"}]})",
        R"({"device":"d","events":[]})",
        R"({"device":"d","events":[{"name":"User Active","time":"2026-12-30T08:00:00Z"}]})",
        R"({"device":"d","events":[{"name":"user_active","time":"yesterday"}]})",
        R"({"device":"d","events":[{"name":"user_active","time":"2026-12-30T08:00:00Z","params":{"sec":"10"}}]})",
        R"({"device":"d","events":[{"name":"user_active","time":"2026-12-30T08:00:00Z","params":{"sec":1.5}}]})",
    };
    for (const char* body : bad)
        EXPECT_EQ(client.Post(server.Url("/v1/events"), body).status, 400) << body;
    EXPECT_EQ(client.Post(server.Url("/v1/events"), heartbeat("dev-c", 101)).status, 400) << "batches of up to 100";
    EXPECT_EQ(server.Stop(), 0);

    std::string out = (dir.path / "report").string();
    ASSERT_EQ(server_test::Run({CRYPTA_SERVER_EXE, "--data", data, "--report"}, out), 0) << ReadFile(out);
    std::string report = ReadFile(out);
    // Two devices active today, 54 events this hour (by the server's clock).
    EXPECT_NE(report.find("  2\n"), std::string::npos) << report;
    // 3 + 1 + 50 = 54: the refused batches, dev-c's 101 events among them, must have left nothing
    // behind. The events' own time, in 2026, plays no part in the hour.
    EXPECT_NE(report.find(":00  54\n"), std::string::npos) << report;
}

// Four clients write without pause while the server is told to stop; afterwards the players in the
// store are compared with the number of updates that were answered 200.
TEST(ServerProcess, StopLetsRequestsInFlightFinish)
{
    TempDir dir;
    ServerProcess server;
    ASSERT_TRUE(server.Start(dir.path, Quiet({"--data", (dir.path / "d").string()}))) << server.Errors();
    std::atomic<int> answered{0}, refused{0};
    std::atomic<bool> go{true};
    std::vector<std::thread> clients;
    for (int t = 0; t < 4; ++t)
        clients.emplace_back([&, t] {
            // One client per thread, since a libcurl handle must not be used by two threads at
            // once.
            Client client;
            for (int i = 0; go; ++i) {
                // Thread and counter make each device new (s0-0, s0-1, ...), so every 200 stands
                // for one more player and the two totals can be compared.
                Reply r = client.Get(server.Url("/quarrix/toplist.php?op=updateplayer&android=s" + std::to_string(t) +
                                                "-" + std::to_string(i) + "&newmoney=1&newcountry=zz"));
                (r.status == 200 ? answered : refused) += 1;
                // Status 0 means no answer came, which is how a client notices that the server has
                // gone.
                if (r.status == 0)
                    break;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(server.Stop(), 0) << server.Errors();
    // Cleared only after Stop has returned, so the requests keep coming during the whole shutdown.
    go = false;
    for (auto& c : clients)
        c.join();
    EXPECT_GT(answered, 0);
    // Every update answered ok is in the store.
    ServerProcess again;
    // The folder must open again after the graceful stop. This server is then stopped too, before
    // the report reads the same folder.
    ASSERT_TRUE(again.Start(dir.path, Quiet({"--data", (dir.path / "d").string(), "--top-rows", "1000"})));
    std::string out = (dir.path / "report").string();
    again.Stop();
    ASSERT_EQ(server_test::Run({CRYPTA_SERVER_EXE, "--data", (dir.path / "d").string(), "--report"}, out), 0);
    std::string report = ReadFile(out);
    // 9 is the length of "players: ", so the conversion starts at the first digit.
    long long players = std::atoll(report.c_str() + report.find("players: ") + 9);
    // At least, not exactly: an update may be stored although its answer no longer reached the
    // client.
    EXPECT_GE(players, answered.load()) << report;
}

TEST(ServerProcess, AFullWriteQueueAnswers503AndLosesNoAnsweredUpdate)
{
    TempDir dir;
    std::string data = (dir.path / "d").string();
    ServerProcess server;
    // 16 threads with 15 updates each send 240 requests against room for 2, so some have to be
    // turned away.
    ASSERT_TRUE(server.Start(dir.path, Quiet({"--data", data, "--queue", "2", "--batch", "2"}))) << server.Errors();
    std::atomic<int> ok{0}, busy{0}, other{0};
    std::vector<std::thread> clients;
    for (int t = 0; t < 16; ++t)
        clients.emplace_back([&, t] {
            Client client;
            for (int i = 0; i < 15; ++i) {
                Reply r = client.Get(server.Url("/quarrix/toplist.php?op=updateplayer&android=q" + std::to_string(t) +
                                                "-" + std::to_string(i) + "&newmoney=1&newcountry=zz"));
                (r.status == 200 ? ok : r.status == 503 ? busy : other) += 1;
                if (r.status == 503) {
                    EXPECT_EQ(r.Json()["ok"], false) << r.body;
                }
            }
        });
    for (auto& c : clients)
        c.join();
    // Counts whatever is neither 200 nor 503, a dropped connection (status 0) included: overload
    // has to be answered, not cut off.
    EXPECT_EQ(other, 0);
    EXPECT_GT(busy, 0) << "16 writers at once against a queue of 2";
    EXPECT_EQ(server.Stop(), 0);
    std::string out = (dir.path / "report").string();
    ASSERT_EQ(server_test::Run({CRYPTA_SERVER_EXE, "--data", data, "--report"}, out), 0);
    std::string report = ReadFile(out);
    // Equality can be asked here because the clients are joined before Stop, so no answer is lost
    // on the way. An update refused with 503 but stored all the same would make the left side
    // larger.
    EXPECT_EQ(std::atoll(report.c_str() + report.find("players: ") + 9), ok.load()) << "exactly the answered ones";
}

TEST(ServerProcess, ASlowClientIsCutOffAtTheTimeout)
{
    TempDir dir;
    ServerProcess server;
    ASSERT_TRUE(server.Start(dir.path, Quiet({"--data", (dir.path / "d").string(), "--timeout", "1"})))
        << server.Errors();
    // A bare socket, because libcurl would send a complete request.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const char partial[] = "GET /health HTTP/1.1\r\nHost: x\r\n";   // the headers never end
    // One less than the array's size leaves out the terminating null.
    ASSERT_GT(write(fd, partial, sizeof partial - 1), 0);
    // Keeps the read from blocking for good if the server never closes; it then fails after 5 s,
    // which the time check below tells apart from a close after about 1 s.
    timeval wait{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    auto start = std::chrono::steady_clock::now();
    char buffer[256];
    ssize_t got = read(fd, buffer, sizeof buffer);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(fd);
    // 0 is an orderly close and -1 a reset or the test's own time limit, so the duration has to be
    // checked as well.
    EXPECT_LE(got, 0) << "no answer, the connection is closed";
    EXPECT_LT(seconds, 4.0) << "closed by the 1 s timeout, not by the test's own 5 s";
    Client client;
    EXPECT_EQ(client.Get(server.Url("/health")).status, 200);
}

TEST(ServerTls, ServesHttpsWithItsCertificate)
{
    TempDir dir;
    TestCa ca;
    if (!ca.Make(dir.path))
        GTEST_SKIP() << "could not make a test certificate authority with openssl";
    ServerProcess server;
    ASSERT_TRUE(server.Start(dir.path, Quiet({"--data", (dir.path / "d").string(), "--bind", "127.0.0.1", "--cert",
                                              ca.certFile, "--key", ca.keyFile})))
        << server.Errors();
    // Start reads this flag from the address the server announces, and Url builds https addresses
    // from it; without it the requests below would go out as plain HTTP.
    ASSERT_TRUE(server.tls);
    Client trusting(ca.caFile);
    Reply ok = trusting.Get(server.Url("/quarrix/toplist.php?op=updateplayer&android=t1&newmoney=5&newcountry=de"));
    EXPECT_EQ(ok.status, 200) << ok.error;
    Reply top = trusting.Get(server.Url("/quarrix/toplist.php?op=gettoplist"));
    EXPECT_EQ(top.Json()["count"], 1) << top.body << top.error;
    // A CA file without any certificate. An empty string would not do: Send would then leave
    // libcurl's default authorities in place.
    Client untrusting("/dev/null");
    EXPECT_EQ(untrusting.Get(server.Url("/health")).status, 0) << "the certificate is checked";

    ServerProcess wrongKey;
    // The authority's certificate file is passed where the key belongs. The data folder is a new
    // one, as "d" is still held by the running server and could cause a different refusal.
    EXPECT_FALSE(wrongKey.Start(dir.path, Quiet({"--data", (dir.path / "e").string(), "--cert", ca.certFile,
                                                 "--key", ca.caFile})));
    EXPECT_NE(wrongKey.Errors().find("private key"), std::string::npos) << wrongKey.Errors();
}

TEST(PostgresCluster, TwoServersGiveOneLeaderboardUnderConcurrentUpdates)
{
    TempDir dir;
    // Its place between the folder and the servers sets the order of clean-up: the servers are
    // killed, then the cluster is stopped, then the folder goes.
    PostgresCluster cluster;
    std::string why;
    ASSERT_TRUE(cluster.Start(dir.path, why)) << why;
    ServerProcess a, b;
    std::vector<std::string> options = {"--postgres", cluster.Url(), "--top-refresh-ms", "0"};
    ASSERT_TRUE(a.Start(dir.path, Quiet(options))) << a.Errors();
    ASSERT_TRUE(b.Start(dir.path, Quiet(options))) << b.Errors();
    // Each device reports rising money alternately through both servers, from several threads at once.
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            // One client for each server, so that both keep-alive connections survive the
            // switching back and forth.
            Client toA, toB;
            for (int step = 1; step <= 25; ++step) {
                // Odd steps go to a and even ones to b. A thread waits for each answer before its
                // next step, so one device's money arrives in rising order, while the six devices
                // overlap.
                ServerProcess& server = step % 2 ? a : b;
                Client& client = step % 2 ? toA : toB;
                Reply r = client.Get(server.Url("/quarrix/toplist.php?op=updateplayer&android=dev" +
                                                std::to_string(t) + "&newmoney=" + std::to_string(step * 100 + t) +
                                                "&newcountry=zz"));
                failures += r.status != 200;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    Client client;
    std::string fromA = client.Get(a.Url("/quarrix/toplist.php?op=gettoplist")).body;
    std::string fromB = client.Get(b.Url("/quarrix/toplist.php?op=gettoplist")).body;
    // The raw bodies are compared, so the order of the rows and their formatting must agree too,
    // not just the amounts.
    EXPECT_EQ(fromA, fromB);
    nlohmann::json top = nlohmann::json::parse(fromA);
    ASSERT_EQ(top["count"], 6);
    // The last step gives 25 * 100 + t, so device 5 leads with 2505 and device 0 comes last with
    // 2500. Row i therefore holds device 5 - i, with its money as a string.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(top["leaderPlayers"][i]["money"], std::to_string(2500 + 5 - i)) << "each device's best money";
}

} // namespace

/*
 * Checks how HTTP requests are refused, sent, answered and cancelled, first on the scripted fake
 * client and then on the curl client against servers the tests start themselves. A request is
 * queued with Get and its callback runs in a later Poll, so the tests start requests, poll, and
 * then look at what the callbacks stored. A threaded loopback server counts connections and
 * requests, which lets a test prove what did or did not reach the wire. The HTTPS test runs a
 * Python child process with a certificate made for the occasion.
 */
#include "engine/CurlHttpClient.h"
#include "tests/common/FakeHttpClient.h"
#include "tests/common/TestCertificateAuthority.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace crypta;

// POSIX leaves it to the program to declare this variable; it is handed to posix_spawn so that the
// Python server inherits the environment.
extern char** environ;

using namespace std::chrono_literals;

namespace {
// ---------------------------------------------------------------------------------------------------------------
// The fake client

struct Recorder {
    std::vector<HttpResponse> responses;
    // The callback keeps a pointer to this recorder, so the recorder must stay in place for as
    // long as a Poll may still deliver to it.
    HttpCallback Callback()
    {
        return [this](const HttpResponse& response) { responses.push_back(response); };
    }
};

TEST(FakeHttpClientTest, AnswersArriveOnTheNextPollWithTheirRequest)
{
    FakeHttpClient client;
    Recorder recorder;
    RequestId ok = client.Get("https://example.test/a", recorder.Callback());
    RequestId missing = client.Get(HttpRequest{"https://example.test/b", {"X-Key: 1"}}, recorder.Callback());
    RequestId broken = client.Get("https://example.test/c", recorder.Callback());
    ASSERT_EQ(client.PendingCount(), 3u);
    ASSERT_EQ(client.Requests().size(), 3u);
    EXPECT_EQ(client.Requests()[1].request.headers, std::vector<std::string>{"X-Key: 1"});
    EXPECT_EQ(client.PendingUrls(), (std::vector<std::string>{"https://example.test/a", "https://example.test/b",
                                                              "https://example.test/c"}));

    EXPECT_TRUE(client.Respond(ok, 200, "body"));
    EXPECT_TRUE(client.Respond("https://example.test/b", 404, "gone"));
    EXPECT_TRUE(client.Fail(broken, "connection refused"));
    EXPECT_TRUE(recorder.responses.empty()) << "answers wait for Poll";
    // An answered request counts as pending until Poll has delivered it, yet it can no longer be
    // answered again, as the next check shows.
    EXPECT_EQ(client.PendingCount(), 3u);
    EXPECT_FALSE(client.Respond(ok, 200, "twice")) << "a request is answered once";

    client.Poll();
    ASSERT_EQ(recorder.responses.size(), 3u);
    const HttpResponse& a = recorder.responses[0];
    EXPECT_EQ(a.id, ok);
    EXPECT_EQ(a.url, "https://example.test/a");
    EXPECT_EQ(a.body, "body");
    EXPECT_TRUE(a.Ok());
    EXPECT_FALSE(a.NetworkError());
    EXPECT_FALSE(a.HttpError());
    const HttpResponse& b = recorder.responses[1];
    EXPECT_EQ(b.id, missing);
    EXPECT_TRUE(b.HttpError());
    EXPECT_FALSE(b.NetworkError());
    EXPECT_FALSE(b.Ok());
    const HttpResponse& c = recorder.responses[2];
    EXPECT_TRUE(c.NetworkError());
    // Status 0 stands for no HTTP reply at all. The 404 above did get a reply, so it is an HTTP
    // error and not a network error.
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.error, "connection refused");
    EXPECT_FALSE(c.Ok());
    EXPECT_EQ(client.PendingCount(), 0u);
    // The fake keeps its record of the requests after delivery, so a test can still inspect them.
    for(const FakeHttpClient::Request& request : client.Requests())
        EXPECT_EQ(request.state, FakeHttpClient::RequestState::Answered);
}

TEST(FakeHttpClientTest, RespondingByAddressTakesTheOldestPending)
{
    FakeHttpClient client;
    Recorder recorder;
    RequestId first = client.Get("https://example.test/same", recorder.Callback());
    RequestId second = client.Get("https://example.test/same", recorder.Callback());
    EXPECT_TRUE(client.Respond("https://example.test/same", 200, "1"));
    // The first request is already answered, though not yet delivered, so the same address now
    // selects the second; a third answer finds nobody waiting.
    EXPECT_TRUE(client.Respond("https://example.test/same", 200, "2"));
    EXPECT_FALSE(client.Respond("https://example.test/same", 200, "3"));
    EXPECT_FALSE(client.Fail("https://example.test/other", "x"));
    client.Poll();
    ASSERT_EQ(recorder.responses.size(), 2u);
    EXPECT_EQ(recorder.responses[0].id, first);
    EXPECT_EQ(recorder.responses[0].body, "1");
    EXPECT_EQ(recorder.responses[1].id, second);
}

TEST(FakeHttpClientTest, CancelSilencesARequestEvenWhenItsAnswerIsQueued)
{
    FakeHttpClient client;
    Recorder recorder;
    RequestId beforeAnswer = client.Get("https://example.test/1", recorder.Callback());
    RequestId afterAnswer = client.Get("https://example.test/2", recorder.Callback());
    client.Cancel(beforeAnswer);
    EXPECT_FALSE(client.Respond(beforeAnswer, 200, "late"));
    EXPECT_TRUE(client.Respond(afterAnswer, 200, "queued"));
    // This answer is already queued, so cancelling has to silence the delivery as well as the
    // request.
    client.Cancel(afterAnswer);
    client.Cancel(12345); // unknown ids are ignored
    client.Poll();
    EXPECT_TRUE(recorder.responses.empty());
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(client.Find(beforeAnswer)->state, FakeHttpClient::RequestState::Cancelled);
    EXPECT_EQ(client.Find(afterAnswer)->state, FakeHttpClient::RequestState::Cancelled);
}

TEST(FakeHttpClientTest, CallbacksMayCancelAndStartRequests)
{
    FakeHttpClient client;
    Recorder recorder;
    // Declared before the first Get because its callback captures them by reference. The ids are
    // filled in further down, which is early enough as the callback runs only in Poll.
    RequestId later = 0;
    RequestId second = 0;
    RequestId started = 0;
    client.Get("https://example.test/first", [&](const HttpResponse&) {
        client.Cancel(second);
        started = client.Get("https://example.test/started", recorder.Callback());
        // Answering from inside a callback must not extend the running Poll: the new answer is
        // delivered by the second Poll below.
        client.Respond(started, 200, "next");
    });
    second = client.Get("https://example.test/second", recorder.Callback());
    later = client.Get("https://example.test/later", recorder.Callback());
    client.Respond("https://example.test/first", 200);
    client.Respond(second, 200);
    client.Respond(later, 200);

    client.Poll();
    ASSERT_EQ(recorder.responses.size(), 1u) << "the cancelled one stays silent, the new one waits a Poll";
    EXPECT_EQ(recorder.responses[0].id, later);
    client.Poll();
    ASSERT_EQ(recorder.responses.size(), 2u);
    EXPECT_EQ(recorder.responses[1].id, started);
}

TEST(FakeHttpClientTest, RequestsTheRealClientWouldRefuseFailHereToo)
{
    FakeHttpClient client;
    Recorder recorder;
    client.Get("https://example.test/a b", recorder.Callback());
    client.Get(HttpRequest{"https://example.test/", {"X-A: 1\r\nX-Injected: 2"}}, recorder.Callback());
    // Refused requests are not offered for answering, but their failures still wait for Poll like
    // other answers.
    EXPECT_TRUE(client.PendingUrls().empty()) << "nothing left for the test to answer";
    client.Poll();
    ASSERT_EQ(recorder.responses.size(), 2u);
    for(const HttpResponse& response : recorder.responses)
    {
        EXPECT_TRUE(response.NetworkError());
        EXPECT_NE(response.error.find("refused before sending"), std::string::npos) << response.error;
    }
}

TEST(HttpRequestTest, ProblemsFoundBeforeSending)
{
    struct Case {
        HttpRequest request;
        bool acceptable;
    };
    // Accepted are an empty header value and a tab inside a value. Refused are an empty address,
    // spaces and control characters in an address, and headers with no colon, no name or a space
    // in the name. A line break is refused even at the very end, since it would end the header and
    // let the rest of the text pass as another one.
    const Case cases[] = {
        {{"https://example.test/path?q=a%20b", {}}, true},
        {{"https://example.test/", {"Accept: application/json", "X-Empty:", "X-Tab: a\tb"}}, true},
        {{"", {}}, false},
        {{"https://example.test/a b", {}}, false},
        {{"https://example.test/\nHost: evil", {}}, false},
        {{"https://example.test/\x7f", {}}, false},
        {{"https://example.test/", {"NoColon"}}, false},
        {{"https://example.test/", {": no name"}}, false},
        {{"https://example.test/", {"Bad Name: x"}}, false},
        {{"https://example.test/", {"X-A: 1\r\nX-B: 2"}}, false},
        {{"https://example.test/", {"X-A: 1\n"}}, false},
    };
    for(const Case& c : cases)
    {
        // An empty string means that the request may be sent; otherwise the text says what is
        // wrong.
        std::string problem = HttpClient::RequestProblem(c.request);
        EXPECT_EQ(problem.empty(), c.acceptable)
            << c.request.url << " " << (c.request.headers.empty() ? "" : c.request.headers[0]) << ": " << problem;
    }
}

TEST(HttpRequestTest, QueryValuesArePercentEncoded)
{
    struct Case {
        std::string text;
        const char* escaped;
    };
    // Letters, digits and "-._~" stay as they are; other bytes become a percent sign and two
    // upper-case hex digits, so a space is %20 and not a plus. Encoding goes byte by byte: the
    // five Cyrillic letters are ten bytes and give ten escapes. The text with a zero byte needs
    // its explicit length 3, or the string would end after "a".
    const Case cases[] = {
        {"Player", "Player"},
        {"Tom & Jerry", "Tom%20%26%20Jerry"},
        {"a=b+c?d#e/f", "a%3Db%2Bc%3Fd%23e%2Ff"},
        {"1.5E30", "1.5E30"},
        {"-._~", "-._~"},
        {"\xd0\x98\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba", "%D0%98%D0%B3%D1%80%D0%BE%D0%BA"}, // "Игрок"
        {std::string("a\0b", 3), "a%00b"},
        {"100%", "100%25"},
        {"", ""},
    };
    for(const Case& c : cases)
        EXPECT_EQ(HttpClient::EscapeQueryValue(c.text), c.escaped) << c.text;
}

// ---------------------------------------------------------------------------------------------------------------
// A small HTTP/1.1 server on a loopback port, one thread per connection, keep-alive.
//   /ok             200 "hello"
//   /missing        404 "not here"
//   /redirect       302 to /ok
//   /headers        200, the value of the request's X-Test header
//   /size/N         200 with N bytes and a Content-Length
//   /chunked/N      200 with N bytes, chunked (length unknown in advance)
//   /hold           never answers
class LocalHttpServer {
public:
    // Any failure leaves the port at 0, which Running reports as not running.
    LocalHttpServer()
    {
        // Close-on-exec keeps the server's sockets out of child processes.
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port; getsockname below reads back which one it gave.
        address.sin_port = 0;
        if(listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
           listen(listener, 16) != 0)
            return;
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // The thread starts in the constructor's body, when the mutex and the vectors declared
        // after it already exist, and after the port is known.
        acceptor = std::thread([this] { AcceptLoop(); });
    }

    // Stops in a fixed order: first the acceptor, so that no new connection or worker can appear,
    // then the open connections, then the workers. The listener is closed last, so its number
    // cannot be reused while the acceptor still waits on it.
    ~LocalHttpServer()
    {
        stopping = true;
        // Shutting the listener down wakes the thread blocked in accept4, which then fails and
        // leaves its loop; setting the flag alone would not wake it.
        if(listener >= 0)
            shutdown(listener, SHUT_RDWR);
        if(acceptor.joinable())
            acceptor.join();
        {
            // Shutting down a connection makes a worker blocked in recv return. The lock ends with
            // this block, because each worker takes it once more before it finishes and joining
            // under it would deadlock.
            std::lock_guard lock(mutex);
            for(int fd : connections)
                shutdown(fd, SHUT_RDWR);
        }
        for(std::thread& worker : workers)
            worker.join();
        if(listener >= 0)
            close(listener);
    }

    bool Running() const { return port != 0; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int Connections() const { return connectionCount; }
    int Requests() const { return requestCount; }

private:
    void AcceptLoop()
    {
        while(!stopping)
        {
            int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if(fd < 0)
            {
                // Only an interrupted call is retried; other errors, such as the one after the
                // listener's shutdown, end the thread.
                if(errno == EINTR)
                    continue;
                return;
            }
            ++connectionCount;
            // The connection and its worker are added under one lock, so a worker that finishes
            // quickly cannot look for its entry before it is there.
            std::lock_guard lock(mutex);
            connections.push_back(fd);
            workers.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Sends everything, however many calls it takes, since send may accept only part of the data.
    // MSG_NOSIGNAL turns a closed peer into an error return; otherwise the signal would end the
    // whole test process when a client aborts a reply.
    static bool SendAll(int fd, std::string_view data)
    {
        while(!data.empty())
        {
            ssize_t sent = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
            if(sent <= 0)
                return false;
            data.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Each line in extra must bring its own line end, as the blank line that closes the head
    // follows directly. For "hello" the length sent is 5.
    static std::string Reply(int status, std::string_view reason, std::string_view body, std::string extra = {})
    {
        return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n" + extra + "\r\n" + std::string(body);
    }

    // Handles one connection until the peer closes it or an answer fails. Bytes after a request's
    // blank line stay in the buffer for the next round. Request bodies are not read, which suits
    // the GET requests used here.
    void Serve(int fd)
    {
        std::string buffer;
        char chunk[4096];
        while(true)
        {
            std::size_t end = buffer.find("\r\n\r\n");
            if(end == std::string::npos)
            {
                ssize_t got = recv(fd, chunk, sizeof chunk, 0);
                if(got <= 0)
                    break;
                buffer.append(chunk, static_cast<std::size_t>(got));
                continue;
            }
            std::string head = buffer.substr(0, end);
            buffer.erase(0, end + 4);
            // Counted before answering, so a request to /hold counts too; the test that destroys a
            // client with a request in flight waits for this.
            ++requestCount;
            // In "GET /ok HTTP/1.1" the first space is at 3, so the path starts at 4 and runs up
            // to the space at 7.
            std::size_t pathStart = head.find(' ') + 1;
            std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
            if(!Answer(fd, path, head))
                break;
        }
        close(fd);
        std::lock_guard lock(mutex);
        std::erase(connections, fd);
    }

    bool Answer(int fd, const std::string& path, const std::string& head)
    {
        if(path == "/ok")
            return SendAll(fd, Reply(200, "OK", "hello"));
        if(path == "/missing")
            return SendAll(fd, Reply(404, "Not Found", "not here"));
        if(path == "/redirect")
            return SendAll(fd, Reply(302, "Found", "", "Location: /ok\r\n"));
        if(path == "/headers")
        {
            std::size_t at = head.find("\r\nX-Test: ");
            // The searched text is 10 characters long, and the value follows it. The search for
            // the line's end starts at + 2 to skip the line break that was just matched. If this
            // is the last header no line end is found, the length becomes huge, and substr stops
            // at the end of the head.
            std::string value = at == std::string::npos ? "" : head.substr(at + 10, head.find("\r\n", at + 2) - at - 10);
            return SendAll(fd, Reply(200, "OK", value));
        }
        // With the position 0, rfind tests only for a prefix; the number starts after its 6
        // characters.
        if(path.rfind("/size/", 0) == 0)
            return SendAll(fd, Reply(200, "OK", std::string(std::stoul(path.substr(6)), 'x')));
        if(path.rfind("/chunked/", 0) == 0)
        {
            std::size_t left = std::stoul(path.substr(9));
            // Without a Content-Length the client cannot refuse the reply from its head and has to
            // count the bytes as they come.
            if(!SendAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"))
                return false;
            while(left > 0)
            {
                // A body of 150000 bytes goes out as pieces of 65536, 65536 and 18928, announced
                // in hexadecimal as 10000, 10000 and 49f0.
                std::size_t piece = std::min<std::size_t>(left, 65536);
                char size[32];
                std::snprintf(size, sizeof size, "%zx\r\n", piece);
                // Sending fails when the client gives up on a reply that is too large; false then
                // makes Serve end the connection.
                if(!SendAll(fd, size) || !SendAll(fd, std::string(piece, 'y') + "\r\n"))
                    return false;
                left -= piece;
            }
            // A chunk of size zero marks the end of the body.
            return SendAll(fd, "0\r\n\r\n");
        }
        // Nothing is sent, but true keeps the connection open, so the client goes on waiting.
        if(path == "/hold")
            return true;
        return SendAll(fd, Reply(500, "Unknown Path", path));
    }

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    // The counters are atomic because the server's threads raise them while the test's thread
    // reads them.
    std::atomic<int> connectionCount{0};
    std::atomic<int> requestCount{0};
    std::thread acceptor;
    // Guards the list of connections, which the acceptor, the workers and the destructor share.
    std::mutex mutex;
    std::vector<int> connections;
    // Filled by the acceptor and joined by the destructor once the acceptor has ended; threads
    // that finish earlier stay here until then.
    std::vector<std::thread> workers;
};

// The default settings refuse plain http, so a test that wants an answer from the loopback server
// needs these. The other settings, such as the reply cap, keep their defaults.
CurlHttpSettings PlainHttpAllowed()
{
    CurlHttpSettings settings;
    settings.allowedProtocols = "http";
    return settings;
}

// Polls until done() holds, sleeping on the client's sockets in between (no fixed sleeps); false after ~10 s.
template<class Done>
bool PollUntil(CurlHttpClient& client, Done done)
{
    for(int i = 0; i < 400 && !done(); ++i)
    {
        client.Poll();
        // Asked again after Poll, since that is where callbacks run; without it a finished request
        // would cost one more wait.
        if(!done())
            client.Wait(25ms);
    }
    return done();
}

// A loopback port nobody listens on.
int ClosedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port. The socket is bound to learn its number but is not
    // set to listen, so a connection there is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Each test gets its own server, so the connection and request counts start at zero and include
// only that test's traffic.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test's body from running against a server that did not
    // start.
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // Runs one GET to completion and returns its response.
    HttpResponse Fetch(CurlHttpClient& client, HttpRequest request)
    {
        std::optional<HttpResponse> result;
        client.Get(std::move(request), [&result](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(PollUntil(client, [&result] { return result.has_value(); }));
        // After a timeout the expectation above has already failed; the default response lets the
        // test go on without reading an empty optional.
        return result.value_or(HttpResponse{});
    }
    HttpResponse Fetch(CurlHttpClient& client, std::string url) { return Fetch(client, HttpRequest{std::move(url), {}}); }

    LocalHttpServer server;
};

TEST_F(CurlHttpClientTest, ReportsSuccessHttpErrorsAndNetworkErrors)
{
    CurlHttpClient client(PlainHttpAllowed());

    HttpResponse ok = Fetch(client, server.Url("/ok"));
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hello");
    EXPECT_EQ(ok.url, server.Url("/ok"));
    EXPECT_TRUE(ok.Ok());
    EXPECT_FALSE(ok.NetworkError());
    EXPECT_FALSE(ok.HttpError());

    HttpResponse missing = Fetch(client, server.Url("/missing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.HttpError());
    EXPECT_FALSE(missing.NetworkError());
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.body, "not here");

    HttpResponse refused = Fetch(client, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok");
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(refused.NetworkError());
    EXPECT_FALSE(refused.HttpError());
    EXPECT_FALSE(refused.Ok());
    // Checks that the reason is the failed connection, which relies on the word "connect" in the
    // error text.
    EXPECT_NE(refused.error.find("connect"), std::string::npos) << refused.error;

    HttpResponse redirected = Fetch(client, server.Url("/redirect"));
    // The client follows the redirect itself and reports only the final reply, so the 302 is not
    // seen.
    EXPECT_EQ(redirected.status, 200);
    EXPECT_EQ(redirected.body, "hello");

    HttpResponse echoed = Fetch(client, HttpRequest{server.Url("/headers"), {"X-Test: leaderboard"}});
    EXPECT_EQ(echoed.body, "leaderboard");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, RepliesOverTheCapAreAbortedWithAClearError)
{
    // Taken from the default settings, so the cases follow the cap if it changes.
    const std::size_t cap = CurlHttpSettings{}.maxReplyBytes;
    struct Case {
        std::string path;
        bool fits;
    };
    // Both sides of the limit are tried: exactly the cap fits, one byte more does not. The chunked
    // cases repeat this without an announced length.
    const Case cases[] = {
        {"/size/" + std::to_string(cap), true},
        {"/size/" + std::to_string(cap + 1), false},
        {"/size/" + std::to_string(2 * cap), false},
        {"/chunked/" + std::to_string(cap), true},
        {"/chunked/" + std::to_string(cap + 1), false},
        {"/chunked/" + std::to_string(3 * cap), false},
    };
    // One client serves all the cases, so those after a cut reply also show that the client still
    // works.
    CurlHttpClient client(PlainHttpAllowed());
    for(const Case& c : cases)
    {
        // A new capture for each case, so that a message found in it belongs to this request.
        LogCapture log;
        HttpResponse response = Fetch(client, server.Url(c.path));
        EXPECT_EQ(response.Ok(), c.fits) << c.path << ": " << response.error;
        if(c.fits)
            EXPECT_EQ(response.body.size(), cap) << c.path;
        else
        {
            // The server answered 200, yet a cut reply counts as a network error, so a caller
            // cannot take it for a success.
            EXPECT_TRUE(response.NetworkError()) << c.path;
            EXPECT_TRUE(response.body.empty()) << c.path << ": a cut reply is never handed on";
            EXPECT_NE(response.error.find("larger than " + std::to_string(cap) + " bytes"), std::string::npos)
                << c.path << ": " << response.error;
            EXPECT_TRUE(log.Contains("larger than")) << c.path;
        }
    }
}

TEST_F(CurlHttpClientTest, PlainHttpIsRefusedUnlessAllowed)
{
    CurlHttpClient client; // the game's settings: https only
    HttpResponse response = Fetch(client, server.Url("/ok"));
    EXPECT_TRUE(response.NetworkError());
    EXPECT_EQ(response.status, 0);
    // Counting connections and not just requests shows that the refusal comes before the client
    // even connects.
    EXPECT_EQ(server.Connections(), 0) << "nothing may be sent in the clear";
}

TEST_F(CurlHttpClientTest, CallbacksRunOnlyInsidePoll)
{
    CurlHttpClient client(PlainHttpAllowed());
    int calls = 0;
    client.Get(server.Url("/ok"), [&calls](const HttpResponse&) { ++calls; });
    EXPECT_EQ(client.PendingCount(), 1u);
    // Gives the answer up to 50 ms to arrive while only Wait runs; the count must still be zero,
    // since Wait does not deliver.
    for(int i = 0; i < 5; ++i)
        client.Wait(10ms);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PollUntil(client, [&calls] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, CancelledRequestsNeverCallBack)
{
    CurlHttpClient client(PlainHttpAllowed());
    int cancelledCalls = 0;
    std::optional<HttpResponse> other;
    RequestId cancelled = client.Get(server.Url("/ok"), [&](const HttpResponse&) { ++cancelledCalls; });
    client.Get(server.Url("/ok"), [&](const HttpResponse& response) { other = response; });
    // One Poll gets both requests going, so that the cancel meets a request in progress and not
    // one that has yet to start.
    client.Poll();
    client.Cancel(cancelled);
    // Cancelling twice does no harm: the pending count below has dropped by one, not two.
    client.Cancel(cancelled);
    EXPECT_EQ(client.PendingCount(), 1u);
    ASSERT_TRUE(PollUntil(client, [&] { return other.has_value(); }));
    // A few more rounds give a wrongly kept callback the chance to show itself.
    for(int i = 0; i < 5; ++i)
        client.Poll();
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_TRUE(other->Ok());

    // The client still works for new requests after a cancel in flight.
    EXPECT_TRUE(Fetch(client, server.Url("/ok")).Ok());
}

TEST_F(CurlHttpClientTest, RequestsRefusedBeforeSendingFailThroughTheQueue)
{
    CurlHttpClient client(PlainHttpAllowed());
    Recorder recorder;
    RequestId second = 0;
    RequestId started = 0;
    // All the requests in this test are refused, so it covers the queue of failures alone. The
    // first callback cancels the second failure, which is already waiting, and adds a new one.
    client.Get(server.Url("/a b"), [&](const HttpResponse&) {
        client.Cancel(second);
        started = client.Get(server.Url("/\nbad"), recorder.Callback());
    });
    second = client.Get(HttpRequest{server.Url("/ok"), {"X-A: 1\r\nX-B: 2"}}, recorder.Callback());
    RequestId third = client.Get(HttpRequest{server.Url("/ok"), {"no colon"}}, recorder.Callback());
    EXPECT_TRUE(recorder.responses.empty()) << "never a callback from inside Get";
    // Refused requests count as pending until a Poll has reported them.
    EXPECT_EQ(client.PendingCount(), 3u);

    client.Poll();
    // The first failure went to the lambda and the second was cancelled, so only the third is
    // recorded; the one started in the callback waits for the next Poll.
    ASSERT_EQ(recorder.responses.size(), 1u);
    EXPECT_EQ(recorder.responses[0].id, third);
    EXPECT_TRUE(recorder.responses[0].NetworkError());
    client.Poll();
    ASSERT_EQ(recorder.responses.size(), 2u);
    EXPECT_EQ(recorder.responses[1].id, started);
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(CurlHttpClientTest, KeepsTheConnectionForTheNextRequest)
{
    CurlHttpClient client(PlainHttpAllowed());
    for(int i = 0; i < 3; ++i)
        EXPECT_TRUE(Fetch(client, server.Url("/ok")).Ok());
    EXPECT_EQ(server.Requests(), 3);
    // Three requests over one connection: the client has to reuse it, and the server keeps it open
    // after each reply.
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientDropsPendingRequestsSilently)
{
    // Declared outside the block so that it outlives the client, and a callback made during the
    // client's destruction would still be counted.
    int calls = 0;
    {
        CurlHttpClient client(PlainHttpAllowed());
        client.Get(server.Url("/hold"), [&calls](const HttpResponse&) { ++calls; });
        client.Get(server.Url("/a b"), [&calls](const HttpResponse&) { ++calls; });
        // Waits until the server has read the /hold request, so that the client is destroyed with
        // a request truly in flight. The refused one reports during the same polling.
        ASSERT_TRUE(PollUntil(client, [&] { return server.Requests() > 0; }));
        ASSERT_EQ(calls, 1) << "only the refused request has answered";
        EXPECT_EQ(client.PendingCount(), 1u);
    }
    EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------------------------------------------------------
// HTTPS against a throw-away certificate authority, made with the openssl tool and served by Python's ssl.

class TempDir {
public:
    // mkdtemp replaces the six X characters in the string itself and creates the folder. If that
    // fails the path stays empty, and the destructor then removes nothing.
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "crypta-http-XXXXXX").string();
        if(mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TempDir()
    {
        // With an error code remove_all reports failures without throwing, which a destructor must
        // not do.
        std::error_code ec;
        if(!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Takes the certificate and key files as arguments and listens on a port the system picks. The
// port is printed with a flush, because output to a pipe is buffered and the waiting test would
// otherwise not receive it. The path /to-plain redirects to plain http; other paths return a fixed
// body.
constexpr const char* tlsServerScript = R"(
import http.server, ssl, sys

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        if self.path == "/to-plain":
            self.send_response(302)
            self.send_header("Location", "http://127.0.0.1:9/ok")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        body = b"secure hello"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

// A TLS server whose certificate names only "localhost", signed by a test authority in caFile.
class LocalHttpsServer {
public:
    // Each early return leaves the port at 0, so Running is false and the test is skipped instead
    // of failing.
    LocalHttpsServer()
    {
        if(dir.path.empty() || access("/usr/bin/python3", X_OK) != 0)
            return;
        const std::filesystem::path& d = dir.path;
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before Python reads it.
        std::ofstream(d / "server.py") << tlsServerScript;
        TestCertificateAuthority authority;
        bool made = authority.Make(d, "DNS:localhost");
        caFile = authority.caFile;
        const std::string certificate = authority.certFile, key = authority.keyFile;
        if(!made)
            return;

        int pipeFds[2];
        // Both ends close on exec, so the child keeps only the copy that dup2 makes on its
        // standard output, which does not inherit the flag.
        if(pipe2(pipeFds, O_CLOEXEC) != 0)
            return;
        std::string script = (d / "server.py").string();
        // The -I option runs Python isolated from its environment variables and the user's own
        // packages.
        std::vector<std::string> args = {"/usr/bin/python3", "-I", script, certificate, key};
        // The pointers lead into the strings of args, which must therefore stay unchanged until
        // the spawn; the list must end with a null pointer.
        std::vector<char*> argv;
        for(std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its writing end: if the child ended without printing a port,
        // the read below would otherwise wait forever instead of seeing the end of the pipe.
        close(pipeFds[1]);
        if(spawned != 0)
        {
            // After a failed spawn the value of pid is not specified; 0 keeps the destructor from
            // signalling some other process.
            pid = 0;
            close(pipeFds[0]);
            return;
        }
        // The server prints its port once it listens; reading blocks only until then.
        std::string line;
        char c = 0;
        while(read(pipeFds[0], &c, 1) == 1 && c != '\n')
            line.push_back(c);
        close(pipeFds[0]);
        // If the child ended without printing anything the line is empty and atoi gives 0, which
        // means not running.
        port = std::atoi(line.c_str());
    }

    ~LocalHttpsServer()
    {
        if(pid > 0)
        {
            kill(pid, SIGTERM);
            int status = 0;
            // Waiting collects the ended child, and it also means the server is gone before the
            // folder with its files is removed, as members are destroyed after this body.
            waitpid(pid, &status, 0);
        }
    }

    bool Running() const { return port > 0; }
    // The caller names the host, so the same server can be addressed by the name in its
    // certificate or by a number that is not in it.
    std::string Url(const std::string& host, const std::string& path) const
    {
        return "https://" + host + ":" + std::to_string(port) + path;
    }

    std::string caFile;

private:
    TempDir dir;
    pid_t pid = 0;
    int port = 0;
};

TEST(CurlHttpsTest, ChecksCertificatesAndHostNames)
{
    if(access("/usr/bin/python3", X_OK) != 0)
        GTEST_SKIP() << "needs /usr/bin/python3 for the TLS server";
    LocalHttpsServer server;
    if(!server.Running())
        GTEST_SKIP() << "could not make a test certificate authority with openssl or start the TLS server";

    // The allowed protocols keep their default, https only, which the redirect check below depends
    // on.
    CurlHttpSettings trusting;
    trusting.caFile = server.caFile;
    CurlHttpClient client(trusting);
    auto fetch = [](CurlHttpClient& c, std::string url) {
        std::optional<HttpResponse> result;
        c.Get(std::move(url), [&result](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(PollUntil(c, [&result] { return result.has_value(); }));
        return result.value_or(HttpResponse{});
    };

    HttpResponse ok = fetch(client, server.Url("localhost", "/"));
    EXPECT_TRUE(ok.Ok()) << ok.error;
    EXPECT_EQ(ok.body, "secure hello");

    // The server does listen on this address, so the connection succeeds and it is the comparison
    // with the certificate's name that fails.
    HttpResponse wrongHost = fetch(client, server.Url("127.0.0.1", "/"));
    EXPECT_TRUE(wrongHost.NetworkError()) << "the certificate names only localhost";
    EXPECT_NE(wrongHost.error.find("127.0.0.1"), std::string::npos) << wrongHost.error;
    EXPECT_TRUE(wrongHost.body.empty());

    HttpResponse downgraded = fetch(client, server.Url("localhost", "/to-plain"));
    EXPECT_TRUE(downgraded.NetworkError()) << "a redirect to plain http is refused";
    // The text shows that the redirect was refused for its protocol and not because nothing
    // answered at its target.
    EXPECT_NE(downgraded.error.find("not supported"), std::string::npos) << downgraded.error;

    CurlHttpClient systemStore; // the test authority is not in the system's store
    HttpResponse untrusted = fetch(systemStore, server.Url("localhost", "/"));
    EXPECT_TRUE(untrusted.NetworkError());
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;
    // The handshake fails before any HTTP is exchanged, so there is neither a status nor a body.
    EXPECT_EQ(untrusted.status, 0);
    EXPECT_TRUE(untrusted.body.empty());
}
}

// What requests in flight cost a frame: the Home scene's frame (its update, no drawing) with the game's real HTTP client idle, and with ten
// requests waiting on a local server that takes their connections but never answers (as a slow server does).
// Goal: ten requests in flight add under 0.1 ms to a frame.

#include "bench/BenchGame.h"
#include "engine/CurlHttpClient.h"
#include "engine/Engine.h"
#include "scenes/GameSession.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

using namespace crypta;

namespace {
constexpr double frameSeconds = 1. / 60.;

// A loopback port that completes connections (the kernel's backlog) and never sends a byte.
struct SilentServer {
    int listener = -1;
    int port = 0;
    SilentServer()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if(listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
           listen(listener, 64) != 0)
            return;
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if(listener >= 0)
            close(listener);
    }
};

void HomeFrame(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    SilentServer server;
    BenchGame game{7, std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}};
    Engine& engine = *game.engine;
    CurlHttpSettings settings;
    settings.allowedProtocols = "http"; // the silent server speaks nothing; no handshake to wait for
    settings.totalTimeout = std::chrono::minutes{10};
    engine.SetHttp(std::make_unique<CurlHttpClient>(settings));
    StartGame(engine);
    engine.LoadScene(SceneNames::home);
    for(int i = 0; i < 120; ++i)
        engine.Frame(frameSeconds);
    std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/hold";
    for(int i = 0; i < inFlight; ++i)
        engine.Http().Get(url, [](const HttpResponse&) {});
    for(int i = 0; i < 30; ++i)
        engine.Frame(frameSeconds);
    if(engine.Http().PendingCount() != static_cast<std::size_t>(inFlight))
        state.SkipWithError("the requests did not stay in flight");
    for(auto _ : state)
        engine.Frame(frameSeconds);
    state.counters["inFlight"] = static_cast<double>(engine.Http().PendingCount());
}
BENCHMARK(HomeFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);
}

// cryptaminer-server: the game's leaderboard, remote configuration and analytics ingest (see README.md,
// "Game services server", and services/PROTOCOL.md).
#include "server/HttpServer.h"
#include "server/RemoteConfig.h"
#include "server/RequestLog.h"
#include "server/ServerOptions.h"
#include "server/Service.h"
#include "server/Store.h"
#include "server/WriteBatcher.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include <pthread.h>

using namespace crypta::server;

namespace {
int PrintReport(Store& store)
{
    auto now = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
    ActivityReport report = store.Report(now, 30, 48);
    std::printf("players: %lld\n", static_cast<long long>(store.PlayerCount()));
    std::printf("active devices per day (UTC, last 30 days):\n");
    for (const auto& [day, devices] : report.devicesPerDay)
        std::printf("  %s  %lld\n", day.c_str(), static_cast<long long>(devices));
    std::printf("events per hour (UTC, last 48 hours):\n");
    // An hour key such as "2026-12-30T08" is printed as "2026-12-30T08:00".
    for (const auto& [hour, events] : report.eventsPerHour)
        std::printf("  %s:00  %lld\n", hour.c_str(), static_cast<long long>(events));
    return 0;
}
} // namespace

// Exit status: 2 when the options cannot be parsed, 1 when the store, the request log or the HTTP
// server cannot be opened, 0 after the help, a report or a stop by signal.
int main(int argc, char** argv)
{
    std::string error;
    std::optional<ServerOptions> options = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "cryptaminer-server: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ServerUsage().c_str(), stdout);
        return 0;
    }

    // SIGTERM and SIGINT are taken by one waiting thread, never by a server thread in the middle of a request.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so it is set before the store, the writers and the HTTP
    // server are made; sigwait below also needs these signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<Store> store;
    try {
        // A PostgreSQL URL takes precedence; the data folder is then not used.
        store = options->postgresUrl.empty() ? OpenSqliteStore(options->dataDir, options->fullSync)
                                             : OpenPostgresStore(options->postgresUrl, options->postgresWriters);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "cryptaminer-server: %s\n", e.what());
        return 1;
    }
    // The report needs only the store, so it ends here, before a request log is opened or a server
    // made.
    if (options->report)
        return PrintReport(*store);

    std::FILE* logOut = nullptr;
    if (options->logFile == "-") {
        logOut = stdout;
    } else if (options->logFile == "off") {
        logOut = std::fopen("/dev/null", "w");
    } else {
        logOut = std::fopen(options->logFile.c_str(), "a");
        if (!logOut) {
            std::fprintf(stderr, "cryptaminer-server: cannot open the request log %s\n", options->logFile.c_str());
            return 1;
        }
    }
    int status = 0;
    {
        // The writer keeps a reference to the store, and the service is given both, so they are
        // made in this order and torn down in reverse. The block also ends the RequestLog before
        // its file is closed below.
        auto writer = std::make_unique<WriteBatcher>(*store, options->queueLimit, options->batchLimit);
        RemoteConfig config(options->remoteConfigFile);
        Service service(*store, *writer, config, options->limits);
        RequestLog log(logOut, options->http.threads);
        std::unique_ptr<HttpServer> http;
        try {
            http = std::make_unique<HttpServer>(options->http, service, log);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cryptaminer-server: %s\n", e.what());
            return 1;
        }
        std::fprintf(stderr, "cryptaminer-server: listening on %s://%s:%u (%s store, %d threads)\n",
                     http->Tls() ? "https" : "http", options->http.bind.c_str(), http->Port(), store->Kind().c_str(),
                     options->http.threads);
        std::fflush(stderr);
        std::thread signals([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            // The value is still 0 when sigwait failed; the thread then ends without stopping the
            // server.
            if (signal == 0)
                return;
            std::fprintf(stderr, "cryptaminer-server: stopping (signal %d): requests in flight finish\n", signal);
            http->Stop(std::chrono::milliseconds(options->graceMillis));
        });
        http->Run();
        // The signal thread calls into http, so it must have ended before http is released.
        signals.join();
        // Released before the writer, so that no request can reach a batcher already destroyed.
        http.reset();
        // The writer finishes every queued write before the store closes.
        writer.reset();
    }
    // The writer threads apply batches to this store until they are joined, so it closes after
    // them.
    store.reset();
    std::fprintf(stderr, "cryptaminer-server: stopped, the store is closed\n");
    // stdout was not opened here, so it is left open.
    if (logOut != stdout)
        std::fclose(logOut);
    return status;
}

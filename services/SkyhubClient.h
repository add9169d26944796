#pragma once
// Remote configuration and analytics over the game services server's HTTPS JSON endpoints.

#include "engine/Clock.h"
#include "services/RemoteConfig.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace crypta {

// Design. One client serves both interfaces because both need the same answer first: the server's
// "GET /config" is the check that the service is there (the readiness of analytics) and, in the same reply, the
// remote values (services/PROTOCOL.md). Until it has answered, the values are the game's defaults of the key table
// and IsRemoteConfigReady() is false, so every reader takes its fallback; once it has answered, the defaults are in
// place first and the fetched values over them, and readiness is set last. A check that fails leaves the service
// unavailable for the run: no event is ever queued or sent, and the values stay the defaults.
//
// Events are queued and sent in batches of batchSize (the heartbeat every 10 s makes one request a minute) as one
// "POST /analytics" of a JSON array; a batch that fails is dropped, never retried in a loop. Everything runs on the
// game's thread through the engine's HTTP client, whose answers arrive in a later frame: nothing blocks a frame.
// Answers reach the client through a weak pointer, so one arriving after the game ended does nothing.
class SkyhubClient : public RemoteConfig, public Analytics, public std::enable_shared_from_this<SkyhubClient> {
public:
    // Events sent in one request: a minute of the 10 s heartbeat.
    static constexpr std::size_t batchSize = 6;
    // More keys than the game will ever read; a longer reply is refused as broken.
    static constexpr std::size_t maxKeys = 1000;

    // commandLineAddress: the --server option (empty when not given); the address actually used is handed to
    // Start by the game, which also knows the saved one.
    explicit SkyhubClient(std::string commandLineAddress = {});
    const std::string& CommandLineAddress() const { return commandLineAddress; }

    // The dependency check and first fetch (once per run). isDebugBuild makes every later fetch ask again (an
    // expiry of 0 instead of an hour). Without a base address the service stays unavailable and says so once.
    void PrepareSkyhub(const std::optional<std::string>& baseAddress, bool isDebugBuild);
    // Fetches again when the last fetch is older than the expiry; does nothing unless the service is ready.
    void FetchRemoteConfig();

    bool IsSkyhubReady() const { return isSkyhubReady; }
    bool IsRemoteConfigReady() const override { return isRemoteConfigReady; }
    std::string GetValueText(std::string_view key) const override;

    using Analytics::LogEvent;
    void LogEvent(std::string_view eventName, const EventParameters& parameters) override;
    // Sends the queued events now (a shorter batch), e.g. when the game goes to the background.
    void Flush();
    std::size_t QueuedEvents() const { return queued.size(); }

    // The default of every remote key the game registers, as text.
    static const std::map<std::string, std::string, std::less<>>& Defaults();
    // The values of a "/config" reply, or nothing with problem set: one JSON object whose values are texts
    // (numbers and booleans are taken in their text form, anything else is refused).
    static std::optional<std::map<std::string, std::string, std::less<>>> ParseConfig(std::string_view body,
                                                                                      std::string& problem);

private:
    void Fetch(bool first);
    void Activate(std::map<std::string, std::string, std::less<>> values);

    std::string commandLineAddress;
    std::optional<std::string> base;
    bool started = false;
    bool isDebugBuild = false;
    bool isSkyhubReady = false;
    bool isRemoteConfigReady = false;
    bool fetching = false;
    // The game clock's time of the last fetch that answered.
    std::optional<DateTime> lastFetch;
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> queued;
    // The device the queued events come from (a batch is one device's).
    std::string device;
};

} // namespace crypta

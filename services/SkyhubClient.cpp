/*
 * Fetches remote values from the game services server and sends it analytics events in batches.
 * PrepareSkyhub has to come first: it stores the base address and starts the first fetch, and only
 * that fetch's success sets isSkyhubReady, without which FetchRemoteConfig and LogEvent do
 * nothing. Each good reply goes from Fetch through ParseConfig to Activate, which replaces the
 * values GetValueText reads. Events wait in queued as finished JSON text until Flush joins them
 * into one request.
 */
#include "services/SkyhubClient.h"

#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace crypta {

namespace {
// Splits the time into a calendar day and the time since its midnight, then drops fractions of a
// second: 3661.5 s after the start of 1970 gives 1970-01-01T01:01:01Z. Flooring, unlike
// truncation, also puts times before 1970 on the right day.
std::string IsoUtc(DateTime time)
{
    using namespace std::chrono;
    sys_days day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}
}

// Starting from the defaults lets GetValueText answer before a fetch, or without one.
SkyhubClient::SkyhubClient(std::string address) : commandLineAddress(std::move(address)), values(Defaults()) {}

const std::map<std::string, std::string, std::less<>>& SkyhubClient::Defaults()
{
    // "drop_gift_interval" has no default: it reads as empty text until the server gives one.
    static const std::map<std::string, std::string, std::less<>> defaults = {
        {"energy_calculation_reset", "0"},      {"hidden_items", "0"},
        {"notification_amount", "0"},           {"is_game_upgrade_newprefab", "false"},
        {"is_bonus_crypta_newprefab", "false"}, {"is_boost_btn_animated", "0"},
        {"delay_adv", "no_delay"},
    };
    return defaults;
}

std::optional<std::map<std::string, std::string, std::less<>>> SkyhubClient::ParseConfig(std::string_view body,
                                                                                         std::string& problem)
{
    nlohmann::json whole = nlohmann::json::parse(body, nullptr, false);
    // The order matters: each test relies on the one before it, and contains() keeps the [] on
    // this non-const object from adding a missing "values".
    if(whole.is_discarded() || !whole.is_object() || !whole.contains("values") || !whole["values"].is_object())
    {
        problem = "the reply is not a JSON object with an object \"values\"";
        return std::nullopt;
    }
    const nlohmann::json& reply = whole["values"];
    if(reply.size() > maxKeys)
    {
        problem = "the reply has " + std::to_string(reply.size()) + " keys, more than " + std::to_string(maxKeys);
        return std::nullopt;
    }
    std::map<std::string, std::string, std::less<>> parsed;
    for(auto& [key, value] : reply.items())
    {
        // A text is taken as it is, because dump() would put quotes around it; 5 becomes "5" and
        // true becomes "true". A fraction, null, array or object refuses the whole reply, not just
        // its key.
        if(value.is_string())
            parsed[key] = value.get<std::string>();
        else if(value.is_number_integer() || value.is_boolean())
            parsed[key] = value.dump();
        else
        {
            problem = "the value of \"" + key + "\" is not a text, an integer or a boolean";
            return std::nullopt;
        }
    }
    problem.clear();
    return parsed;
}

void SkyhubClient::PrepareSkyhub(const std::optional<std::string>& baseAddress, bool debugBuild)
{
    if(started)
        return;
    // Set before the address is looked at, so a call without one also uses up the run's single
    // start.
    started = true;
    isDebugBuild = debugBuild;
    base = baseAddress;
    // Without an address the defaults apply and no event is ever sent; the game's one line about the missing
    // address says so for every online service.
    if(!base)
        return;
    Fetch(true);
}

void SkyhubClient::FetchRemoteConfig()
{
    // A failed first fetch leaves isSkyhubReady false, so this stays without effect for the rest
    // of the run. The fetching flag keeps two requests from overlapping.
    if(!isSkyhubReady || fetching)
        return;
    auto expiry = isDebugBuild ? std::chrono::hours{0} : std::chrono::hours{1};
    DateTime now = Engine::Current().GetClock().UtcNow();
    // With the one-hour expiry, a fetch 59 minutes old is still fresh and one exactly 60 minutes
    // old is repeated.
    if(lastFetch && now - *lastFetch < expiry)
        return;
    Fetch(false);
}

void SkyhubClient::Fetch(bool first)
{
    fetching = true;
    // weak_from_this only works when a shared_ptr owns the client; otherwise the lock below fails
    // and the answer is ignored.
    std::weak_ptr<SkyhubClient> self = weak_from_this();
    Engine::Current().Http().Get(*base + "/v1/config", [self, first](const HttpResponse& response) {
        std::shared_ptr<SkyhubClient> client = self.lock();
        if(!client)
            return;
        // Cleared before the outcome is known, so a failure does not block later fetches.
        client->fetching = false;
        std::optional<std::map<std::string, std::string, std::less<>>> fetched;
        std::string problem;
        if(!response.Ok())
            problem = response.NetworkError() ? response.error : "HTTP status " + std::to_string(response.status);
        else
            fetched = ParseConfig(response.body, problem);
        // A failure leaves lastFetch alone, so the next FetchRemoteConfig may ask again without
        // waiting for the expiry.
        if(!fetched)
        {
            if(first)
                Log::Warning("Remote configuration and analytics: the service did not answer (" + problem +
                             "); the game's defaults apply and no event is sent this run");
            else
                Log::Warning("Remote configuration: the fetch failed (" + problem + "); the values in force stay");
            return;
        }
        if(first)
            client->isSkyhubReady = true;
        client->lastFetch = Engine::Current().GetClock().UtcNow();
        client->Activate(std::move(*fetched));
    });
}

void SkyhubClient::Activate(std::map<std::string, std::string, std::less<>> fetched)
{
    // The defaults first, the fetched values over them; readiness last, so a reader that sees it can read.
    values = Defaults();
    for(auto& [key, value] : fetched)
        values[key] = std::move(value);
    isRemoteConfigReady = true;
}

std::string SkyhubClient::GetValueText(std::string_view key) const
{
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void SkyhubClient::LogEvent(std::string_view eventName, const EventParameters& parameters)
{
    // Events logged before the service is ready are dropped, not kept for later.
    if(!isSkyhubReady)
        return;
    Engine& engine = Engine::Current();
    device = engine.GetPlatform().DeviceUniqueIdentifier();
    nlohmann::json event = {{"name", std::string(eventName)},
                            {"time", IsoUtc(engine.GetClock().UtcNow())},
                            {"params", nlohmann::json::object()}};
    for(const auto& [name, value] : parameters)
        event["params"][name] = value;
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // handler would throw.
    queued.push_back(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // The sixth queued event sends the batch from inside this call.
    if(queued.size() >= batchSize)
        Flush();
}

void SkyhubClient::Flush()
{
    // An empty queue makes no request, and the test of base guards the dereference below.
    if(queued.empty() || !base)
        return;
    // One device's batch, as the server's ingest takes it (services/PROTOCOL.md).
    std::string body = "{\"device\":" + nlohmann::json(device).dump(-1, ' ', false,
                                                                     nlohmann::json::error_handler_t::replace) +
                       ",\"events\":[";
    // The entries are JSON already, so they are joined with commas as they stand; encoding them
    // again would turn them into quoted strings.
    for(std::size_t i = 0; i < queued.size(); ++i)
        body += (i ? "," : "") + queued[i];
    body += "]}";
    // Emptied before the answer is known: a refused batch cannot go out twice, and events logged
    // meanwhile start a new one.
    queued.clear();
    // The callback captures nothing, so it can run even after the client is gone.
    Engine::Current().Http().Post(*base + "/v1/events", std::move(body), "application/json",
                                  [](const HttpResponse& response) {
                                      if(!response.Ok())
                                          Log::Warning("Analytics: a batch of events was not accepted (" +
                                                       (response.NetworkError() ? response.error
                                                                                : "HTTP status " +
                                                                                      std::to_string(response.status)) +
                                                       "); it is dropped");
                                  });
}

} // namespace crypta

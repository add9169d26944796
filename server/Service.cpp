/*
 * Checks a request and answers it through done, either at once or after its writes are committed.
 * Handle routes by path and applies the address limit; Leaderboard and Events then validate the
 * fields, spend the device's allowance and build a list of store writes. Commit submits that list
 * as a whole and turns the outcome into 200 or 503. A request refused during validation has
 * submitted nothing, so it leaves no partial data. The top list comes from a cache that is given
 * the writer's generation number.
 */
#include "server/Service.h"

#include "server/LeaderboardRules.h"
#include "server/Query.h"
#include "server/Utf8.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace crypta::server {
namespace {
// One body shared by the replies to updateplayer; it is const, so handing the same pointer to
// several threads needs no lock.
const auto kOk = std::make_shared<const std::string>(R"({"ok":true})");

std::int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ServiceReply Reply(int status, std::string op, std::shared_ptr<const std::string> body)
{
    return ServiceReply{status, std::move(body), std::move(op)};
}

// "2026-12-30T08:00:00Z" -> seconds since 1970; nothing for any other form or a date outside 2000..2099.
std::optional<std::int64_t> ParseUtcTime(const std::string& text)
{
    int y, mo, d, h, mi, s;
    char z = 0;
    // %2d also accepts a single digit, so the length is tested too: "2026-1-1T8:0:0Z" converts all
    // seven items but has only 15 characters.
    if (text.size() != 20 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 ||
        z != 'Z')
        return std::nullopt;
    // Second 60 is let through for leap seconds; 23:59:60 gives the same number as 00:00:00 of the
    // next day.
    if (y < 2000 || y > 2099 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 ||
        mi < 0 || s < 0)
        return std::nullopt;
    // Days from civil (Howard Hinnant's algorithm).
    y -= mo <= 2;
    // Years count from March here, so January and February belong to the year before and a leap
    // day comes last. y is at least 1999, so plain division gives the right era.
    std::int64_t era = y / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2026-12-30: era 5, yoe 26, doy 275 + 29 = 304, doe 9490 + 6 - 0 + 304 = 9800, and days =
    // 730485 + 9800 - 719468 = 20817.
    std::int64_t days = era * 146097 + doe - 719468;
    // At 08:00:00 day 20817 becomes 1798588800 + 28800 = 1798617600. days is 64 bits wide, so the
    // product does not overflow.
    return days * 86400 + h * 3600 + mi * 60 + s;
}

// Serves for parameter names as well as event names. The limit of 40 counts bytes, and only ASCII
// passes.
bool ValidEventName(const std::string& name)
{
    if (name.empty() || name.size() > 40)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}
} // namespace

// Store, writer and config are kept by reference, the writer also inside the callback given to
// topList_, so all three must outlive the Service.
Service::Service(Store& store, WriteBatcher& writer, RemoteConfig& config, const ServiceLimits& limits)
    : store_(store), writer_(writer), config_(config), limits_(limits),
      perDevice_(limits.devicePerSecond, limits.deviceBurst), perAddress_(limits.addressPerSecond, limits.addressBurst),
      topList_(store, limits.topRows, limits.topRefresh, [&writer] { return writer.Generation(); })
{
}

std::shared_ptr<const std::string> Service::Error(std::string_view reason)
{
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw while the refusal is being built.
    return std::make_shared<const std::string>(
        nlohmann::json{{"ok", false}, {"error", std::string(reason)}}.dump(-1, ' ', false,
                                                                          nlohmann::json::error_handler_t::replace));
}

void Service::Handle(const ServiceRequest& request, std::function<void(ServiceReply)> done)
{
    std::string path;
    Query query;
    if (!ParseTarget(request.target, path, query))
        return done(Reply(400, "bad-target", Error("the request's address is malformed")));
    // Answered ahead of the address limit, so a monitor that polls often neither uses up an
    // allowance nor gets a 429.
    if (path == "/health") {
        if (request.method != "GET")
            return done(Reply(405, "health", Error("use GET")));
        nlohmann::json health{{"ok", true}, {"store", store_.Kind()}, {"waitingWrites", writer_.Waiting()},
                              {"committedWrites", writer_.Committed()}};
        return done(Reply(200, "health", std::make_shared<const std::string>(health.dump())));
    }
    // From here on every request costs its address one try, including those that end in 404 or
    // 405.
    if (!perAddress_.Allow(request.clientAddress))
        return done(Reply(429, "limited", Error("too many requests from this address; wait a moment")));
    if (path == "/quarrix/toplist.php") {
        if (request.method != "GET")
            return done(Reply(405, "toplist", Error("use GET")));
        return Leaderboard(request, query, std::move(done));
    }
    if (path == "/v1/config") {
        if (request.method != "GET")
            return done(Reply(405, "config", Error("use GET")));
        return done(Reply(200, "config", config_.Reply()));
    }
    if (path == "/v1/events") {
        if (request.method != "POST")
            return done(Reply(405, "events", Error("use POST")));
        return Events(request, std::move(done));
    }
    done(Reply(404, "not-found", Error("no such endpoint")));
}

void Service::Leaderboard(const ServiceRequest& request, const Query& query, std::function<void(ServiceReply)> done)
{
    const std::string* op = query.Find("op");
    if (!op)
        return done(Reply(400, "toplist", Error("the op is missing")));
    // Needs no device id, so only the address limit applies to reading the list.
    if (*op == "gettoplist") {
        try {
            return done(Reply(200, "gettoplist", topList_.Reply()));
        } catch (const StoreError&) {
            return done(Reply(503, "gettoplist", Error("the leaderboard cannot be read now; try again later")));
        }
    }
    if (*op != "updateplayer" && *op != "changename")
        return done(Reply(400, "toplist", Error("unknown op")));

    std::string why;
    const std::string* device = query.Find("android");
    // A missing id is checked as an empty string. *device is read below without a further test, so
    // ValidDeviceId has to refuse the empty string.
    if (!ValidDeviceId(device ? *device : std::string(), &why))
        return done(Reply(400, *op, Error(why)));
    // Comes after the id check, so the limiter is keyed only by well-formed ids. A bad amount,
    // country or name found later has still used up one try.
    if (!perDevice_.Allow(*device))
        return done(Reply(429, *op, Error("too many requests from this device; wait a moment")));

    if (*op == "updateplayer") {
        const std::string* moneyText = query.Find("newmoney");
        std::optional<double> money = ParseMoney(moneyText ? *moneyText : std::string(), &why);
        if (!money)
            return done(Reply(400, *op, Error(why)));
        const std::string* countryText = query.Find("newcountry");
        std::optional<std::string> country = CleanCountry(countryText ? *countryText : std::string(), &why);
        if (!country)
            return done(Reply(400, *op, Error(why)));
        std::vector<StoreWrite> writes;
        writes.emplace_back(PlayerUpdate{*device, *money, *country});
        return Commit(std::move(writes), *op, kOk, std::move(done));
    }
    const std::string* nameText = query.Find("newname");
    if (!nameText)
        return done(Reply(400, *op, Error("the name is missing")));
    std::optional<std::string> name = CleanName(*nameText, &why);
    if (!name)
        return done(Reply(400, *op, Error(why)));
    std::vector<StoreWrite> writes;
    writes.emplace_back(NameChange{*device, *name});
    // Sends back the name as CleanName returned it, which is the string handed to the store, so
    // the client learns what is saved.
    auto body = std::make_shared<const std::string>(
        nlohmann::json{{"ok", true}, {"name", *name}}.dump());
    Commit(std::move(writes), *op, body, std::move(done));
}

void Service::Events(const ServiceRequest& request, std::function<void(ServiceReply)> done)
{
    // The false turns exceptions off; malformed text gives a discarded value, tested on the next
    // line.
    nlohmann::json json = nlohmann::json::parse(request.body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return done(Reply(400, "events", Error("the body is not a JSON object")));
    std::string why;
    auto device = json.find("device");
    // why stays empty when the id is absent or not a string, and the reply then uses the fixed
    // text; otherwise ValidDeviceId supplies the reason.
    if (device == json.end() || !device->is_string() || !ValidDeviceId(device->get<std::string>(), &why))
        return done(Reply(400, "events", Error(why.empty() ? "the device id is missing" : why)));
    std::string deviceId = device->get<std::string>();
    if (!perDevice_.Allow(deviceId))
        return done(Reply(429, "events", Error("too many requests from this device; wait a moment")));
    auto events = json.find("events");
    if (events == json.end() || !events->is_array() || events->empty())
        return done(Reply(400, "events", Error("the events are missing")));
    if (events->size() > limits_.maxEventsPerBatch)
        return done(Reply(400, "events", Error("more than " + std::to_string(limits_.maxEventsPerBatch) +
                                               " events in one batch")));
    // Taken once, so all events of a batch carry the same received time.
    std::int64_t now = NowSeconds();
    std::vector<StoreWrite> writes;
    // The batch is accepted or refused whole: writes are only collected here and submitted after
    // the last event has passed, so one bad event drops the others too.
    for (const nlohmann::json& event : *events) {
        if (!event.is_object())
            return done(Reply(400, "events", Error("an event is not an object")));
        auto name = event.find("name");
        if (name == event.end() || !name->is_string() || !ValidEventName(name->get<std::string>()))
            return done(Reply(400, "events", Error("an event's name is missing or not [a-z0-9_]{1,40}")));
        auto time = event.find("time");
        std::optional<std::int64_t> eventTime =
            time != event.end() && time->is_string() ? ParseUtcTime(time->get<std::string>()) : std::nullopt;
        if (!eventTime)
            return done(Reply(400, "events", Error("an event's time is missing or not YYYY-MM-DDTHH:MM:SSZ")));
        // Starts as an empty object, so an event without params is stored as "{}".
        nlohmann::json params = nlohmann::json::object();
        auto given = event.find("params");
        if (given != event.end()) {
            if (!given->is_object() || given->size() > 16)
                return done(Reply(400, "events", Error("an event's params are not an object of up to 16 entries")));
            for (const auto& [key, value] : given->items()) {
                if (!ValidEventName(key) || !value.is_number_integer())
                    return done(Reply(400, "events",
                                      Error("an event's parameter is not a name [a-z0-9_]{1,40} with an integer")));
                params[key] = value;
            }
        }
        writes.emplace_back(AnalyticsEvent{deviceId, name->get<std::string>(), *eventTime, now, params.dump()});
    }
    // Must be built before the Commit call, which moves writes away and with it the count.
    auto body = std::make_shared<const std::string>(
        nlohmann::json{{"ok", true}, {"accepted", writes.size()}}.dump());
    Commit(std::move(writes), "events", body, std::move(done));
}

void Service::Commit(std::vector<StoreWrite> writes, std::string op, std::shared_ptr<const std::string> okBody,
                     std::function<void(ServiceReply)> done)
{
    // Both the callback and the refusal below need done. Moving it straight into the callback
    // would leave nothing to answer with when Submit refuses.
    auto shared = std::make_shared<std::function<void(ServiceReply)>>(std::move(done));
    // The callback can run on a writer thread after this method has returned, so it holds copies
    // and no reference to the request.
    bool queued = writer_.Submit(std::move(writes), [shared, op, okBody](bool committed) {
        if (committed)
            (*shared)(Reply(200, op, okBody));
        else
            (*shared)(Reply(503, op, Error("the store cannot write now; try again later")));
    });
    // A full queue is answered here, on the caller's thread. Submit must not also run the callback
    // when it returns false, or done would be called twice.
    if (!queued)
        (*shared)(Reply(503, op, Error("the server is busy; try again later")));
}

} // namespace crypta::server

// What the server answers, apart from the transport: the leaderboard, remote configuration, the analytics
// ingest and the health check, with the per-device and per-address limits.
//
// A handler either answers at once (reads, refusals) or hands its writes to the group-commit writer and answers
// when they are committed; `done` is then called on a writer thread, and the transport moves the reply back to
// the connection's own thread.
#pragma once

#include "server/RateLimiter.h"
#include "server/RemoteConfig.h"
#include "server/TopListCache.h"
#include "server/WriteBatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace crypta::server {

struct ServiceRequest {
    std::string method;         // "GET", "POST", ...
    std::string target;         // path and query as received
    std::string body;
    std::string clientAddress;  // for the per-address limit
};

struct ServiceReply {
    int status = 200;
    std::shared_ptr<const std::string> body;  // shared: cached replies are not copied per request
    std::string op;                           // what the log line names ("gettoplist", "config", ...)
};

struct ServiceLimits {
    double devicePerSecond = 2;      // per device id: requests earned back per second
    double deviceBurst = 20;
    double addressPerSecond = 50;    // per client address (many players may share one address)
    double addressBurst = 500;
    int topRows = 100;
    std::chrono::milliseconds topRefresh{1000};
    std::size_t maxEventsPerBatch = 100;
};

class Service {
public:
    Service(Store& store, WriteBatcher& writer, RemoteConfig& config, const ServiceLimits& limits);

    void Handle(const ServiceRequest& request, std::function<void(ServiceReply)> done);

    // {"ok":false,"error":"..."} with the reason JSON-escaped.
    static std::shared_ptr<const std::string> Error(std::string_view reason);

private:
    void Leaderboard(const ServiceRequest& request, const class Query& query, std::function<void(ServiceReply)> done);
    void Events(const ServiceRequest& request, std::function<void(ServiceReply)> done);
    void Commit(std::vector<StoreWrite> writes, std::string op, std::shared_ptr<const std::string> okBody,
                std::function<void(ServiceReply)> done);

    Store& store_;
    WriteBatcher& writer_;
    RemoteConfig& config_;
    ServiceLimits limits_;
    RateLimiter perDevice_;
    RateLimiter perAddress_;
    TopListCache topList_;
};

} // namespace crypta::server

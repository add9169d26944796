// Token buckets per key (a device id, a client address): a key may spend `burst` requests at once and earns
// `perSecond` back. Thread-safe; the table is split into shards so that threads rarely share a lock, and each
// shard forgets keys whose bucket is full again, so its memory follows the keys active lately, not all ever seen.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace crypta::server {

class RateLimiter {
public:
    // perSecond <= 0 turns the limit off.
    RateLimiter(double perSecond, double burst);
    bool Allow(std::string_view key, std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    bool Enabled() const { return perSecond_ > 0; }

private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
        std::chrono::steady_clock::time_point lastSweep;
    };
    double perSecond_;
    double burst_;
    std::vector<Shard> shards_;
};

} // namespace crypta::server

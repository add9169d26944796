/*
 * Refills buckets without a timer: each check credits its key for the time since the last one,
 * then tries to take a token. The key's hash picks a shard, and that shard's mutex covers the
 * sweep, the refill and the spending. A refused request costs no token.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <functional>

namespace crypta::server {

// A request costs a whole token, so a burst below 1 would refuse everything.
RateLimiter::RateLimiter(double perSecond, double burst)
    : perSecond_(perSecond), burst_(std::max(1.0, burst)), shards_(64)
{
}

bool RateLimiter::Allow(std::string_view key, std::chrono::steady_clock::time_point now)
{
    if (perSecond_ <= 0)
        return true;
    Shard& shard = shards_[std::hash<std::string_view>{}(key) % shards_.size()];
    std::lock_guard lock(shard.mutex);
    // Forget full buckets now and then: a key not seen for burst/perSecond seconds would be full anyway.
    double refill = burst_ / perSecond_;
    if (now - shard.lastSweep > std::chrono::duration<double>(std::max(refill, 10.0))) {
        std::erase_if(shard.buckets, [&](const auto& entry) {
            return std::chrono::duration<double>(now - entry.second.last).count() >= refill;
        });
        shard.lastSweep = now;
    }
    auto [it, fresh] = shard.buckets.try_emplace(std::string(key), Bucket{burst_, now});
    Bucket& bucket = it->second;
    if (!fresh) {
        double elapsed = std::chrono::duration<double>(now - bucket.last).count();
        // With burst 5 and 2 per second, an empty bucket holds 3 after 1.5 seconds.
        bucket.tokens = std::min(burst_, bucket.tokens + elapsed * perSecond_);
        bucket.last = now;
    }
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

} // namespace crypta::server

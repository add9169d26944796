/*
 * Turns the store's best rows into one JSON text and hands that same text to its readers. A read
 * first decides whether a refresh is due; if it gets the refresh lock, it queries the store,
 * publishes the new text under a second lock and raises the version. Each thread keeps its own
 * copy with the version it was taken at, and goes back to the shared text only when the version or
 * the cache differs.
 */
#include "server/TopListCache.h"

#include "server/LeaderboardRules.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace crypta::server {
namespace {
// Ids start at 1, so a fresh thread copy, whose cache is 0, matches no cache.
std::uint64_t NextId()
{
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
} // namespace

TopListCache::TopListCache(Store& store, int rows, std::chrono::milliseconds period,
                           std::function<std::uint64_t()> generation)
    : store_(store), rows_(rows), period_(period), generation_(std::move(generation)), id_(NextId())
{
}

std::string TopListCache::Build(const std::vector<TopRow>& rows)
{
    nlohmann::json players = nlohmann::json::array();
    int rank = 0;
    for (const TopRow& row : rows) {
        players.push_back({{"rank", std::to_string(++rank)},
                           {"name", row.name},
                           {"country", row.country},
                           {"money", FormatMoney(row.money)}});
    }
    // Stored names are valid UTF-8 (CleanName), but a row written by other means must not break the reply:
    // such bytes are replaced, never passed through.
    return nlohmann::json{{"count", static_cast<int>(rows.size())}, {"leaderPlayers", players}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::shared_ptr<const std::string> TopListCache::Reply()
{
    std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
    bool built = version_.load(std::memory_order_acquire) != 0;
    bool due = !built || now - builtAt_.load(std::memory_order_relaxed) >=
                             std::chrono::duration_cast<std::chrono::nanoseconds>(period_).count();
    if (due && (!built || store_.Shared() || generation_() != builtGeneration_.load(std::memory_order_relaxed))) {
        std::unique_lock refresh(refreshMutex_, std::defer_lock);
        // Without a reply yet every reader waits for the first; afterwards a reader never waits for another's
        // refresh, it answers the reply before it.
        if (built ? refresh.try_lock() : (refresh.lock(), true)) {
            // Taken before the query: a commit that lands while the list is being read then leaves
            // a generation newer than the one stored, and the next due read refreshes again. Taken
            // afterwards, that commit could be missed.
            std::uint64_t generation = generation_();
            try {
                auto fresh = std::make_shared<const std::string>(Build(store_.TopList(rows_)));
                std::lock_guard lock(replyMutex_);
                reply_ = std::move(fresh);
                builtGeneration_.store(generation, std::memory_order_relaxed);
                builtAt_.store(now, std::memory_order_relaxed);
                // Raised last, with release order: a thread that sees the new version also sees
                // the build time and generation stored above.
                version_.fetch_add(1, std::memory_order_release);
            } catch (const StoreError& e) {
                std::fprintf(stderr, "top list: cannot be read: %s\n", e.what());
                if (version_.load(std::memory_order_acquire) == 0)
                    throw;
                builtAt_.store(now, std::memory_order_relaxed);   // retried after the period; the last list is served
            }
        }
    }
    struct ThreadCopy {
        std::uint64_t cache = 0;
        std::uint64_t version = 0;
        std::shared_ptr<const std::string> reply;
    };
    thread_local ThreadCopy copy;
    std::uint64_t version = version_.load(std::memory_order_acquire);
    if (copy.cache != id_ || copy.version != version || !copy.reply) {
        std::lock_guard lock(replyMutex_);
        copy.cache = id_;
        // Read again under the lock, where version and reply change together, so the copy never
        // pairs an old text with a newer number.
        copy.version = version_.load(std::memory_order_relaxed);
        copy.reply = reply_;
    }
    if (!copy.reply)
        throw StoreError("the top list could not be read yet");
    return copy.reply;
}

} // namespace crypta::server

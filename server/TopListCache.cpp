#include "server/TopListCache.h"

#include "server/LeaderboardRules.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace crypta::server {

TopListCache::TopListCache(Store& store, int rows, std::chrono::milliseconds period,
                           std::function<std::uint64_t()> generation)
    : store_(store), rows_(rows), period_(period), generation_(std::move(generation))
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
    auto now = std::chrono::steady_clock::now();
    std::shared_ptr<const std::string> current;
    std::chrono::steady_clock::time_point builtAt;
    std::uint64_t builtGeneration;
    {
        std::lock_guard lock(replyMutex_);
        current = reply_;
        builtAt = builtAt_;
        builtGeneration = builtGeneration_;
    }
    bool due = !current || now - builtAt >= period_;
    if (due && (store_.Shared() || generation_() != builtGeneration || !current)) {
        std::unique_lock refresh(refreshMutex_, std::defer_lock);
        // Without a reply yet every reader waits for the first; afterwards a reader never waits for another's
        // refresh, it answers the reply before it.
        if (current ? refresh.try_lock() : (refresh.lock(), true)) {
            std::uint64_t generation = generation_();
            try {
                auto fresh = std::make_shared<const std::string>(Build(store_.TopList(rows_)));
                std::lock_guard lock(replyMutex_);
                reply_ = fresh;
                builtAt_ = now;
                builtGeneration_ = generation;
                current = fresh;
            } catch (const StoreError& e) {
                std::fprintf(stderr, "top list: cannot be read: %s\n", e.what());
                if (!current)
                    throw;
                std::lock_guard lock(replyMutex_);
                builtAt_ = now;   // retried after the period, meanwhile the last good list is served
            }
        } else if (!current) {
            std::lock_guard lock(replyMutex_);
            current = reply_;
        }
    }
    return current;
}

} // namespace crypta::server

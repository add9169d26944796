// The top list reply, built at most once per refresh period and shared by every reader, so that a burst of
// top-list requests costs one query and reads never queue behind the writer.
//
// Refreshed on a read once the period has passed and something may have changed: a commit of this process (the
// writer's generation moved), or any time for a store other processes also write (PostgreSQL). One reader
// refreshes; the others take the reply before it meanwhile.
#pragma once

#include "server/Store.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace crypta::server {

class TopListCache {
public:
    // generation: the writer's commit count; period: the shortest time between two queries (0: every change).
    TopListCache(Store& store, int rows, std::chrono::milliseconds period, std::function<std::uint64_t()> generation);

    // The reply body ({"count":N,"leaderPlayers":[...]}); throws StoreError when no list could ever be read.
    std::shared_ptr<const std::string> Reply();

    // The body for these rows (rank 1 first), every field a JSON string as the game reads it.
    static std::string Build(const std::vector<TopRow>& rows);

private:
    Store& store_;
    const int rows_;
    const std::chrono::milliseconds period_;
    std::function<std::uint64_t()> generation_;
    std::mutex refreshMutex_;   // held by the one reader that refreshes
    std::mutex replyMutex_;     // guards reply_ (a shared_ptr copy is not atomic)
    std::shared_ptr<const std::string> reply_;
    // Read by every request without a lock: each server thread keeps its own copy of reply_ and takes the lock
    // only when version_ says a new reply was built.
    std::atomic<std::uint64_t> version_{0};
    std::atomic<std::int64_t> builtAt_{0};   // steady clock, nanoseconds
    std::atomic<std::uint64_t> builtGeneration_{~std::uint64_t{0}};
    const std::uint64_t id_;                 // tells the thread copies of two caches apart
};

} // namespace crypta::server

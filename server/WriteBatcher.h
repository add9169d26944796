// Group commit: requests that write wait in one bounded queue; a writer thread takes everything waiting (up to a
// batch size), commits it as one transaction and only then answers each request.
//
// Why: a synced commit costs about the same for one row as for hundreds, so batching is what lets the store
// keep up while every "ok" still means "committed". The queue is bounded so that a store that falls behind makes
// the server answer 503 at once instead of holding more and more requests in memory.
#pragma once

#include "server/Store.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace crypta::server {

class WriteBatcher {
public:
    // done(true) once the write is committed, done(false) when the store refused its batch. Runs on a writer thread.
    using Done = std::function<void(bool committed)>;

    WriteBatcher(Store& store, std::size_t queueLimit, std::size_t batchLimit);
    // Finishes every write already queued, then stops the writers.
    ~WriteBatcher();

    // Queues writes that must be committed together (one request's). False, and nothing queued, when the queue
    // is full: the caller answers 503.
    bool Submit(std::vector<StoreWrite> writes, Done done);
    // Writes committed since start (for the health answer and the cache).
    std::uint64_t Committed() const;
    std::size_t Waiting() const;
    // The generation bumps after every commit; the top-list cache compares it.
    std::uint64_t Generation() const;

private:
    struct Job {
        std::vector<StoreWrite> writes;
        Done done;
    };
    void Run(int writer);

    Store& store_;
    const std::size_t queueLimit_;
    const std::size_t batchLimit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::size_t queuedWrites_ = 0;
    bool stopping_ = false;
    std::uint64_t committed_ = 0;
    std::atomic<std::uint64_t> generation_{0};   // read by every top-list request: no lock
    std::vector<std::thread> writers_;
};

} // namespace crypta::server

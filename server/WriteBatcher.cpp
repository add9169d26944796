/*
 * Gathers the writes of many requests into shared transactions. Submitting only queues a request's
 * writes; each writer thread sleeps until there is work, takes whole requests from the front,
 * applies them as one batch and then calls their callbacks with the outcome. One mutex guards the
 * queue, its write count, the stop flag and the commit count. On destruction new writes are
 * refused, and the threads drain the queue before they are joined.
 */
#include "server/WriteBatcher.h"

#include <algorithm>
#include <cstdio>

namespace crypta::server {

WriteBatcher::WriteBatcher(Store& store, std::size_t queueLimit, std::size_t batchLimit)
    : store_(store), queueLimit_(queueLimit), batchLimit_(batchLimit)
{
    for (int i = 0; i < store.WriterCount(); ++i)
        writers_.emplace_back([this, i] { Run(i); });
}

WriteBatcher::~WriteBatcher()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& writer : writers_)
        writer.join();
}

bool WriteBatcher::Submit(std::vector<StoreWrite> writes, Done done)
{
    {
        std::lock_guard lock(mutex_);
        // The limit counts single writes, not requests, and a batch already taken no longer
        // counts. On false, done is not called.
        if (stopping_ || queuedWrites_ + writes.size() > queueLimit_)
            return false;
        queuedWrites_ += writes.size();
        queue_.push_back(Job{std::move(writes), std::move(done)});
    }
    wake_.notify_one();
    return true;
}

std::uint64_t WriteBatcher::Committed() const
{
    std::lock_guard lock(mutex_);
    return committed_;
}

std::size_t WriteBatcher::Waiting() const
{
    std::lock_guard lock(mutex_);
    return queuedWrites_;
}

std::uint64_t WriteBatcher::Generation() const
{
    return generation_.load(std::memory_order_acquire);
}

void WriteBatcher::Run(int writer)
{
    std::vector<Job> jobs;
    std::vector<StoreWrite> batch;
    for (;;) {
        jobs.clear();
        batch.clear();
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;   // stopping, and everything queued is written
            // With several writer connections each takes its share of what waits, so that they commit side by
            // side instead of one taking everything while the others idle.
            std::size_t writers = static_cast<std::size_t>(std::max(1, store_.WriterCount()));
            // Rounded up: 10 waiting writes and 4 writers give (10 + 3) / 4 = 3, unless
            // batchLimit_ is lower.
            std::size_t limit = std::min(batchLimit_, std::max<std::size_t>(1, (queuedWrites_ + writers - 1) / writers));
            std::size_t taken = 0;
            // The first request is taken whatever its size, or one larger than the limit would
            // block the queue. Requests are never split, which keeps each in one transaction.
            while (!queue_.empty() && (taken == 0 || taken + queue_.front().writes.size() <= limit)) {
                taken += queue_.front().writes.size();
                jobs.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
            queuedWrites_ -= taken;
        }
        for (Job& job : jobs)
            for (StoreWrite& write : job.writes)
                batch.push_back(std::move(write));
        bool committed = true;
        try {
            store_.Apply(batch, writer);
        } catch (const StoreError& e) {
            std::fprintf(stderr, "store: a batch of %zu writes was refused: %s\n", batch.size(), e.what());
            committed = false;
        }
        // Counted before the callbacks run, so whoever is told of the commit already finds the new
        // generation.
        if (committed) {
            std::lock_guard lock(mutex_);
            committed_ += batch.size();
            generation_.fetch_add(1, std::memory_order_release);
        }
        // Called without holding the mutex, so a callback may itself call Submit.
        for (Job& job : jobs)
            job.done(committed);
    }
}

} // namespace crypta::server

/*
 * Collects log lines in memory and writes them out from a background thread. Add touches one
 * buffer under its own mutex; Flush empties the buffers in turn. The destructor stops and joins
 * the thread before a last Flush.
 */
#include "server/RequestLog.h"

#include <chrono>

namespace crypta::server {

RequestLog::RequestLog(std::FILE* out, int threads) : out_(out)
{
    for (int i = 0; i < threads; ++i)
        buffers_.push_back(std::make_unique<Buffer>());
    flusher_ = std::thread([this] {
        std::unique_lock lock(stopMutex_);
        // False after 200 ms without a stop, which means flush; true ends the loop. The lock is
        // released during Flush so that the destructor need not wait for the disk to set
        // stopping_.
        while (!stopWake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; })) {
            lock.unlock();
            Flush();
            lock.lock();
        }
    });
}

RequestLog::~RequestLog()
{
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopWake_.notify_all();
    flusher_.join();
    Flush();
}

void RequestLog::Add(int thread, std::string_view line)
{
    Buffer& buffer = *buffers_[static_cast<std::size_t>(thread) % buffers_.size()];
    std::lock_guard lock(buffer.mutex);
    std::size_t start = buffer.text.size();
    buffer.text.append(line);
    // Runs before the newline is added, so an entry cannot break into two lines.
    for (std::size_t i = start; i < buffer.text.size(); ++i)
        if (static_cast<unsigned char>(buffer.text[i]) < 0x20 || buffer.text[i] == 0x7F)
            buffer.text[i] = '?';
    buffer.text += '\n';
}

void RequestLog::Flush()
{
    std::lock_guard flushLock(flushMutex_);
    std::string text;
    for (auto& buffer : buffers_) {
        {
            std::lock_guard lock(buffer->mutex);
            // Swapping under the lock keeps Add from waiting for the write.
            text.swap(buffer->text);
        }
        if (!text.empty())
            std::fwrite(text.data(), 1, text.size(), out_);
        text.clear();
    }
    std::fflush(out_);
}

} // namespace crypta::server

// One line per request (time, client, method, path and op, status, reply bytes, microseconds), buffered: each
// server thread appends to its own buffer and a flusher thread writes the buffers out a few times a second, so
// that logging costs a request a memory copy and never a write to the disk.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace crypta::server {

class RequestLog {
public:
    // Writes to `out` (stdout, or a file the caller opened); `threads` buffers, one per server thread.
    RequestLog(std::FILE* out, int threads);
    ~RequestLog();   // flushes what is left

    // Thread `thread` (0..threads-1) adds a line (without its newline). Control characters are shown as '?'.
    void Add(int thread, std::string_view line);
    void Flush();

private:
    struct Buffer {
        std::mutex mutex;
        std::string text;
    };
    std::FILE* out_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
    std::mutex flushMutex_;
    std::mutex stopMutex_;
    std::condition_variable stopWake_;
    bool stopping_ = false;
    std::thread flusher_;
};

} // namespace crypta::server

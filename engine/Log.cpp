#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace crypta {

namespace {
// The log is the process's, like its standard error: games in several threads write to it under one lock (a sink
// that logs again from inside itself takes it a second time).
std::recursive_mutex sinkLock;

Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level)
{
    switch(level)
    {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    std::lock_guard<std::recursive_mutex> lock(sinkLock);
    Sink& sink = CurrentSink();
    if(sink)
        sink(level, message);
    else
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard<std::recursive_mutex> lock(sinkLock);
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture()
{
    previous = Log::SetSink([this](LogLevel, std::string_view message) {
        all.append(message);
        all.push_back('\n');
    });
}

LogCapture::~LogCapture()
{
    Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view text) const
{
    return all.find(text) != std::string::npos;
}

} // namespace crypta

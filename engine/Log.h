#pragma once
// The game's log: one process-wide sink that tests can capture and the game sends to stderr (thread-safe).

#include <functional>
#include <string>
#include <string_view>

namespace crypta {

enum class LogLevel { Info, Warning, Error };

// Where log lines go; replaceable so tests can assert on messages.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty function restores the default (stderr). Returns the previous sink.
    static Sink SetSink(Sink sink);
};

// Captures every log line while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether some captured line contains the text.
    bool Contains(std::string_view text) const;
    const std::string& All() const { return all; }

private:
    std::string all;
    Log::Sink previous;
};

} // namespace crypta

// The remote configuration values set by the operator: a JSON file of key -> value that the server reads at
// start and again whenever it changes (checked at most once a second, on request).
//
// Values are served as text, because the game compares every remote value's text form (an integer 2 reads "2",
// true reads "true"). A file that cannot be read or holds anything but an object of short keys and scalar values
// is refused with a message in the log, and the values read before stay in force.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace crypta::server {

class RemoteConfig {
public:
    // An empty path: no values set (the game keeps its defaults).
    explicit RemoteConfig(std::filesystem::path file);

    // The reply body of the configuration endpoint: {"values":{"key":"text",...},"version":"..."}.
    std::shared_ptr<const std::string> Reply();

    // Parses the file's text; false with a reason when it is refused (for the loader and the tests).
    static bool Parse(const std::string& text, std::map<std::string, std::string>& values, std::string& why);

private:
    void Reload();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::chrono::steady_clock::time_point lastCheck_{};
    std::filesystem::file_time_type lastWrite_{};
    std::uintmax_t lastSize_ = 0;
    bool loadedOnce_ = false;
    std::shared_ptr<const std::string> reply_;
};

} // namespace crypta::server

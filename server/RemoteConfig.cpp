/*
 * Keeps one finished JSON reply in memory and rebuilds it when the file's write time or size
 * changes. Reply checks the file at most once a second under the mutex and hands out a shared
 * pointer to the current text. Reload replaces that text only after Parse has accepted the whole
 * file.
 */
#include "server/RemoteConfig.h"

#include "server/Utf8.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace crypta::server {
namespace {
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr std::size_t kMaxKeys = 200;
constexpr std::size_t kMaxKeyBytes = 64;
constexpr std::size_t kMaxValueBytes = 1024;

std::string Body(const std::map<std::string, std::string>& values, const std::string& version)
{
    nlohmann::json values_json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        values_json[key] = value;
    return nlohmann::json{{"values", values_json}, {"version", version}}.dump();
}
} // namespace

// An empty reply with version "0" comes first, so Reply has something to return even if the file
// is refused. Reload needs no lock here, as no other thread can reach the object yet.
RemoteConfig::RemoteConfig(std::filesystem::path file) : file_(std::move(file))
{
    reply_ = std::make_shared<const std::string>(Body({}, "0"));
    if (!file_.empty())
        Reload();
}

// Stops at the first fault, so values may be partly filled when it returns false.
bool RemoteConfig::Parse(const std::string& text, std::map<std::string, std::string>& values, std::string& why)
{
    values.clear();
    // The last argument turns exceptions off: broken JSON comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = "it is not one JSON object of key -> value";
        return false;
    }
    if (json.size() > kMaxKeys) {
        why = "it holds more than " + std::to_string(kMaxKeys) + " keys";
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (key.empty() || key.size() > kMaxKeyBytes || !ValidUtf8(key)) {
            why = "the key \"" + key.substr(0, kMaxKeyBytes) + "\" is empty or too long";
            return false;
        }
        std::string textValue;
        if (value.is_string())
            textValue = value.get<std::string>();
        else if (value.is_boolean())
            textValue = value.get<bool>() ? "true" : "false";
        else if (value.is_number_integer())
            textValue = value.dump();
        else if (value.is_number_float())
            textValue = value.dump();
        else {
            why = "the value of \"" + key + "\" is not text, a number or true/false";
            return false;
        }
        if (textValue.size() > kMaxValueBytes) {
            why = "the value of \"" + key + "\" is longer than " + std::to_string(kMaxValueBytes) + " bytes";
            return false;
        }
        values[key] = textValue;
    }
    return true;
}

// Apart from the constructor, callers must hold mutex_, which guards reply_ and the last* fields.
void RemoteConfig::Reload()
{
    std::error_code ec;
    auto write = std::filesystem::last_write_time(file_, ec);
    auto size = ec ? 0 : std::filesystem::file_size(file_, ec);
    if (ec) {
        if (!loadedOnce_ || lastSize_ != 0)
            std::fprintf(stderr, "remote config: cannot read %s (%s); the values read before stay in force\n",
                         file_.c_str(), ec.message().c_str());
        // Size 0 marks the file as unreadable, so the message is not repeated at each check. When
        // the file returns with content, its size differs and it is read again, even with an old
        // write time.
        lastSize_ = 0;
        loadedOnce_ = true;
        return;
    }
    if (loadedOnce_ && write == lastWrite_ && size == lastSize_)
        return;
    // Noted before the checks below, so a refused file is reported once and not read again until
    // it changes.
    lastWrite_ = write;
    lastSize_ = size;
    loadedOnce_ = true;
    if (size > kMaxFileBytes) {
        std::fprintf(stderr, "remote config: %s is larger than %zu bytes; the values read before stay in force\n",
                     file_.c_str(), kMaxFileBytes);
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, std::string> values;
    std::string why;
    if (!Parse(text.str(), values, why)) {
        std::fprintf(stderr, "remote config: %s is refused: %s; the values read before stay in force\n",
                     file_.c_str(), why.c_str());
        return;
    }
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(write.time_since_epoch()).count();
    // Builds a new string instead of changing the old one, which earlier callers may still be
    // sending.
    reply_ = std::make_shared<const std::string>(Body(values, std::to_string(stamp)));
    std::fprintf(stderr, "remote config: %zu values from %s\n", values.size(), file_.c_str());
}

std::shared_ptr<const std::string> RemoteConfig::Reply()
{
    std::lock_guard lock(mutex_);
    auto now = std::chrono::steady_clock::now();
    if (!file_.empty() && now - lastCheck_ >= std::chrono::seconds(1)) {
        // Set before the reload, so a file that fails also waits a second for its next check.
        lastCheck_ = now;
        Reload();
    }
    return reply_;
}

} // namespace crypta::server

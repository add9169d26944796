#pragma once
// The persistent key-value settings store: every key holds one 32-bit integer, 32-bit float or text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a key holds.
enum class SettingKind { Int, Float, Text };

// One stored value as the headless driver and diagnostics see it.
struct SettingValue {
    SettingKind kind = SettingKind::Text;
    int32_t intValue = 0;
    float floatValue = 0.f;
    std::string textValue;
};

// Contract: a set is visible to every later get at once and has reached the backing storage when the call
// returns (a crash of the game loses nothing already set); Save() makes everything durable against power loss.
// Reading a key with another kind than it holds returns the default. Implementations never throw.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The typed reads and writes are the same for every store: a read is Get() checked for the kind, a write is
    // Put() of one value.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    void SetInt(std::string_view key, int32_t value);
    float GetFloat(std::string_view key, float defaultValue = 0.f);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetString(std::string_view key, std::string_view value);
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // The raw value and kind of a key, or nothing when absent.
    virtual std::optional<SettingValue> Get(std::string_view key) = 0;
    // Makes every set so far durable. False (with a logged message) when the storage refused it; the last
    // successful save is then still intact.
    virtual bool Save() = 0;

    // Whether everything set so far has reached the storage and the last save succeeded. While false the
    // values stay readable in this run, but the game should tell the player that progress is not being kept.
    virtual bool Healthy() { return true; }
    // Why the store is not healthy, in words fit for the log and the player; empty while it is healthy.
    virtual std::string LastError() { return {}; }

    // Keeps a stored text that could not be decoded aside, with the reason, before anything overwrites it.
    virtual void Quarantine(std::string_view key, std::string_view text, std::string_view reason) = 0;
    // The texts kept aside for a key, oldest first.
    virtual std::vector<std::string> QuarantinedTexts(std::string_view key) = 0;

protected:
    // Stores a value under a key, replacing whatever the key held.
    virtual void Put(std::string_view key, SettingValue value) = 0;
};

#pragma once
// The settings store kept in memory only: unit tests, the balance simulator and the default of a bare engine.

#include "engine/SettingsStore.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Holds every key in a map; nothing survives the process. Save() only counts the calls, so tests can tell that
// the game asked for durability, and a simulated storage failure lets screens show their "cannot save" message.
class MemorySettingsStore : public SettingsStore {
public:
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    std::optional<SettingValue> Get(std::string_view key) override;
    // Counts the call; false while a storage failure is simulated (the values stay readable, as with the
    // SQLite store on a full disk).
    bool Save() override;
    bool Healthy() override { return failure.empty(); }
    std::string LastError() override { return failure; }

    std::vector<std::pair<std::string, SettingValue>> AllValues() override;
    bool ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& values) override;

    void Quarantine(std::string_view key, std::string_view text, std::string_view reason) override;
    std::vector<std::string> QuarantinedTexts(std::string_view key) override;

    // How many times Save() was called.
    int SaveCount() const { return saveCount; }
    // Makes the store behave like storage that refuses writes, with this message; an empty message ends it.
    void SimulateStorageFailure(std::string message) { failure = std::move(message); }
    // Every key, in key order; for diagnostics and tests.
    const std::map<std::string, SettingValue, std::less<>>& Values() const { return values; }

private:
    struct QuarantinedText {
        std::string text;
        std::string reason;
    };

    void Put(std::string_view key, SettingValue value) override;

    std::map<std::string, SettingValue, std::less<>> values;
    std::map<std::string, std::vector<QuarantinedText>, std::less<>> quarantine;
    std::string failure;
    int saveCount = 0;
};

#pragma once
// The settings store kept in memory only: unit tests, the balance simulator and the default of a bare engine.

#include "engine/SettingsStore.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace crypta {

// Holds every key in a map; nothing survives the process. Save() only counts the calls, so tests can tell that
// the game asked for durability, and a simulated storage failure lets screens show their "cannot save" message.
// A group of writes is trivially whole here: its writes are visible at once, and its commit answers false while a
// storage failure is simulated (the changes stay readable, as they do in the SQLite store).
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

    // Records the reason (see BackupReasons); there is nothing to copy, so it answers true.
    bool KeepBackup(std::string_view reason) override;

    std::vector<std::pair<std::string, SettingValue>> AllValues() override;
    // Changes nothing and answers false while a storage failure is simulated, or inside a group of writes (as the
    // SQLite store does).
    bool ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& values) override;

    void Quarantine(std::string_view key, std::string_view text, std::string_view reason) override;
    std::vector<std::string> QuarantinedTexts(std::string_view key) override;

    // How many times Save() was called.
    int SaveCount() const { return saveCount; }
    // The reasons of every KeepBackup() call, oldest first: lets tests see that progress was backed up before
    // something deleted it.
    const std::vector<std::string>& BackupReasons() const { return backupReasons; }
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
    bool CommitGroup() override;

    std::map<std::string, SettingValue, std::less<>> values;
    std::map<std::string, std::vector<QuarantinedText>, std::less<>> quarantine;
    std::string failure;
    std::vector<std::string> backupReasons;
    int saveCount = 0;
};

} // namespace crypta

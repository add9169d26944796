/*
 * Keeps values and quarantined texts in two sorted maps that live only as long as the object. One
 * string steers the outcomes: while the failure message is empty, Save, CommitGroup and ReplaceAll
 * can succeed, and otherwise they log it and answer false. Writes through Put reach the map at
 * once, so a commit that answers false undoes nothing.
 */
#include "engine/MemorySettingsStore.h"

#include "engine/Log.h"

namespace crypta {

bool MemorySettingsStore::HasKey(std::string_view key)
{
    return values.find(key) != values.end();
}

void MemorySettingsStore::DeleteKey(std::string_view key)
{
    auto found = values.find(key);
    if(found != values.end())
        values.erase(found);
}

std::optional<SettingValue> MemorySettingsStore::Get(std::string_view key)
{
    auto found = values.find(key);
    if(found == values.end())
        return std::nullopt;
    return found->second;
}

bool MemorySettingsStore::Save()
{
    // Counted before the failure check, so a save that fails still shows in SaveCount().
    ++saveCount;
    if(!failure.empty())
    {
        Log::Error("Settings store: save failed: " + failure);
        return false;
    }
    return true;
}

void MemorySettingsStore::Quarantine(std::string_view key, std::string_view text, std::string_view reason)
{
    auto found = quarantine.find(key);
    // The key is copied into a string only for its first text; later ones append to the same list,
    // oldest first, with duplicates kept.
    if(found == quarantine.end())
        found = quarantine.emplace(std::string(key), std::vector<QuarantinedText>{}).first;
    found->second.push_back({std::string(text), std::string(reason)});
}

std::vector<std::string> MemorySettingsStore::QuarantinedTexts(std::string_view key)
{
    std::vector<std::string> texts;
    auto found = quarantine.find(key);
    if(found != quarantine.end())
        for(const QuarantinedText& entry : found->second)
            texts.push_back(entry.text);
    return texts;
}

void MemorySettingsStore::Put(std::string_view key, SettingValue value)
{
    auto found = values.find(key);
    if(found == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
}

std::vector<std::pair<std::string, SettingValue>> MemorySettingsStore::AllValues()
{
    return {values.begin(), values.end()};
}

bool MemorySettingsStore::ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& replacement)
{
    // Both refusals come before the clear, so a refused call leaves the old values whole.
    if(InTransaction())
    {
        Log::Error("Settings store: ReplaceAll inside a group of writes was refused; call it outside any group");
        return false;
    }
    if(!failure.empty())
    {
        Log::Error("Settings store: cannot replace the saved game: " + failure +
                   "; it still holds what it held before");
        return false;
    }
    BeginTransaction();
    values.clear();
    // A key listed twice keeps its last value: the pairs a=1, a=2 leave a=2.
    for(const auto& [key, value] : replacement)
        values.insert_or_assign(key, value);
    return CommitTransaction();
}

bool MemorySettingsStore::CommitGroup()
{
    if(failure.empty())
        return true;
    Log::Error("Settings store: a group of writes did not reach the storage: " + failure);
    return false;
}

bool MemorySettingsStore::KeepBackup(std::string_view reason)
{
    backupReasons.emplace_back(reason);
    return true;
}

} // namespace crypta

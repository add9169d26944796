#include "engine/MemorySettingsStore.h"

#include "engine/Log.h"

int32_t MemorySettingsStore::GetInt(std::string_view key, int32_t defaultValue)
{
    auto found = values.find(key);
    if(found == values.end() || found->second.kind != SettingKind::Int)
        return defaultValue;
    return found->second.intValue;
}

void MemorySettingsStore::SetInt(std::string_view key, int32_t value)
{
    SettingValue stored;
    stored.kind = SettingKind::Int;
    stored.intValue = value;
    Put(key, std::move(stored));
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue)
{
    auto found = values.find(key);
    if(found == values.end() || found->second.kind != SettingKind::Float)
        return defaultValue;
    return found->second.floatValue;
}

void MemorySettingsStore::SetFloat(std::string_view key, float value)
{
    SettingValue stored;
    stored.kind = SettingKind::Float;
    stored.floatValue = value;
    Put(key, std::move(stored));
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue)
{
    auto found = values.find(key);
    if(found == values.end() || found->second.kind != SettingKind::Text)
        return std::string(defaultValue);
    return found->second.textValue;
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value)
{
    SettingValue stored;
    stored.kind = SettingKind::Text;
    stored.textValue = std::string(value);
    Put(key, std::move(stored));
}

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

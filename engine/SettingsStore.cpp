/*
 * Turns typed reads and writes into the virtual Get() and Put(), and counts nested transactions so
 * that only the outermost pair calls BeginGroup() and CommitGroup().
 */
#include "engine/SettingsStore.h"

namespace crypta {

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue)
{
    std::optional<SettingValue> value = Get(key);
    // A key holding the float 3.0 gives defaultValue, not 3.
    return value && value->kind == SettingKind::Int ? value->intValue : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int32_t value)
{
    SettingValue stored;
    stored.kind = SettingKind::Int;
    stored.intValue = value;
    Put(key, std::move(stored));
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue)
{
    std::optional<SettingValue> value = Get(key);
    return value && value->kind == SettingKind::Float ? value->floatValue : defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    SettingValue stored;
    stored.kind = SettingKind::Float;
    stored.floatValue = value;
    Put(key, std::move(stored));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue)
{
    std::optional<SettingValue> value = Get(key);
    return value && value->kind == SettingKind::Text ? std::move(value->textValue) : std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    SettingValue stored;
    stored.kind = SettingKind::Text;
    stored.textValue = std::string(value);
    Put(key, std::move(stored));
}

void SettingsStore::BeginTransaction()
{
    // The old depth decides: 0 begins the group, 1 only nests.
    if(transactionDepth++ == 0)
        BeginGroup();
}

bool SettingsStore::CommitTransaction()
{
    // An unmatched commit must not push the depth below 0, or the next begin would skip
    // BeginGroup().
    if(transactionDepth <= 0)
        return true;
    if(--transactionDepth > 0)
        return true;
    // The depth is already 0 here, so InTransaction() is false during CommitGroup().
    return CommitGroup();
}

} // namespace crypta

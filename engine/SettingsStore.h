#pragma once
// The persistent key-value settings store: every key holds one 32-bit integer, 32-bit float or text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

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
// returns, or inside a group of writes when the group ends (a crash of the game loses nothing already set);
// Save() makes everything durable against power loss.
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

    // ---- groups of writes ----
    // Every set and delete between BeginTransaction() and the matching CommitTransaction() reaches the storage
    // together or not at all: a crash in between leaves the storage as it was before the group. Groups nest; only
    // the outermost commit writes. When the storage refuses the group, all of its changes stay readable in this
    // run and are retried together by the next Save() (the store is then unhealthy); the group is never split.
    // Reads inside a group see its writes at once. A Save() called inside a group is carried out when the
    // outermost group ends. A group commit is not a sync: it survives a crash of the game, and Save() makes it
    // survive a power loss as well.
    // Prefer the RAII form SettingsTransaction below, so that an early return cannot leave a group open.
    void BeginTransaction();
    // False when the group did not reach the storage (see above); true for an inner group.
    bool CommitTransaction();
    bool InTransaction() const { return transactionDepth > 0; }

    // ---- unreadable rows ----
    // Whether the key holds a stored row that cannot be used as any value (an unknown stored kind, an integer
    // beyond 32 bits, NULL): Get() reads such a key as absent. Once this returns true the row has been copied to
    // the quarantine, so the caller may overwrite it. Callers use it to tell "never saved" from "saved but
    // unreadable", which matters where the default would destroy progress.
    virtual bool HoldsUnreadable(std::string_view key) { return false; }

    // ---- backups ----
    // Keeps a copy of the whole store before something deletes progress (a game reset, an import); reason is a
    // short word used in the backup's name ("reset", "import"; anything but letters, digits and '_' becomes '_').
    // The copy holds everything set so far, changes the storage refused included, and every quarantined text.
    // Call it outside any group of writes. False, logged, when no copy could be made: the caller should then
    // not go on deleting. A store without files has nothing to copy and answers true.
    virtual bool KeepBackup(std::string_view reason) { return true; }
    // What the player should be told about the store's start, as one or two sentences: a database that was
    // unreadable and moved aside (naming the kept file) with the backup restored in its place (naming its time)
    // or a new game started; or that progress will not be kept in this run, and why (the folder cannot be
    // written, another running game holds the saved game). Empty when there is nothing to tell. The same text
    // for the whole run.
    virtual std::string StartNotice() { return {}; }

    // ---- the whole store at once (export and import of a saved game) ----
    // Every key with its value, in key order. Unreadable rows are not values and are left out.
    virtual std::vector<std::pair<std::string, SettingValue>> AllValues() = 0;
    // Replaces every key by exactly these values in one group (see above): afterwards the store holds these
    // and no others (unreadable rows are quarantined and go too). False when the storage refused it; unlike
    // other groups the store then still holds what it held before, nothing of the replacement waits for a save.
    // Call it outside any group; inside one it is refused (false, nothing changed).
    virtual bool ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& values) = 0;

    // Keeps a stored text that could not be decoded aside, with the reason, before anything overwrites it.
    virtual void Quarantine(std::string_view key, std::string_view text, std::string_view reason) = 0;
    // The texts kept aside for a key, oldest first.
    virtual std::vector<std::string> QuarantinedTexts(std::string_view key) = 0;

protected:
    // Stores a value under a key, replacing whatever the key held.
    virtual void Put(std::string_view key, SettingValue value) = 0;
    // The outermost group begins and ends; the default keeps no groups (every write stands alone).
    virtual void BeginGroup() {}
    virtual bool CommitGroup() { return true; }

private:
    int transactionDepth = 0;
};

// A group of writes for the length of a scope (see SettingsStore::BeginTransaction): committed by Commit() or,
// at the latest, when the scope ends. There is no rollback: the game computes a purchase or a sale whole
// before writing, so every change of a group belongs in the store.
class SettingsTransaction {
public:
    explicit SettingsTransaction(SettingsStore& store) : store(&store) { store.BeginTransaction(); }
    ~SettingsTransaction() { Commit(); }
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;
    // Ends the group now; false when it did not reach the storage. Later calls do nothing and answer true.
    bool Commit()
    {
        if(!store)
            return true;
        SettingsStore* ending = store;
        store = nullptr;
        return ending->CommitTransaction();
    }

private:
    SettingsStore* store;
};

} // namespace crypta

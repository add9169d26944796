#pragma once
// The settings store of the game: one SQLite database in the player's data folder.

#include "engine/Clock.h"
#include "engine/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace crypta {

// Keeps every key in dataDir/settings.db (WAL journal). Each set is its own autocommitted write, so a crash of
// the game loses nothing already set; Save() ends in a commit synced to disk, so a power loss after it loses
// nothing either. SQL is fixed text with bound parameters; keys, values and file names never become SQL. The store
// holds the file's lock while it is open: a second store on the same folder (a second game) cannot open it.
//
// Groups of writes (SettingsStore::BeginTransaction): the outermost group is one SQLite transaction, begun
// (BEGIN IMMEDIATE) by the group's first write and committed by its end without a sync (WAL with
// synchronous=NORMAL: a crash of the game keeps every committed group whole, a power loss may take the groups
// since the last Save()). When a write of the group or its COMMIT fails, the transaction is rolled back and every
// change of the group moves to the pending writes: reads still see them, the next Save() writes them with the
// rest in its one transaction, and the store is unhealthy until then. A group is never split. A Save() asked for
// inside a group is carried out when the outermost group ends.
//
// Unreadable rows: a stored row that is no value (an unknown kind, an integer beyond 32 bits, a NULL or a value
// of the wrong type in the kind's column) reads as absent. Before that, the first read copies a text description
// of the raw row (its kind and the type and value of each column) into the quarantine table, once, and no write
// or delete of the key replaces the row before that copy is in the database: when the copy cannot be written,
// the write waits in the pending writes with it, and Save() writes both in one transaction.
//
// Backups (KeepBackup): dataDir/settings.db.backup-<yyyyMMdd-HHmmss>-<reason>, written by VACUUM INTO through the
// store's own connection (so the lock stays held), synced, then renamed into place: a backup file is always a
// whole database. It holds everything set so far: the pending writes (those the storage refused) are added to
// the copy, or no backup is made. Only the five newest backups (by the time in their names) are kept. The time
// comes from the clock given to SetClock(), otherwise from the time given at Open() running on with the system's
// steady clock.
//
// Failures never throw and never lose what was saved:
// - A write the storage refuses (full disk, file-size limit, I/O error) is logged, stays readable for the rest
//   of the run and is retried by the next Save(); the store reports itself unhealthy (Healthy(), LastError())
//   until a Save() succeeds. The database keeps its last committed state.
// - A file that is not a readable database of this game (not a database, failing its quick check, other
//   tables) is moved aside with its -wal/-shm files to settings.db.unreadable-<yyyyMMdd-HHmmss>; the newest
//   backup that opens and passes the quick check is then copied in as settings.db (the backup file stays), or a
//   fresh store is started when none does. The log names every path, StartNotice() tells the player. Nothing
//   is ever deleted.
// - When the folder or the database cannot be opened at all (no permission, locked by another game), the files
//   are left alone and the store keeps its values in memory only, unhealthy, with the reason logged and told by
//   StartNotice(). A file the system lets the game read but not write is read, and every change stays in memory.
class SqliteSettingsStore : public SettingsStore {
public:
    // How many backups KeepBackup() leaves in the folder.
    static constexpr int keptBackups = 5;

    // Opens or creates dataDir/settings.db, creating the folder. Always returns a store (see above). now names
    // a file moved aside and starts the backup clock; without it the system time is used.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& dataDir,
                                                     std::optional<DateTime> now = std::nullopt);
    // Writes whatever is still pending (as Save() would), then closes the database.
    ~SqliteSettingsStore() override;
    // Only Open() makes stores.
    class Passkey {
        friend class SqliteSettingsStore;
        Passkey() = default;
    };
    SqliteSettingsStore(Passkey, std::filesystem::path databasePath, DateTime openedAt);
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    std::optional<SettingValue> Get(std::string_view key) override;
    bool Save() override;
    bool Healthy() override;
    std::string LastError() override;

    // True as well while the row's copy still waits to be written (the disk refused it): every write of the key
    // then waits with it, so the row is never replaced before its copy is in the database.
    bool HoldsUnreadable(std::string_view key) override;
    // Refused (false, logged) inside a group of writes: take the backup before the group begins. False as well
    // while the store has no database (memory only): there is no file to copy.
    bool KeepBackup(std::string_view reason) override;
    // The same sentence for the whole run.
    std::string StartNotice() override;

    std::vector<std::pair<std::string, SettingValue>> AllValues() override;
    // Refused (false, logged, nothing changed) inside a group of writes, whose failure could not be undone.
    bool ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& values) override;

    void Quarantine(std::string_view key, std::string_view text, std::string_view reason) override;
    std::vector<std::string> QuarantinedTexts(std::string_view key) override;

    // The clock that names backups from now on (the game's clock, so headless runs name them by their manual
    // time); it must outlive the store or be replaced by nullptr first.
    void SetClock(const Clock* clock) { backupClock = clock; }
    // The database file.
    const std::filesystem::path& DatabasePath() const { return databasePath; }
    // Where an unreadable database found when opening was moved; empty when there was none.
    const std::filesystem::path& MovedAsidePath() const { return movedAsidePath; }
    // The backup copied in after the move; empty when none was.
    const std::filesystem::path& RestoredBackupPath() const { return restoredBackupPath; }
    // The backups in the folder, oldest first (by the time in their names).
    std::vector<std::filesystem::path> Backups() const;
    // Caps the database at this many pages, as a full disk would; for tests of the failure paths.
    void LimitDatabasePages(int64_t pages);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct ConnectionDeleter {
        void operator()(sqlite3* connection) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;
    struct QuarantinedText {
        std::string key;
        std::string text;
        std::string reason;
    };
    enum class OpenStatus { Ok, Unreadable, Failed };
    // What a key's row in the database holds.
    struct Row {
        enum State { Absent, Value, Unreadable, Failed } state = Absent;
        SettingValue value;
        // Unreadable: the raw row in words; Failed: the error.
        std::string description;
    };
    // Whether an unreadable row's copy is in the database (or in the open group's transaction) yet.
    enum class Kept { InDatabase, Pending };

    void Put(std::string_view key, SettingValue value) override;
    void BeginGroup() override;
    bool CommitGroup() override;
    OpenStatus Connect(std::string& problem);
    void Disconnect();
    // After the unreadable file was moved aside: copies in the newest backup that connects; whether one did.
    bool RestoreNewestBackup(std::string& problem);
    // Sets foreign when a table this store uses exists without the columns it needs; SQLITE_OK or an error.
    int CheckTables(bool& foreign, std::string& problem);
    // Runs a statement that answers one text (a pragma); SQLITE_OK or the error code.
    int QueryText(const char* sql, std::string& text);
    int Prepare(Statement& statement, const char* sql);
    Row ReadRow(std::string_view key);
    // Makes sure the description of key's unreadable row is in the quarantine (once).
    Kept KeepUnreadable(std::string_view key, const std::string& description);
    // Writes a text to the quarantine table (in the open group's transaction, if any); false when it waits in
    // pendingQuarantine instead.
    bool AddQuarantine(QuarantinedText entry);
    bool HasPendingQuarantine(std::string_view key) const;
    void Write(std::string_view key, std::optional<SettingValue> value);
    // Keeps a change for the next Save() (and for reads until then).
    void Defer(std::string_view key, std::optional<SettingValue> value);
    // A change that cannot be written now: it waits, the store says why, and an open group fails whole with it.
    void Refuse(std::string_view key, std::optional<SettingValue> value, const std::string& reason);
    // Every key with a row or a waiting change, sorted; listed is false when the database could not list them.
    std::vector<std::string> StoredKeys(bool& listed);
    int Apply(std::string_view key, const std::optional<SettingValue>& value);
    int InsertQuarantine(const QuarantinedText& entry);
    // Begins the open group's transaction if it has not begun; SQLITE_DONE or the error.
    int StartGroupTransaction();
    // A write of the open group failed: rolls it back and moves all of its changes to the pending writes.
    void AbandonGroup(const std::string& reason);
    bool Execute(const char* sql);
    void Fail(std::string message);
    // Open() could not open the database: the store runs in memory only, and the player is told why.
    void FailToOpen(std::string message, std::string playerReason);
    std::string Describe(int code) const;
    DateTime Now() const;
    void RotateBackups(const std::filesystem::path& keep);

    std::filesystem::path databasePath;
    std::filesystem::path movedAsidePath;
    std::filesystem::path restoredBackupPath;
    Connection connection;
    Statement selectValue;
    Statement upsertValue;
    Statement deleteValue;
    Statement insertQuarantine;
    Statement selectQuarantine;
    Statement findQuarantine;
    Statement countSave;
    // Writes the storage refused, newest value per key (nothing: a delete); retried by Save().
    std::map<std::string, std::optional<SettingValue>, std::less<>> pending;
    std::vector<QuarantinedText> pendingQuarantine;
    // Unreadable rows whose description is known to be in the quarantine table, by key: spares every later read
    // of such a key the look-up.
    std::map<std::string, std::string, std::less<>> keptRows;
    // The open group: its changes and quarantined texts so far (moved to the pending ones if it fails), whether
    // its transaction has begun and whether it has failed (later changes of the group then go pending at once).
    std::map<std::string, std::optional<SettingValue>, std::less<>> groupChanges;
    std::vector<QuarantinedText> groupQuarantine;
    // The system opened the file for reading only: values are read from it, every change waits in memory.
    bool readOnly = false;
    bool groupOpen = false;
    bool groupStarted = false;
    bool groupFailed = false;
    std::string groupFailure;
    bool saveAfterGroup = false;
    // A write reached the database since the last synced commit.
    bool unsyncedWrites = true;
    bool failedSinceSave = false;
    std::string lastError;
    // What StartNotice() tells; why the store is in memory only, in the player's words.
    std::string startNotice;
    int openCode = 0;
    // The backup clock (see SetClock): the given one, or the time at Open() plus the steady time since.
    const Clock* backupClock = nullptr;
    DateTime openedAt;
    std::chrono::steady_clock::time_point openedSteady;
};

} // namespace crypta

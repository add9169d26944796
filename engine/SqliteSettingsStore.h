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

// Keeps every key in dataDir/settings.db (WAL journal). Each set is its own autocommitted write, so a crash of
// the game loses nothing already set; Save() ends in a commit synced to disk, so a power loss after it loses
// nothing either. SQL is fixed text with bound parameters; keys and values never become SQL. The store holds
// the file's lock while it is open: a second store on the same folder (a second game) cannot open it.
//
// Failures never throw and never lose what was saved:
// - A write the storage refuses (full disk, file-size limit, I/O error) is logged, stays readable for the rest
//   of the run and is retried by the next Save(); the store reports itself unhealthy (Healthy(), LastError())
//   until a Save() succeeds. The database keeps its last committed state.
// - A file that is not a readable database of this game (not a database, failing its quick check, other
//   tables) is moved aside with its -wal/-shm files to settings.db.unreadable-<yyyyMMdd-HHmmss> and a fresh
//   store is started; the log names both paths. Nothing is ever deleted.
// - When the folder or the database cannot be opened at all (no permission, locked by another game), the files
//   are left alone and the store keeps its values in memory only, unhealthy, with the reason logged.
class SqliteSettingsStore : public SettingsStore {
public:
    // Opens or creates dataDir/settings.db, creating the folder. Always returns a store (see above). now names
    // a file moved aside; without it the system time is used.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& dataDir,
                                                     std::optional<DateTime> now = std::nullopt);
    // Writes whatever is still pending (as Save() would), then closes the database.
    ~SqliteSettingsStore() override;
    // Only Open() makes stores.
    class Passkey {
        friend class SqliteSettingsStore;
        Passkey() = default;
    };
    SqliteSettingsStore(Passkey, std::filesystem::path databasePath);
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    std::optional<SettingValue> Get(std::string_view key) override;
    bool Save() override;
    bool Healthy() override;
    std::string LastError() override;

    std::vector<std::pair<std::string, SettingValue>> AllValues() override;
    bool ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& values) override;

    void Quarantine(std::string_view key, std::string_view text, std::string_view reason) override;
    std::vector<std::string> QuarantinedTexts(std::string_view key) override;

    // The database file.
    const std::filesystem::path& DatabasePath() const { return databasePath; }
    // Where an unreadable database found when opening was moved; empty when there was none.
    const std::filesystem::path& MovedAsidePath() const { return movedAsidePath; }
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

    void Put(std::string_view key, SettingValue value) override;
    OpenStatus Connect(std::string& problem);
    void Disconnect();
    // Sets foreign when a table this store uses exists without the columns it needs; SQLITE_OK or an error.
    int CheckTables(bool& foreign, std::string& problem);
    // Runs a statement that answers one text (a pragma); SQLITE_OK or the error code.
    int QueryText(const char* sql, std::string& text);
    int Prepare(Statement& statement, const char* sql);
    void Write(std::string_view key, std::optional<SettingValue> value);
    int Apply(std::string_view key, const std::optional<SettingValue>& value);
    int InsertQuarantine(const QuarantinedText& entry);
    bool Execute(const char* sql);
    void Fail(std::string message);
    std::string Describe(int code) const;

    std::filesystem::path databasePath;
    std::filesystem::path movedAsidePath;
    Connection connection;
    Statement selectValue;
    Statement upsertValue;
    Statement deleteValue;
    Statement insertQuarantine;
    Statement selectQuarantine;
    Statement countSave;
    // Writes the storage refused, newest value per key (nothing: a delete); retried by Save().
    std::map<std::string, std::optional<SettingValue>, std::less<>> pending;
    std::vector<QuarantinedText> pendingQuarantine;
    // A write reached the database since the last synced commit.
    bool unsyncedWrites = true;
    bool failedSinceSave = false;
    std::string lastError;
};

#include "engine/SqliteSettingsStore.h"

// Design notes.
// - The database is the truth; `pending` holds only what the storage refused, and every read looks there first.
//   Every road by which a row is replaced (a write, a delete, a group, Save's retry, ReplaceAll) first reads the
//   row, so an unreadable row is copied to the quarantine before anything can overwrite it.
// - A group is one SQLite transaction begun by its first real write: groups whose writes all turn out unchanged
//   cost no transaction at all. A failure anywhere in a group abandons the whole transaction and keeps the group
//   in `pending`; the next Save() writes it in one transaction, so the group still lands whole or not at all.
// - Backups are whole databases made by VACUUM INTO through this connection: the exclusive lock the store holds
//   would turn any second connection away, and a copy of the file itself could miss what sits in the journal.

#include "engine/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

namespace crypta {

namespace {
namespace fs = std::filesystem;

// The kinds as stored in the file; fixed numbers, independent of the enum's order.
constexpr int storedInt = 0;
constexpr int storedFloat = 1;
constexpr int storedText = 2;

constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, real_value REAL, text_value TEXT"
    ") WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS quarantine("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL, text TEXT NOT NULL, reason TEXT NOT NULL,"
    " time TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))"
    ");"
    "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;";

constexpr const char* upsertSql =
    "INSERT INTO settings(key, kind, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
    "real_value = excluded.real_value, text_value = excluded.text_value";
constexpr const char* deleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* insertQuarantineSql = "INSERT INTO quarantine(key, text, reason) VALUES(?1, ?2, ?3)";

// The reason kept with the description of a row that is no value.
constexpr const char* unreadableRowReason = "unreadable stored row";

const char* DataOf(std::string_view text)
{
    // A null pointer would bind SQL NULL instead of the empty text.
    return text.data() ? text.data() : "";
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    if(text.size() > static_cast<size_t>(INT_MAX))
        return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, DataOf(text), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

// Runs a statement to its end and makes it ready for the next use; the last result code.
int StepToEnd(sqlite3_stmt* statement)
{
    int rc;
    do
        rc = sqlite3_step(statement);
    while(rc == SQLITE_ROW);
    sqlite3_reset(statement);
    return rc;
}

// Stores a value (upsert) or deletes the key (del) with statements of the settings table; SQLITE_DONE or the error.
int ApplyWith(sqlite3_stmt* upsert, sqlite3_stmt* del, std::string_view key, const std::optional<SettingValue>& value)
{
    if(!value)
    {
        int rc = BindText(del, 1, key);
        return rc == SQLITE_OK ? StepToEnd(del) : rc;
    }
    int rc = BindText(upsert, 1, key);
    int kind = value->kind == SettingKind::Int ? storedInt : value->kind == SettingKind::Float ? storedFloat
                                                                                              : storedText;
    if(rc == SQLITE_OK)
        rc = sqlite3_bind_int(upsert, 2, kind);
    if(rc == SQLITE_OK)
        rc = kind == storedInt ? sqlite3_bind_int(upsert, 3, value->intValue) : sqlite3_bind_null(upsert, 3);
    if(rc == SQLITE_OK)
        rc = kind == storedFloat ? sqlite3_bind_double(upsert, 4, value->floatValue) : sqlite3_bind_null(upsert, 4);
    if(rc == SQLITE_OK)
        rc = kind == storedText ? BindText(upsert, 5, value->textValue) : sqlite3_bind_null(upsert, 5);
    if(rc != SQLITE_OK)
    {
        sqlite3_reset(upsert);
        return rc;
    }
    return StepToEnd(upsert);
}

int InsertQuarantineWith(sqlite3_stmt* statement, std::string_view key, std::string_view text, std::string_view reason)
{
    int rc = BindText(statement, 1, key);
    if(rc == SQLITE_OK)
        rc = BindText(statement, 2, text);
    if(rc == SQLITE_OK)
        rc = BindText(statement, 3, reason);
    if(rc != SQLITE_OK)
    {
        sqlite3_reset(statement);
        return rc;
    }
    return StepToEnd(statement);
}

bool IsUnreadable(int code)
{
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Whether two stored values are the same to the bit (a float NaN equals itself here).
bool SameValue(const SettingValue& a, const SettingValue& b)
{
    if(a.kind != b.kind)
        return false;
    switch(a.kind)
    {
    case SettingKind::Int: return a.intValue == b.intValue;
    case SettingKind::Float: return std::memcmp(&a.floatValue, &b.floatValue, sizeof(float)) == 0;
    case SettingKind::Text: return a.textValue == b.textValue;
    }
    return false;
}

// A stored text in double quotes: quotes, backslashes and control bytes escaped, every other byte as it is.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for(char c : text)
    {
        unsigned char byte = static_cast<unsigned char>(c);
        if(c == '"' || c == '\\')
        {
            quoted += '\\';
            quoted += c;
        }
        else if(byte < 0x20 || byte == 0x7f)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        }
        else
            quoted += c;
    }
    return quoted + "\"";
}

// One column of the current row as "TYPE value", exactly as stored (call before anything converts the column).
std::string DescribeColumn(sqlite3_stmt* statement, int column)
{
    switch(sqlite3_column_type(statement, column))
    {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return "INTEGER " + std::to_string(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
    {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g", sqlite3_column_double(statement, column));
        return std::string("REAL ") + number;
    }
    case SQLITE_TEXT: return "TEXT " + Quoted(ColumnText(statement, column));
    default:
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
        int size = sqlite3_column_bytes(statement, column);
        std::string hex = "BLOB x'";
        for(int i = 0; i < size; ++i)
        {
            char digits[4];
            std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
            hex += digits;
        }
        return hex + "'";
    }
    }
}

std::string Stamp(DateTime now)
{
    using namespace std::chrono;
    sys_seconds whole = floor<seconds>(now);
    sys_days day = floor<days>(whole);
    year_month_day date{day};
    hh_mm_ss<seconds> time{whole - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A backup's place in time from its name <prefix><yyyyMMdd-HHmmss>-<word>[-<n>]: the stamp and n (1 without);
// nothing when the name is not a backup's.
std::optional<std::pair<std::string, int>> BackupOrder(std::string_view name, std::string_view prefix)
{
    if(name.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    std::string_view rest = name.substr(prefix.size());
    if(rest.size() < 17 || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' || !AllDigits(rest.substr(9, 6)) ||
       rest[15] != '-')
        return std::nullopt;
    std::string_view word = rest.substr(16);
    int n = 1;
    size_t dash = word.rfind('-');
    if(dash != std::string_view::npos)
    {
        if(!AllDigits(word.substr(dash + 1)) || word.size() - dash > 6)
            return std::nullopt;
        n = std::stoi(std::string(word.substr(dash + 1)));
        word = word.substr(0, dash);
    }
    auto wordLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    if(word.empty() || !std::all_of(word.begin(), word.end(), wordLetter))
        return std::nullopt;
    return std::make_pair(std::string(rest.substr(0, 15)), n);
}

// The reason as a word fit for a file name: lower-case letters, digits and '_' (anything else becomes '_'), at
// most 32 characters. A reason never makes a path.
std::string BackupWord(std::string_view reason)
{
    std::string word;
    for(char c : reason.substr(0, 32))
    {
        if(c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        word += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
    }
    return word.empty() ? "backup" : word;
}

// "20240305-060708" as the player reads it: "2024-03-05 06:07:08 UTC".
std::string ReadableStamp(std::string_view stamp)
{
    std::string text;
    text.append(stamp.substr(0, 4)).append("-").append(stamp.substr(4, 2)).append("-").append(stamp.substr(6, 2));
    text.append(" ").append(stamp.substr(9, 2)).append(":").append(stamp.substr(11, 2)).append(":");
    return text.append(stamp.substr(13, 2)).append(" UTC");
}

// Flushes a file's bytes to the disk; whether that worked.
bool SyncFile(const fs::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if(fd < 0)
        return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Removes a database this store made itself (a copy of a backup that failed to open) with its companions.
void RemoveOwnCopy(const fs::path& database)
{
    std::error_code error;
    for(const char* companion : {"", "-wal", "-shm", "-journal"})
        fs::remove(database.string() + companion, error);
}

// Moves the database and its companion files to a free name next to it; the new path, or empty on failure.
fs::path MoveAside(const fs::path& database, DateTime now)
{
    std::error_code error;
    std::string base = database.filename().string() + ".unreadable-" + Stamp(now);
    fs::path target = database.parent_path() / base;
    for(int n = 2; fs::exists(target, error) || fs::exists(target.string() + "-wal", error); ++n)
        target = database.parent_path() / (base + "-" + std::to_string(n));

    fs::rename(database, target, error);
    if(error)
    {
        Log::Error("Settings store: could not move the unreadable database " + database.string() + " to " +
                   target.string() + ": " + error.message());
        return {};
    }
    for(const char* companion : {"-wal", "-shm", "-journal"})
    {
        fs::path from = database.string() + companion;
        if(!fs::exists(from, error))
            continue;
        fs::rename(from, target.string() + companion, error);
        if(error)
            Log::Error("Settings store: could not move " + from.string() + " next to " + target.string() + ": " +
                       error.message());
    }
    return target;
}

// Why a database that could not be opened leaves the game without a saved game, in the player's words.
std::string PlayerReason(int code, const fs::path& database)
{
    std::string folder = database.parent_path().string();
    int primary = code & 0xff;
    if(primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "the saved game is in use by another copy of the game that is still running";
    // A WAL database in a folder that cannot be written fails with an I/O error as often as with READONLY.
    std::error_code error;
    if(primary == SQLITE_READONLY || ::access(folder.c_str(), W_OK) != 0 ||
       (fs::exists(database, error) && ::access(database.c_str(), W_OK) != 0))
        return "the saved game in " + folder + " cannot be written";
    return "the saved game in " + folder + " cannot be opened (" + sqlite3_errstr(code) + ")";
}
}

void SqliteSettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void SqliteSettingsStore::ConnectionDeleter::operator()(sqlite3* connection) const
{
    sqlite3_close_v2(connection);
}

SqliteSettingsStore::SqliteSettingsStore(Passkey, std::filesystem::path databasePath, DateTime openedAt)
    : databasePath(std::move(databasePath)), openedAt(openedAt), openedSteady(std::chrono::steady_clock::now())
{
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& dataDir,
                                                               std::optional<DateTime> now)
{
    DateTime stamp =
        now ? *now : std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    auto store = std::make_unique<SqliteSettingsStore>(Passkey{}, dataDir / "settings.db", stamp);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if(!std::filesystem::is_directory(dataDir))
    {
        store->FailToOpen("cannot create the data folder " + dataDir.string() +
                              (error ? ": " + error.message() : std::string()) + "; settings are kept in memory only",
                          "the folder for the saved game (" + dataDir.string() + ") cannot be made");
        return store;
    }

    std::string problem;
    OpenStatus status = store->Connect(problem);
    if(status == OpenStatus::Unreadable)
    {
        std::filesystem::path aside = MoveAside(store->databasePath, stamp);
        if(aside.empty())
        {
            store->FailToOpen("the database " + store->databasePath.string() + " is unreadable (" + problem +
                                  ") and could not be moved aside; settings are kept in memory only",
                              "the saved game cannot be read and could not be set aside to start a new one");
            return store;
        }
        store->movedAsidePath = aside;
        std::string unreadable = problem;
        std::string notice = "Your saved game could not be read. It was kept as " + aside.string();
        if(store->RestoreNewestBackup(problem))
        {
            std::string backupStamp =
                BackupOrder(store->restoredBackupPath.filename().string(),
                            store->databasePath.filename().string() + ".backup-")->first;
            Log::Error("Settings store: " + store->databasePath.string() + " was unreadable (" + unreadable +
                       "); it was moved to " + aside.string() + " and the backup " +
                       store->restoredBackupPath.string() + " was restored in its place");
            store->startNotice = notice + ", and your progress from " + ReadableStamp(backupStamp) +
                                 " was restored from a backup.";
            status = OpenStatus::Ok;
        }
        else
        {
            Log::Error("Settings store: " + store->databasePath.string() + " was unreadable (" + unreadable +
                       "); it was moved to " + aside.string() + " and a fresh store was started (no usable backup)");
            store->startNotice = notice + ", and a new game was started.";
            status = store->Connect(problem);
        }
    }
    if(status != OpenStatus::Ok)
        store->FailToOpen("cannot open " + store->databasePath.string() + " (" + problem +
                              "); settings are kept in memory only",
                          PlayerReason(store->openCode, store->databasePath));
    else if(store->readOnly)
        store->FailToOpen("the database " + store->databasePath.string() +
                              " can only be read; changes are kept in memory only",
                          PlayerReason(SQLITE_READONLY, store->databasePath));
    return store;
}

bool SqliteSettingsStore::RestoreNewestBackup(std::string& problem)
{
    std::vector<std::filesystem::path> backups = Backups();
    for(auto backup = backups.rbegin(); backup != backups.rend(); ++backup)
    {
        std::error_code error;
        std::filesystem::copy_file(*backup, databasePath, error);
        if(error)
        {
            Log::Warning("Settings store: could not copy the backup " + backup->string() + " to " +
                         databasePath.string() + ": " + error.message());
            RemoveOwnCopy(databasePath);
            continue;
        }
        std::string why;
        OpenStatus status = Connect(why);
        if(status == OpenStatus::Ok)
        {
            restoredBackupPath = *backup;
            return true;
        }
        Log::Warning("Settings store: the backup " + backup->string() + " cannot be used (" + why + ")");
        // Only the copy goes; the backup file stays as it was.
        RemoveOwnCopy(databasePath);
        if(status == OpenStatus::Failed)
        {
            problem = why;
            return false;
        }
    }
    return false;
}

SqliteSettingsStore::OpenStatus SqliteSettingsStore::Connect(std::string& problem)
{
    // Gives up on this connection: the reason, and whether the file itself is at fault.
    auto giveUp = [&](int code, const std::string& step) {
        problem = step + ": " + Describe(code);
        openCode = code;
        Disconnect();
        return IsUnreadable(code) ? OpenStatus::Unreadable : OpenStatus::Failed;
    };

    readOnly = false;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(databasePath.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.reset(raw);
    if(rc != SQLITE_OK)
        return giveUp(rc, "open");
    sqlite3_extended_result_codes(raw, 1);
    // Until the file is known to be good, closing must not checkpoint a journal into it: an unreadable file
    // is moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // One game owns its data folder: holding the file's lock for the whole run spares every read and write the
    // shared-memory locking (reads get several times faster) and turns a second game on the same folder away at
    // once instead of letting the two interleave their writes.
    rc = sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if(rc != SQLITE_OK)
        return giveUp(sqlite3_extended_errcode(raw), "locking mode");

    std::string verdict;
    rc = QueryText("PRAGMA quick_check", verdict);
    if(rc != SQLITE_OK)
        return giveUp(rc, "quick check");
    if(verdict != "ok")
    {
        problem = "quick check: " + verdict;
        Disconnect();
        return OpenStatus::Unreadable;
    }

    // Tables of another program (or another layout) are found before anything is written to the file.
    bool foreign = false;
    rc = CheckTables(foreign, problem);
    if(rc != SQLITE_OK)
        return giveUp(rc, "reading the tables");
    if(foreign)
    {
        Disconnect();
        return OpenStatus::Unreadable;
    }

    std::string mode;
    rc = QueryText("PRAGMA journal_mode=WAL", mode);
    if(rc != SQLITE_OK)
        return giveUp(rc, "journal mode");
    if(mode != "wal")
        Log::Warning("Settings store: the file system refused the WAL journal; using \"" + mode + "\"");
    rc = sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if(rc != SQLITE_OK)
        return giveUp(sqlite3_extended_errcode(raw), "synchronous mode");
    rc = sqlite3_exec(raw, schema, nullptr, nullptr, nullptr);
    if(rc != SQLITE_OK)
        return giveUp(sqlite3_extended_errcode(raw), "create tables");

    const std::pair<Statement*, const char*> statements[] = {
        {&selectValue, "SELECT kind, int_value, real_value, text_value FROM settings WHERE key = ?1"},
        {&upsertValue, upsertSql},
        {&deleteValue, deleteSql},
        {&insertQuarantine, insertQuarantineSql},
        {&selectQuarantine, "SELECT text FROM quarantine WHERE key = ?1 ORDER BY id"},
        {&findQuarantine, "SELECT 1 FROM quarantine WHERE key = ?1 AND text = ?2 LIMIT 1"},
        {&countSave, "INSERT INTO meta(name, value) VALUES('saves', 1) "
                     "ON CONFLICT(name) DO UPDATE SET value = value + 1"},
    };
    for(const auto& [statement, sql] : statements)
    {
        rc = Prepare(*statement, sql);
        if(rc != SQLITE_OK)
            return giveUp(rc, std::string("preparing \"") + sql + "\"");
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // The system may open a file it protects from writing for reading only: the saved game is then shown, and
    // every change waits in memory.
    readOnly = sqlite3_db_readonly(raw, "main") == 1;
    return OpenStatus::Ok;
}

int SqliteSettingsStore::CheckTables(bool& foreign, std::string& problem)
{
    struct Table {
        const char* name;
        std::vector<std::string> columns;
    };
    const Table tables[] = {
        {"settings", {"key", "kind", "int_value", "real_value", "text_value"}},
        {"quarantine", {"id", "key", "text", "reason", "time"}},
        {"meta", {"name", "value"}},
    };
    Statement columns;
    int rc = Prepare(columns, "SELECT name FROM pragma_table_info(?1)");
    if(rc != SQLITE_OK)
        return rc;
    for(const Table& table : tables)
    {
        std::vector<std::string> found;
        sqlite3_bind_text(columns.get(), 1, table.name, -1, SQLITE_STATIC);
        while((rc = sqlite3_step(columns.get())) == SQLITE_ROW)
            found.push_back(ColumnText(columns.get(), 0));
        sqlite3_reset(columns.get());
        if(rc != SQLITE_DONE)
            return rc;
        if(found.empty())
            continue;
        for(const std::string& column : table.columns)
            if(std::find(found.begin(), found.end(), column) == found.end())
            {
                foreign = true;
                problem = std::string("the table \"") + table.name + "\" has no column \"" + column +
                          "\": the file belongs to another program or layout";
                return SQLITE_OK;
            }
    }
    return SQLITE_OK;
}

void SqliteSettingsStore::Disconnect()
{
    for(Statement* statement : {&selectValue, &upsertValue, &deleteValue, &insertQuarantine, &selectQuarantine,
                                &findQuarantine, &countSave})
        statement->reset();
    connection.reset();
}

int SqliteSettingsStore::QueryText(const char* sql, std::string& text)
{
    Statement statement;
    int rc = Prepare(statement, sql);
    if(rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(statement.get());
    if(rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    text = ColumnText(statement.get(), 0);
    return SQLITE_OK;
}

int SqliteSettingsStore::Prepare(Statement& statement, const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK ? rc : sqlite3_extended_errcode(connection.get());
}

SqliteSettingsStore::~SqliteSettingsStore()
{
    if(groupOpen)
    {
        Log::Error("Settings store: closed inside a group of writes; the group is ended now (end every group "
                   "before the store goes)");
        CommitGroup();
    }
    if(connection && (!pending.empty() || !pendingQuarantine.empty()))
        Save();
}

void SqliteSettingsStore::Put(std::string_view key, SettingValue value)
{
    Write(key, std::move(value));
}

bool SqliteSettingsStore::HasKey(std::string_view key)
{
    return Get(key).has_value();
}

void SqliteSettingsStore::DeleteKey(std::string_view key)
{
    Write(key, std::nullopt);
}

SqliteSettingsStore::Row SqliteSettingsStore::ReadRow(std::string_view key)
{
    Row row;
    sqlite3_stmt* statement = selectValue.get();
    int rc = BindText(statement, 1, key);
    if(rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if(rc == SQLITE_ROW)
    {
        int types[4];
        for(int column = 0; column < 4; ++column)
            types[column] = sqlite3_column_type(statement, column);
        sqlite3_int64 kind = types[0] == SQLITE_INTEGER ? sqlite3_column_int64(statement, 0) : -1;
        row.state = Row::Value;
        if(kind == storedInt && types[1] == SQLITE_INTEGER)
        {
            sqlite3_int64 number = sqlite3_column_int64(statement, 1);
            if(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
            {
                row.value.kind = SettingKind::Int;
                row.value.intValue = static_cast<int32_t>(number);
            }
            else
                row.state = Row::Unreadable;
        }
        else if(kind == storedFloat && (types[2] == SQLITE_FLOAT || types[2] == SQLITE_INTEGER))
        {
            double number = sqlite3_column_double(statement, 2);
            if(std::isfinite(number) && std::fabs(number) > FLT_MAX)
                row.state = Row::Unreadable;
            else
            {
                row.value.kind = SettingKind::Float;
                row.value.floatValue = static_cast<float>(number);
            }
        }
        else if(kind == storedFloat && types[2] == SQLITE_NULL)
        {
            // SQLite keeps a NaN as NULL: that is how this store writes one.
            row.value.kind = SettingKind::Float;
            row.value.floatValue = std::numeric_limits<float>::quiet_NaN();
        }
        else if(kind == storedText && types[3] == SQLITE_TEXT)
        {
            row.value.kind = SettingKind::Text;
            row.value.textValue = ColumnText(statement, 3);
        }
        else
            row.state = Row::Unreadable;
        if(row.state == Row::Unreadable)
        {
            // The columns have not been converted by the reads above (each read matched its column's type).
            row.value = SettingValue{};
            row.description = "kind " + DescribeColumn(statement, 0) + ", int_value " + DescribeColumn(statement, 1) +
                              ", real_value " + DescribeColumn(statement, 2) + ", text_value " +
                              DescribeColumn(statement, 3);
        }
        rc = sqlite3_step(statement);
    }
    sqlite3_reset(statement);
    if(rc != SQLITE_DONE)
    {
        row.state = Row::Failed;
        row.description = Describe(rc);
    }
    return row;
}

std::optional<SettingValue> SqliteSettingsStore::Get(std::string_view key)
{
    if(!pending.empty())
    {
        auto found = pending.find(key);
        if(found != pending.end())
            return found->second;
    }
    if(!connection)
        return std::nullopt;

    Row row = ReadRow(key);
    switch(row.state)
    {
    case Row::Value: return std::move(row.value);
    case Row::Unreadable: KeepUnreadable(key, row.description); break;
    case Row::Failed:
        Fail("cannot read \"" + std::string(key) + "\" from " + databasePath.string() + ": " + row.description);
        break;
    case Row::Absent: break;
    }
    return std::nullopt;
}

bool SqliteSettingsStore::HoldsUnreadable(std::string_view key)
{
    if(!connection || pending.find(key) != pending.end())
        return false;
    Row row = ReadRow(key);
    if(row.state != Row::Unreadable)
        return false;
    KeepUnreadable(key, row.description);
    return true;
}

SqliteSettingsStore::Kept SqliteSettingsStore::KeepUnreadable(std::string_view key, const std::string& description)
{
    auto known = keptRows.find(key);
    if(known != keptRows.end() && known->second == description)
        return Kept::InDatabase;
    for(const QuarantinedText& entry : pendingQuarantine)
        if(entry.key == key && entry.text == description)
            return Kept::Pending;
    // Kept by an earlier run?
    sqlite3_stmt* find = findQuarantine.get();
    int rc = BindText(find, 1, key);
    if(rc == SQLITE_OK)
        rc = BindText(find, 2, description);
    if(rc == SQLITE_OK)
        rc = sqlite3_step(find);
    sqlite3_reset(find);
    if(rc == SQLITE_ROW)
    {
        keptRows.insert_or_assign(std::string(key), description);
        return Kept::InDatabase;
    }
    // When the look-up itself failed, a second copy is better than none: the row is kept again.
    Log::Warning("Settings store: the stored row of \"" + std::string(key) + "\" is no value (" + description +
                 "); it is kept in the quarantine table and the key reads as absent");
    if(!AddQuarantine({std::string(key), description, unreadableRowReason}))
        return Kept::Pending;
    keptRows.insert_or_assign(std::string(key), description);
    return Kept::InDatabase;
}

bool SqliteSettingsStore::AddQuarantine(QuarantinedText entry)
{
    if(!connection || readOnly || groupFailed)
    {
        // Without a database the store already reported itself; a failed group has already said why.
        pendingQuarantine.push_back(std::move(entry));
        return false;
    }
    int rc = groupOpen ? StartGroupTransaction() : SQLITE_DONE;
    if(rc == SQLITE_DONE)
        rc = InsertQuarantine(entry);
    if(rc == SQLITE_DONE)
    {
        unsyncedWrites = true;
        if(groupOpen)
            groupQuarantine.push_back(std::move(entry));
        return true;
    }
    std::string reason = "cannot keep the unreadable text of \"" + entry.key + "\" aside: " + Describe(rc);
    pendingQuarantine.push_back(std::move(entry));
    if(groupOpen)
        AbandonGroup(reason);
    else
        Fail(reason + "; retried at the next save");
    return false;
}

bool SqliteSettingsStore::HasPendingQuarantine(std::string_view key) const
{
    return std::any_of(pendingQuarantine.begin(), pendingQuarantine.end(),
                       [&](const QuarantinedText& entry) { return entry.key == key; });
}

void SqliteSettingsStore::Defer(std::string_view key, std::optional<SettingValue> value)
{
    auto found = pending.find(key);
    if(found != pending.end())
        found->second = std::move(value);
    else
        pending.emplace(std::string(key), std::move(value));
}

void SqliteSettingsStore::Refuse(std::string_view key, std::optional<SettingValue> value, const std::string& reason)
{
    // The group's earlier changes go pending first, so that this newest change of the key stays the newest.
    if(groupOpen && !groupFailed)
        AbandonGroup(reason);
    else if(!groupOpen)
        Fail(reason + "; the change is kept for this run and retried at the next save");
    Defer(key, std::move(value));
}

void SqliteSettingsStore::Write(std::string_view key, std::optional<SettingValue> value)
{
    // Without a database, or in a group that has failed, every change waits for Save() (which, with a database,
    // checks each row again before it replaces it).
    if(!connection || readOnly || groupFailed)
    {
        Defer(key, std::move(value));
        return;
    }
    // Changes the storage refused wait for the next save, whole; a newer change must not reach the file ahead of
    // them, or the file would hold part of an earlier group beside a later one (the money of a purchase without
    // its item). So it waits with them, and the retry is asked for now rather than at the next focus loss.
    if(!pending.empty())
    {
        if(groupOpen)
        {
            // The group waits whole: what it already wrote goes back to the waiting changes.
            AbandonGroup("earlier changes the storage refused are still waiting");
            saveAfterGroup = true;
            Defer(key, std::move(value));
        }
        else
        {
            Defer(key, std::move(value));
            Save();
        }
        return;
    }
    // A text of this key waits to be kept aside: the row it came from may not be replaced before it is.
    if(HasPendingQuarantine(key))
    {
        Refuse(key, std::move(value),
               "cannot write \"" + std::string(key) + "\" before the unreadable text it held is kept aside");
        return;
    }
    auto found = pending.find(key);
    bool wasPending = found != pending.end();
    Row row = ReadRow(key);
    if(row.state == Row::Failed)
    {
        Refuse(key, std::move(value),
               "cannot write \"" + std::string(key) + "\" to " + databasePath.string() + ": reading it failed: " +
                   row.description);
        return;
    }
    // The game writes its lists back whole on every save, mostly unchanged: the read spares the write, and a save
    // after nothing changed then has nothing to sync (see Save).
    if(!wasPending && ((row.state == Row::Value && value && SameValue(row.value, *value)) ||
                       (row.state == Row::Absent && !value)))
        return;
    if(row.state == Row::Unreadable && KeepUnreadable(key, row.description) == Kept::Pending)
    {
        Refuse(key, std::move(value),
               "cannot write \"" + std::string(key) + "\" before its unreadable row is kept aside");
        return;
    }
    int rc = groupOpen ? StartGroupTransaction() : SQLITE_DONE;
    if(rc == SQLITE_DONE)
        rc = Apply(key, value);
    if(rc != SQLITE_DONE)
    {
        Refuse(key, std::move(value),
               "cannot write \"" + std::string(key) + "\" to " + databasePath.string() + ": " + Describe(rc));
        return;
    }
    unsyncedWrites = true;
    // The key's refused change is replaced by this one, which reached the database.
    found = pending.find(key);
    if(found != pending.end())
        pending.erase(found);
    if(groupOpen)
        groupChanges.insert_or_assign(std::string(key), std::move(value));
}

int SqliteSettingsStore::Apply(std::string_view key, const std::optional<SettingValue>& value)
{
    return ApplyWith(upsertValue.get(), deleteValue.get(), key, value);
}

int SqliteSettingsStore::InsertQuarantine(const QuarantinedText& entry)
{
    return InsertQuarantineWith(insertQuarantine.get(), entry.key, entry.text, entry.reason);
}

void SqliteSettingsStore::BeginGroup()
{
    groupOpen = true;
    groupStarted = false;
    // Without a database nothing of the group can reach the storage: it all waits, and the commit says so.
    groupFailed = !connection || readOnly;
    groupFailure = !connection ? "there is no database" : readOnly ? "the database can only be read" : "";
    groupChanges.clear();
    groupQuarantine.clear();
}

int SqliteSettingsStore::StartGroupTransaction()
{
    if(groupStarted)
        return SQLITE_DONE;
    if(sqlite3_exec(connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_extended_errcode(connection.get());
    groupStarted = true;
    return SQLITE_DONE;
}

void SqliteSettingsStore::AbandonGroup(const std::string& reason)
{
    if(connection && !sqlite3_get_autocommit(connection.get()))
        Execute("ROLLBACK");
    size_t changes = groupChanges.size();
    for(auto& [key, value] : groupChanges)
        Defer(key, std::move(value));
    for(QuarantinedText& entry : groupQuarantine)
    {
        auto known = keptRows.find(entry.key);
        if(known != keptRows.end() && known->second == entry.text)
            keptRows.erase(known);
        pendingQuarantine.push_back(std::move(entry));
    }
    groupChanges.clear();
    groupQuarantine.clear();
    groupStarted = false;
    groupFailed = true;
    groupFailure = reason;
    Fail("a group of writes did not reach " + databasePath.string() + " (" + reason + "); its " +
         std::to_string(changes) +
         " earlier change(s) and every later one are kept for this run and retried together at the next save");
}

bool SqliteSettingsStore::CommitGroup()
{
    bool reached = !groupFailed;
    if(!groupFailed && groupStarted)
    {
        int rc = sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK
                     ? SQLITE_DONE
                     : sqlite3_extended_errcode(connection.get());
        if(rc != SQLITE_DONE)
        {
            AbandonGroup("commit: " + Describe(rc));
            reached = false;
        }
    }
    groupOpen = false;
    groupStarted = false;
    groupFailed = false;
    groupChanges.clear();
    groupQuarantine.clear();
    if(saveAfterGroup)
    {
        saveAfterGroup = false;
        // A group that waited reaches the storage with this save, or not at all.
        if(Save())
            reached = true;
    }
    return reached;
}

bool SqliteSettingsStore::Save()
{
    if(!connection || readOnly)
    {
        Log::Error("Settings store: save failed: " + lastError);
        return false;
    }
    if(groupOpen)
    {
        // The group's writes may not reach the storage apart from each other: the save waits for its end.
        saveAfterGroup = true;
        return Healthy();
    }
    // Nothing written since the last synced commit: it is all durable already (the saves counter counts syncs).
    if(!unsyncedWrites && pending.empty() && pendingQuarantine.empty() && !failedSinceSave)
        return true;
    sqlite3* db = connection.get();
    // One synced commit makes this transaction and every earlier one in the journal durable.
    Execute("PRAGMA synchronous=FULL");
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE
                                                                                          : sqlite3_extended_errcode(db);
    for(size_t i = 0; rc == SQLITE_DONE && i < pendingQuarantine.size(); ++i)
        rc = InsertQuarantine(pendingQuarantine[i]);
    for(auto entry = pending.begin(); rc == SQLITE_DONE && entry != pending.end(); ++entry)
    {
        // A change that waited without its row being looked at (no group, a failed one) still may not replace
        // an unreadable row that is not kept.
        Row row = ReadRow(entry->first);
        if(row.state == Row::Failed)
            rc = SQLITE_IOERR;
        else if(row.state == Row::Unreadable && !HasPendingQuarantine(entry->first) &&
                KeepUnreadable(entry->first, row.description) == Kept::Pending)
            rc = SQLITE_IOERR;
        if(rc == SQLITE_DONE)
            rc = Apply(entry->first, entry->second);
    }
    if(rc == SQLITE_DONE)
        rc = StepToEnd(countSave.get());
    if(rc == SQLITE_DONE)
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE
                                                                                 : sqlite3_extended_errcode(db);
    std::string reason = rc == SQLITE_DONE ? std::string() : Describe(rc);
    if(rc != SQLITE_DONE && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    Execute("PRAGMA synchronous=NORMAL");
    if(rc != SQLITE_DONE)
    {
        // Rows kept aside inside the rolled-back transaction are not kept any more.
        keptRows.clear();
        Fail("cannot save to " + databasePath.string() + ": " + reason + "; the last successful save is still intact");
        return false;
    }
    pending.clear();
    pendingQuarantine.clear();
    unsyncedWrites = false;
    failedSinceSave = false;
    lastError.clear();
    return true;
}

bool SqliteSettingsStore::Healthy()
{
    return connection && !readOnly && !failedSinceSave && pending.empty() && pendingQuarantine.empty();
}

std::string SqliteSettingsStore::LastError()
{
    return Healthy() ? std::string() : lastError;
}

void SqliteSettingsStore::Quarantine(std::string_view key, std::string_view text, std::string_view reason)
{
    AddQuarantine({std::string(key), std::string(text), std::string(reason)});
}

std::vector<std::string> SqliteSettingsStore::QuarantinedTexts(std::string_view key)
{
    std::vector<std::string> texts;
    if(connection)
    {
        sqlite3_stmt* statement = selectQuarantine.get();
        int rc = BindText(statement, 1, key);
        if(rc == SQLITE_OK)
            while((rc = sqlite3_step(statement)) == SQLITE_ROW)
                texts.push_back(ColumnText(statement, 0));
        sqlite3_reset(statement);
        if(rc != SQLITE_DONE)
            Fail("cannot read the texts kept aside for \"" + std::string(key) + "\": " + Describe(rc));
    }
    for(const QuarantinedText& entry : pendingQuarantine)
        if(entry.key == key)
            texts.push_back(entry.text);
    return texts;
}

void SqliteSettingsStore::LimitDatabasePages(int64_t pages)
{
    if(!connection)
        return;
    std::string sql = "PRAGMA max_page_count=" + std::to_string(pages);
    Execute(sql.c_str());
}

bool SqliteSettingsStore::Execute(const char* sql)
{
    return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteSettingsStore::Fail(std::string message)
{
    failedSinceSave = true;
    lastError = std::move(message);
    Log::Error("Settings store: " + lastError);
}

void SqliteSettingsStore::FailToOpen(std::string message, std::string playerReason)
{
    Fail(std::move(message));
    if(!startNotice.empty())
        startNotice += " ";
    startNotice += "Your progress will not be kept this time: " + playerReason + ".";
}

std::string SqliteSettingsStore::Describe(int code) const
{
    std::string text = sqlite3_errstr(code);
    if(connection)
    {
        const char* detail = sqlite3_errmsg(connection.get());
        if(detail && text != detail)
            text += std::string(" (") + detail + ")";
    }
    return text + " [code " + std::to_string(code) + "]";
}

std::string SqliteSettingsStore::StartNotice()
{
    return startNotice;
}

std::vector<std::string> SqliteSettingsStore::StoredKeys(bool& listed)
{
    std::vector<std::string> keys;
    listed = true;
    if(connection)
    {
        Statement list;
        int rc = Prepare(list, "SELECT key FROM settings ORDER BY key");
        if(rc == SQLITE_OK)
            while((rc = sqlite3_step(list.get())) == SQLITE_ROW)
                keys.push_back(ColumnText(list.get(), 0));
        if(rc != SQLITE_DONE)
        {
            listed = false;
            Fail("cannot list the saved keys of " + databasePath.string() + ": " + Describe(rc));
        }
    }
    for(const auto& [key, value] : pending)
        if(!std::binary_search(keys.begin(), keys.end(), key))
            keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::pair<std::string, SettingValue>> SqliteSettingsStore::AllValues()
{
    bool listed = false;
    std::vector<std::pair<std::string, SettingValue>> values;
    for(const std::string& key : StoredKeys(listed))
        if(std::optional<SettingValue> value = Get(key))
            values.emplace_back(key, std::move(*value));
    return values;
}

bool SqliteSettingsStore::ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& values)
{
    if(InTransaction())
    {
        Log::Error("Settings store: ReplaceAll inside a group of writes was refused (its failure could not be "
                   "undone there); call it outside any group");
        return false;
    }
    bool listed = false;
    std::vector<std::string> oldKeys = StoredKeys(listed);
    if(!listed)
        return false;
    std::vector<std::string> newKeys;
    for(const auto& [key, value] : values)
        newKeys.push_back(key);
    std::sort(newKeys.begin(), newKeys.end());

    // On failure everything is put back as it was: the database by the rollback, the waiting changes here.
    auto pendingBefore = pending;
    auto pendingQuarantineBefore = pendingQuarantine;
    BeginTransaction();
    for(const std::string& key : oldKeys)
        if(!std::binary_search(newKeys.begin(), newKeys.end(), key))
            DeleteKey(key);
    for(const auto& [key, value] : values)
        Put(key, value);
    if(CommitTransaction())
        return true;
    pending = std::move(pendingBefore);
    pendingQuarantine = std::move(pendingQuarantineBefore);
    keptRows.clear();
    Fail("cannot replace the saved game in " + databasePath.string() + " (" + groupFailure +
         "); it still holds what it held before");
    return false;
}

DateTime SqliteSettingsStore::Now() const
{
    if(backupClock)
        return backupClock->UtcNow();
    return openedAt + std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                           openedSteady);
}

std::vector<std::filesystem::path> SqliteSettingsStore::Backups() const
{
    std::string prefix = databasePath.filename().string() + ".backup-";
    std::vector<std::pair<std::pair<std::string, int>, std::filesystem::path>> found;
    std::error_code error;
    for(std::filesystem::directory_iterator entry(databasePath.parent_path(), error), end; !error && entry != end;
        entry.increment(error))
    {
        std::string name = entry->path().filename().string();
        if(std::optional<std::pair<std::string, int>> order = BackupOrder(name, prefix))
            if(entry->is_regular_file(error))
                found.emplace_back(*order, entry->path());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> backups;
    for(auto& [order, path] : found)
        backups.push_back(std::move(path));
    return backups;
}

bool SqliteSettingsStore::KeepBackup(std::string_view reason)
{
    std::string what = "Settings store: no backup (\"" + std::string(reason) + "\") could be made";
    if(!connection || readOnly)
    {
        Log::Error(what + ": there is no database to copy (" + lastError + ")");
        return false;
    }
    if(groupOpen)
    {
        Log::Error(what + ": a backup cannot be taken inside a group of writes; keep it before the group begins");
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    std::string base = databasePath.filename().string() + ".backup-" + Stamp(Now()) + "-" + BackupWord(reason);
    // Another backup of the same second and reason: the next number after the highest, so that the numbers keep
    // the order of making even after rotation removed the first ones.
    int highest = 0;
    for(const fs::path& backup : Backups())
    {
        std::string name = backup.filename().string();
        if(name == base)
            highest = std::max(highest, 1);
        else if(name.size() > base.size() + 1 && name.compare(0, base.size() + 1, base + "-") == 0 &&
                AllDigits(std::string_view(name).substr(base.size() + 1)))
            highest = std::max(highest, std::stoi(name.substr(base.size() + 1)));
    }
    fs::path target = databasePath.parent_path() / (highest == 0 ? base : base + "-" + std::to_string(highest + 1));
    if(fs::exists(target, error))
    {
        Log::Error(what + ": " + target.string() + " is in the way");
        return false;
    }
    // Made under a name no reader takes for a backup, and renamed only when whole.
    fs::path partial = target.string() + ".partial";
    RemoveOwnCopy(partial);

    Statement vacuum;
    const std::string partialName = partial.string();  // bound without a copy: it must outlive the step
    int rc = Prepare(vacuum, "VACUUM INTO ?1");
    if(rc == SQLITE_OK)
        rc = BindText(vacuum.get(), 1, partialName);
    if(rc == SQLITE_OK)
        rc = StepToEnd(vacuum.get());
    vacuum.reset();
    if(rc != SQLITE_DONE)
    {
        Log::Error(what + ": copying the database to " + partial.string() + " failed: " + Describe(rc));
        RemoveOwnCopy(partial);
        return false;
    }

    // What the storage refused so far is part of the game too: it goes into the copy, or there is no backup.
    if(!pending.empty() || !pendingQuarantine.empty())
    {
        sqlite3* raw = nullptr;
        rc = sqlite3_open_v2(partial.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Connection copy(raw);
        Statement upsert, del, quarantine;
        auto prepare = [&](Statement& statement, const char* sql) {
            sqlite3_stmt* prepared = nullptr;
            int code = sqlite3_prepare_v2(copy.get(), sql, -1, &prepared, nullptr);
            statement.reset(prepared);
            return code;
        };
        if(rc == SQLITE_OK)
            rc = sqlite3_exec(copy.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if(rc == SQLITE_OK)
            rc = prepare(upsert, upsertSql);
        if(rc == SQLITE_OK)
            rc = prepare(del, deleteSql);
        if(rc == SQLITE_OK)
            rc = prepare(quarantine, insertQuarantineSql);
        rc = rc == SQLITE_OK ? SQLITE_DONE : rc;
        for(size_t i = 0; rc == SQLITE_DONE && i < pendingQuarantine.size(); ++i)
            rc = InsertQuarantineWith(quarantine.get(), pendingQuarantine[i].key, pendingQuarantine[i].text,
                                      pendingQuarantine[i].reason);
        for(auto entry = pending.begin(); rc == SQLITE_DONE && entry != pending.end(); ++entry)
            rc = ApplyWith(upsert.get(), del.get(), entry->first, entry->second);
        if(rc == SQLITE_DONE)
            rc = sqlite3_exec(copy.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE
                                                                                             : SQLITE_ERROR;
        std::string detail = copy ? sqlite3_errmsg(copy.get()) : sqlite3_errstr(rc);
        upsert.reset();
        del.reset();
        quarantine.reset();
        copy.reset();
        if(rc != SQLITE_DONE)
        {
            Log::Error(what + ": the changes the storage refused could not be added to the copy (" + detail + ")");
            RemoveOwnCopy(partial);
            return false;
        }
    }

    if(!SyncFile(partial))
    {
        Log::Error(what + ": the copy " + partial.string() + " could not be synced to the disk");
        RemoveOwnCopy(partial);
        return false;
    }
    fs::rename(partial, target, error);
    if(error)
    {
        Log::Error(what + ": the copy could not be renamed to " + target.string() + ": " + error.message());
        RemoveOwnCopy(partial);
        return false;
    }
    Log::Info("Settings store: the saved game was backed up as " + target.string());
    RotateBackups(target);
    return true;
}

void SqliteSettingsStore::RotateBackups(const std::filesystem::path& keep)
{
    std::vector<std::filesystem::path> backups = Backups();
    size_t surplus = backups.size() > static_cast<size_t>(keptBackups) ? backups.size() - keptBackups : 0;
    for(const std::filesystem::path& backup : backups)
    {
        if(surplus == 0)
            break;
        // The one just made stays even when the clock went back and its name is older than the others.
        if(backup == keep)
            continue;
        std::error_code error;
        if(std::filesystem::remove(backup, error))
            Log::Info("Settings store: removed the old backup " + backup.string());
        else
            Log::Warning("Settings store: could not remove the old backup " + backup.string() + ": " + error.message());
        --surplus;
    }
}

} // namespace crypta

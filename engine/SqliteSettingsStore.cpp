#include "engine/SqliteSettingsStore.h"

#include "engine/Log.h"

#include <cstring>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cmath>
#include <limits>
#include <system_error>

namespace {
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

bool IsUnreadable(int code)
{
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

// Moves the database and its companion files to a free name next to it; the new path, or empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& database, DateTime now)
{
    namespace fs = std::filesystem;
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
}

void SqliteSettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void SqliteSettingsStore::ConnectionDeleter::operator()(sqlite3* connection) const
{
    sqlite3_close_v2(connection);
}

SqliteSettingsStore::SqliteSettingsStore(Passkey, std::filesystem::path databasePath)
    : databasePath(std::move(databasePath))
{
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& dataDir,
                                                               std::optional<DateTime> now)
{
    auto store = std::make_unique<SqliteSettingsStore>(Passkey{}, dataDir / "settings.db");
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if(!std::filesystem::is_directory(dataDir))
    {
        store->Fail("cannot create the data folder " + dataDir.string() +
                    (error ? ": " + error.message() : std::string()) + "; settings are kept in memory only");
        return store;
    }

    std::string problem;
    OpenStatus status = store->Connect(problem);
    if(status == OpenStatus::Unreadable)
    {
        DateTime stamp = now ? *now : std::chrono::time_point_cast<std::chrono::microseconds>(
                                          std::chrono::system_clock::now());
        std::filesystem::path aside = MoveAside(store->databasePath, stamp);
        if(aside.empty())
        {
            store->Fail("the database " + store->databasePath.string() + " is unreadable (" + problem +
                        ") and could not be moved aside; settings are kept in memory only");
            return store;
        }
        store->movedAsidePath = aside;
        Log::Error("Settings store: " + store->databasePath.string() + " was unreadable (" + problem +
                   "); it was moved to " + aside.string() + " and a fresh store was started");
        status = store->Connect(problem);
    }
    if(status != OpenStatus::Ok)
        store->Fail("cannot open " + store->databasePath.string() + " (" + problem +
                    "); settings are kept in memory only");
    return store;
}

SqliteSettingsStore::OpenStatus SqliteSettingsStore::Connect(std::string& problem)
{
    // Gives up on this connection: the reason, and whether the file itself is at fault.
    auto giveUp = [&](int code, const std::string& step) {
        problem = step + ": " + Describe(code);
        Disconnect();
        return IsUnreadable(code) ? OpenStatus::Unreadable : OpenStatus::Failed;
    };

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
        {&upsertValue, "INSERT INTO settings(key, kind, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
                       "real_value = excluded.real_value, text_value = excluded.text_value"},
        {&deleteValue, "DELETE FROM settings WHERE key = ?1"},
        {&insertQuarantine, "INSERT INTO quarantine(key, text, reason) VALUES(?1, ?2, ?3)"},
        {&selectQuarantine, "SELECT text FROM quarantine WHERE key = ?1 ORDER BY id"},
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
                                &countSave})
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

    sqlite3_stmt* statement = selectValue.get();
    int rc = BindText(statement, 1, key);
    if(rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    std::optional<SettingValue> value;
    if(rc == SQLITE_ROW)
    {
        SettingValue read;
        int kind = sqlite3_column_int(statement, 0);
        int column = kind == storedInt ? 1 : kind == storedFloat ? 2 : 3;
        int type = sqlite3_column_type(statement, column);
        if(kind == storedInt && type == SQLITE_INTEGER)
        {
            sqlite3_int64 number = sqlite3_column_int64(statement, 1);
            if(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
            {
                read.kind = SettingKind::Int;
                read.intValue = static_cast<int32_t>(number);
                value = std::move(read);
            }
        }
        else if(kind == storedFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL))
        {
            // SQLite keeps a NaN as NULL.
            read.kind = SettingKind::Float;
            read.floatValue = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                  : static_cast<float>(sqlite3_column_double(statement, 2));
            value = std::move(read);
        }
        else if(kind == storedText && (type == SQLITE_TEXT || type == SQLITE_BLOB || type == SQLITE_NULL))
        {
            read.kind = SettingKind::Text;
            read.textValue = ColumnText(statement, 3);
            value = std::move(read);
        }
        if(!value)
            Log::Warning("Settings store: the stored value of \"" + std::string(key) +
                         "\" has an unknown form; it reads as absent");
        rc = sqlite3_step(statement);
    }
    sqlite3_reset(statement);
    if(rc != SQLITE_DONE)
        Fail("cannot read \"" + std::string(key) + "\" from " + databasePath.string() + ": " + Describe(rc));
    return value;
}

namespace {
// Whether two stored values are the same to the bit (a float NaN equals itself here).
bool SameValue(const std::optional<SettingValue>& a, const std::optional<SettingValue>& b)
{
    if(!a || !b)
        return !a && !b;
    if(a->kind != b->kind)
        return false;
    switch(a->kind)
    {
    case SettingKind::Int: return a->intValue == b->intValue;
    case SettingKind::Float: return std::memcmp(&a->floatValue, &b->floatValue, sizeof(float)) == 0;
    case SettingKind::Text: return a->textValue == b->textValue;
    }
    return false;
}
}

void SqliteSettingsStore::Write(std::string_view key, std::optional<SettingValue> value)
{
    // The game writes its lists back whole on every save, mostly unchanged: a read (a few microseconds) spares the
    // write, and a save after nothing changed then has nothing to sync (see Save).
    if(value && connection && pending.find(key) == pending.end() && SameValue(Get(key), value))
        return;
    int rc = connection ? Apply(key, value) : SQLITE_CANTOPEN;
    if(rc == SQLITE_DONE)
        unsyncedWrites = true;
    auto found = pending.find(key);
    if(rc == SQLITE_DONE)
    {
        if(found != pending.end())
            pending.erase(found);
        return;
    }
    if(found != pending.end())
        found->second = std::move(value);
    else
        pending.emplace(std::string(key), std::move(value));
    if(connection)
        Fail("cannot write \"" + std::string(key) + "\" to " + databasePath.string() + ": " + Describe(rc) +
             "; the change is kept for this run and retried at the next save");
}

int SqliteSettingsStore::Apply(std::string_view key, const std::optional<SettingValue>& value)
{
    if(!value)
    {
        int rc = BindText(deleteValue.get(), 1, key);
        return rc == SQLITE_OK ? StepToEnd(deleteValue.get()) : rc;
    }
    sqlite3_stmt* statement = upsertValue.get();
    int rc = BindText(statement, 1, key);
    int kind = value->kind == SettingKind::Int ? storedInt : value->kind == SettingKind::Float ? storedFloat
                                                                                              : storedText;
    if(rc == SQLITE_OK)
        rc = sqlite3_bind_int(statement, 2, kind);
    if(rc == SQLITE_OK)
        rc = kind == storedInt ? sqlite3_bind_int(statement, 3, value->intValue) : sqlite3_bind_null(statement, 3);
    if(rc == SQLITE_OK)
        rc = kind == storedFloat ? sqlite3_bind_double(statement, 4, value->floatValue) : sqlite3_bind_null(statement, 4);
    if(rc == SQLITE_OK)
        rc = kind == storedText ? BindText(statement, 5, value->textValue) : sqlite3_bind_null(statement, 5);
    if(rc != SQLITE_OK)
    {
        sqlite3_reset(statement);
        return rc;
    }
    return StepToEnd(statement);
}

int SqliteSettingsStore::InsertQuarantine(const QuarantinedText& entry)
{
    sqlite3_stmt* statement = insertQuarantine.get();
    int rc = BindText(statement, 1, entry.key);
    if(rc == SQLITE_OK)
        rc = BindText(statement, 2, entry.text);
    if(rc == SQLITE_OK)
        rc = BindText(statement, 3, entry.reason);
    if(rc != SQLITE_OK)
    {
        sqlite3_reset(statement);
        return rc;
    }
    return StepToEnd(statement);
}

bool SqliteSettingsStore::Save()
{
    if(!connection)
    {
        Log::Error("Settings store: save failed: " + lastError);
        return false;
    }
    // Nothing written since the last synced commit: it is all durable already (the saves counter counts syncs).
    if(!unsyncedWrites && pending.empty() && pendingQuarantine.empty() && !failedSinceSave)
        return true;
    sqlite3* db = connection.get();
    // One synced commit makes this transaction and every earlier one in the journal durable.
    Execute("PRAGMA synchronous=FULL");
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE
                                                                                          : sqlite3_extended_errcode(db);
    for(auto entry = pending.begin(); rc == SQLITE_DONE && entry != pending.end(); ++entry)
        rc = Apply(entry->first, entry->second);
    for(size_t i = 0; rc == SQLITE_DONE && i < pendingQuarantine.size(); ++i)
        rc = InsertQuarantine(pendingQuarantine[i]);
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
    return connection && !failedSinceSave && pending.empty() && pendingQuarantine.empty();
}

std::string SqliteSettingsStore::LastError()
{
    return Healthy() ? std::string() : lastError;
}

void SqliteSettingsStore::Quarantine(std::string_view key, std::string_view text, std::string_view reason)
{
    QuarantinedText entry{std::string(key), std::string(text), std::string(reason)};
    int rc = connection ? InsertQuarantine(entry) : SQLITE_CANTOPEN;
    if(rc == SQLITE_DONE)
    {
        unsyncedWrites = true;
        return;
    }
    pendingQuarantine.push_back(std::move(entry));
    if(connection)
        Fail("cannot keep the unreadable text of \"" + std::string(key) + "\" aside: " + Describe(rc) +
             "; retried at the next save");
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

std::vector<std::pair<std::string, SettingValue>> SqliteSettingsStore::AllValues()
{
    std::vector<std::string> keys;
    if(connection)
    {
        Statement list;
        int rc = Prepare(list, "SELECT key FROM settings ORDER BY key");
        if(rc == SQLITE_OK)
            while((rc = sqlite3_step(list.get())) == SQLITE_ROW)
                keys.push_back(ColumnText(list.get(), 0));
        if(rc != SQLITE_DONE)
            Fail("cannot list the saved keys of " + databasePath.string() + ": " + Describe(rc));
    }
    for(const auto& [key, value] : pending)
        if(std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    std::vector<std::pair<std::string, SettingValue>> values;
    for(const std::string& key : keys)
        if(std::optional<SettingValue> value = Get(key))
            values.emplace_back(key, std::move(*value));
    return values;
}

bool SqliteSettingsStore::ReplaceAll(const std::vector<std::pair<std::string, SettingValue>>& values)
{
    BeginTransaction();
    for(const auto& [key, value] : AllValues())
        DeleteKey(key);
    for(const auto& [key, value] : values)
        Put(key, value);
    return CommitTransaction();
}

// The embedded store: one SQLite file in WAL mode, one writer connection and one reader connection.
//
// Design notes:
// - Every statement is prepared once with bound parameters; no text from a request ever becomes SQL.
// - synchronous=FULL by default: a commit is synced before Apply returns, so an update answered ok survives a
//   kill -9 and a power loss alike. Group commit (several requests per transaction) pays the one sync for all of
//   them. NORMAL (--sync normal) leaves the sync to the checkpoints: a commit survives a crash of the server, not
//   a power loss.
// - The reader has its own connection: WAL lets it read the last commit while the writer writes the next.
// - The tie order of the top list is a sequence number taken when a player's money rises; this process is the
//   only writer of the file (the folder lock), so the sequence lives in memory, loaded from the file at start.
#include "server/Store.h"

#include "server/LeaderboardRules.h"
#include "server/Migrations.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace crypta::server {
namespace {

// Owns one prepared statement. Copying is off because two owners would finalize the same handle
// twice. It has to be destroyed before its connection is closed.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        // On failure SQLite sets the handle to null, so the throw leaves nothing to finalize.
        // PERSISTENT tells SQLite that the statement will be kept and reused for long.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK)
            throw StoreError(std::string("SQLite cannot prepare a statement: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

sqlite3* OpenConnection(const std::string& path, bool create)
{
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own lock on the connection, so callers must keep two threads from
    // using one connection at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and the message belongs to it:
        // copy the text first, then close. Closing null does nothing.
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StoreError("SQLite cannot open " + path + ": " + message);
    }
    // Waits up to five seconds for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(db, 5000);
    return db;
}

void Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the error text, so it is copied and then freed before the throw.
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw StoreError("SQLite: " + message);
    }
}

// Reads lock readerMutex_, but Apply takes no lock although it uses writer_ and sequence_, so only
// one thread at a time may call Apply.
class SqliteStore final : public Store {
public:
    SqliteStore(const std::string& dataDir, bool fullSync)
    {
        std::error_code ec;
        // The result is not tested here: if the folder could not be made, opening the lock file
        // below fails and reports it.
        std::filesystem::create_directories(dataDir, ec);
        std::string lockPath = (std::filesystem::path(dataDir) / "server.lock").string();
        // O_CLOEXEC keeps a program started by the server from inheriting the descriptor, and with
        // it the lock.
        lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd_ < 0)
            throw StoreError("cannot open " + lockPath + ": the data folder is not writable");
        // The kernel drops this lock when the process ends, even by kill -9, so a server.lock file
        // left behind does not block the next start. It is taken before the database is opened,
        // because sequence_ relies on a single writing process.
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(lockFd_);
            throw StoreError("another server uses the data folder " + dataDir +
                             " (its lock file server.lock is held); stop it or give another --data folder");
        }
        std::string path = (std::filesystem::path(dataDir) / "leaderboard.db").string();
        writer_ = OpenConnection(path, true);
        // WAL mode is recorded in the file, but synchronous belongs to the connection and must be
        // set at each start. The reader does not commit and needs neither.
        Exec(writer_, std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") + (fullSync ? "FULL" : "NORMAL") + ";");
        // Has to run before the statements below are prepared, since preparing fails when a table
        // or column does not exist yet.
        RunMigrations();
        reader_ = OpenConnection(path, false);
        // Money never falls. With 500 at sequence 7 stored, an update of 400 or 500 keeps both,
        // while 600 at sequence 9 stores 600 and 9. Country and updated_at change each time. The
        // name is left out of the update part, so a chosen name survives. Expressions in DO UPDATE
        // read the old row, so the order of the assignments does not matter.
        upsert_.emplace(writer_,
                        "INSERT INTO players(device, name, money, country, reached_seq, updated_at) "
                        "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(device) DO UPDATE SET "
                        "reached_seq = CASE WHEN excluded.money > players.money THEN excluded.reached_seq "
                        "ELSE players.reached_seq END, "
                        "money = MAX(players.money, excluded.money), country = excluded.country, "
                        "updated_at = excluded.updated_at");
        // A device that has not sent money yet gets a row with 0 and 'zz'. For a known player only
        // the name and updated_at change; the money and its place among ties stay.
        rename_.emplace(writer_,
                        "INSERT INTO players(device, name, money, country, reached_seq, updated_at) "
                        "VALUES(?1, ?2, 0, 'zz', ?3, ?4) ON CONFLICT(device) DO UPDATE SET name = excluded.name, "
                        "updated_at = excluded.updated_at");
        event_.emplace(writer_,
                       "INSERT INTO events(device, name, event_time, received_time, params) VALUES(?1, ?2, ?3, ?4, ?5)");
        // IMMEDIATE takes the write lock at once, so a lock conflict shows up before any row of
        // the batch is written.
        begin_.emplace(writer_, "BEGIN IMMEDIATE");
        commit_.emplace(writer_, "COMMIT");
        rollback_.emplace(writer_, "ROLLBACK");
        top_.emplace(reader_, "SELECT name, country, money FROM players ORDER BY money DESC, reached_seq ASC LIMIT ?1");
        count_.emplace(reader_, "SELECT COUNT(*) FROM players");
        // Groups by received_time, the server's clock, not by the time the device claims. Days are
        // UTC, and a day without events yields no row.
        perDay_.emplace(reader_,
                        "SELECT strftime('%Y-%m-%d', received_time, 'unixepoch') AS day, COUNT(DISTINCT device) "
                        "FROM events WHERE received_time >= ?1 GROUP BY day ORDER BY day");
        perHour_.emplace(reader_,
                         "SELECT strftime('%Y-%m-%dT%H', received_time, 'unixepoch') AS hour, COUNT(*) "
                         "FROM events WHERE received_time >= ?1 GROUP BY hour ORDER BY hour");
        // Continues after the highest number in the file. COALESCE turns the NULL of an empty
        // table into 0, so the first write gets 1.
        Statement maxSeq(writer_, "SELECT COALESCE(MAX(reached_seq), 0) FROM players");
        if (sqlite3_step(maxSeq.get()) == SQLITE_ROW)
            sequence_ = sqlite3_column_int64(maxSeq.get(), 0);
    }

    ~SqliteStore() override
    {
        // sqlite3_close refuses a connection that still has statements, and the members would
        // otherwise be destroyed only after this body. The folder lock goes last, so another
        // server cannot start while the file is still being closed.
        upsert_.reset(), rename_.reset(), event_.reset(), begin_.reset(), commit_.reset(), rollback_.reset();
        top_.reset(), count_.reset(), perDay_.reset(), perHour_.reset();
        sqlite3_close(reader_);
        // The last connection to close checkpoints the WAL into the file.
        sqlite3_close(writer_);
        ::close(lockFd_);
    }

    std::string Kind() const override { return "sqlite"; }
    bool Shared() const override { return false; }

    // Writes the whole span in one transaction: either all of it is committed or the call throws
    // and none of it is.
    void Apply(std::span<const StoreWrite> writes, int) override
    {
        std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
        // Counted in a copy that is stored back only after COMMIT, so a failed batch does not move
        // sequence_.
        std::int64_t sequence = sequence_;
        // Stands outside the try because there is nothing to roll back when BEGIN itself fails.
        Step(*begin_);
        try {
            for (const StoreWrite& write : writes) {
                if (const auto* update = std::get_if<PlayerUpdate>(&write)) {
                    sqlite3_stmt* s = upsert_->get();
                    BindText(s, 1, update->device);
                    BindText(s, 2, std::string(kDefaultPlayerName));
                    sqlite3_bind_double(s, 3, update->money);
                    BindText(s, 4, update->country);
                    // A number is drawn even if the money does not rise; gaps do no harm, as only
                    // the order counts. If A and then B reach 100 in one batch, A gets the lower
                    // number and ranks first.
                    sqlite3_bind_int64(s, 5, ++sequence);
                    sqlite3_bind_int64(s, 6, now);
                    Step(*upsert_);
                } else if (const auto* change = std::get_if<NameChange>(&write)) {
                    sqlite3_stmt* s = rename_->get();
                    BindText(s, 1, change->device);
                    BindText(s, 2, change->name);
                    sqlite3_bind_int64(s, 3, ++sequence);
                    sqlite3_bind_int64(s, 4, now);
                    Step(*rename_);
                } else if (const auto* event = std::get_if<AnalyticsEvent>(&write)) {
                    sqlite3_stmt* s = event_->get();
                    BindText(s, 1, event->device);
                    BindText(s, 2, event->name);
                    sqlite3_bind_int64(s, 3, event->eventTime);
                    sqlite3_bind_int64(s, 4, event->receivedTime);
                    BindText(s, 5, event->params);
                    Step(*event_);
                }
            }
            // Inside the try because a failed COMMIT can leave the transaction open, and the next
            // BEGIN would then fail.
            Step(*commit_);
        } catch (...) {
            // Called directly and not through Step, which could throw and hide the first error.
            // SQLite may have rolled back already; this ROLLBACK then fails and is ignored.
            sqlite3_step(rollback_->get());
            sqlite3_reset(rollback_->get());
            throw;
        }
        sequence_ = sequence;
    }

    std::vector<TopRow> TopList(int limit) override
    {
        std::lock_guard lock(readerMutex_);
        sqlite3_stmt* s = top_->get();
        sqlite3_bind_int(s, 1, limit);
        std::vector<TopRow> rows;
        int result;
        // The last result is kept to tell a finished list from one cut short by an error, which
        // throws below instead of returning part of the rows.
        while ((result = sqlite3_step(s)) == SQLITE_ROW) {
            TopRow row;
            row.name = ColumnText(s, 0);
            row.country = ColumnText(s, 1);
            row.money = sqlite3_column_double(s, 2);
            rows.push_back(std::move(row));
        }
        // The reset ends the read transaction. Left open, it would hold the reader to an old state
        // and keep checkpoints from starting the WAL over. It comes before the throw so that it
        // happens on errors too.
        sqlite3_reset(s);
        if (result != SQLITE_DONE)
            throw StoreError(std::string("SQLite cannot read the top list: ") + sqlite3_errmsg(reader_));
        return rows;
    }

    std::int64_t PlayerCount() override
    {
        std::lock_guard lock(readerMutex_);
        sqlite3_stmt* s = count_->get();
        // -1 means the count could not be read, as opposed to 0 for no players.
        std::int64_t count = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_reset(s);
        return count;
    }

    ActivityReport Report(std::int64_t now, int days, int hours) override
    {
        std::lock_guard lock(readerMutex_);
        ActivityReport report;
        auto read = [&](Statement& statement, std::int64_t since, auto& out) {
            sqlite3_stmt* s = statement.get();
            sqlite3_bind_int64(s, 1, since);
            while (sqlite3_step(s) == SQLITE_ROW)
                out.emplace_back(ColumnText(s, 0), sqlite3_column_int64(s, 1));
            sqlite3_reset(s);
        };
        // Starts at a UTC midnight and counts today: on day 20817 with days = 7 the window opens
        // at day 20811. The hours below work alike, so 24 means the current hour and the 23 before
        // it.
        read(*perDay_, (now / 86400 - (days - 1)) * 86400, report.devicesPerDay);
        read(*perHour_, (now / 3600 - (hours - 1)) * 3600, report.eventsPerHour);
        return report;
    }

private:
    void RunMigrations()
    {
        Exec(writer_, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
        Statement read(writer_, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
        int version = sqlite3_step(read.get()) == SQLITE_ROW ? sqlite3_column_int(read.get(), 0) : 0;
        const std::vector<std::string>& steps = SqliteMigrations();
        if (version > static_cast<int>(steps.size()))
            throw StoreError("the database's schema version " + std::to_string(version) +
                             " is newer than this server knows (" + std::to_string(steps.size()) +
                             "): run a newer server");
        // Version n means the first n steps have run. At version 2 with four steps, steps[2] and
        // steps[3] run and record 3 and 4. New steps therefore go at the end, and the order of old
        // ones must not change.
        for (std::size_t i = version; i < steps.size(); ++i) {
            // The step and its version row share a transaction, so after a crash the step is
            // either recorded or run again from the start, not left half done.
            Exec(writer_, "BEGIN IMMEDIATE");
            try {
                Exec(writer_, steps[i]);
                Exec(writer_, "INSERT INTO schema_version(version) VALUES(" + std::to_string(i + 1) + ")");
                Exec(writer_, "COMMIT");
            } catch (...) {
                // Ignores its own result so that the error of the failed step is the one that
                // reaches the caller.
                sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
    }

    static void BindText(sqlite3_stmt* s, int index, const std::string& text)
    {
        // TRANSIENT makes SQLite copy the text, so a temporary string may be passed. The length is
        // given, so a zero byte does not end it early.
        sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    static std::string ColumnText(sqlite3_stmt* s, int column)
    {
        const unsigned char* text = sqlite3_column_text(s, column);
        // sqlite3_column_bytes is asked after sqlite3_column_text, which may convert the value and
        // change its length. NULL becomes an empty string.
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s, column)) : "";
    }
    void Step(Statement& statement)
    {
        int result = sqlite3_step(statement.get());
        // Done whatever the result, so the statement can run again after a failure; clearing the
        // bindings keeps one write's values out of the next.
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        if (result != SQLITE_DONE && result != SQLITE_ROW)
            throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(writer_));
    }

    int lockFd_ = -1;
    sqlite3* writer_ = nullptr;
    sqlite3* reader_ = nullptr;
    std::mutex readerMutex_;   // the reader connection serves one query at a time
    std::int64_t sequence_ = 0;
    // Optional because they can be prepared only after the migrations have run, and because the
    // destructor must drop them before it closes the connections.
    std::optional<Statement> upsert_, rename_, event_, begin_, commit_, rollback_;
    std::optional<Statement> top_, count_, perDay_, perHour_;
};

} // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& dataDir, bool fullSync)
{
    return std::make_unique<SqliteStore>(dataDir, fullSync);
}

} // namespace crypta::server

// The shared store: PostgreSQL through libpq, for several server processes behind a load balancer.
//
// Design notes:
// - Each writer thread has its own connection; a batch is sent in pipeline mode (BEGIN, one prepared statement
//   per write, COMMIT, then one sync), so a batch of hundreds costs about one round trip and one commit.
// - The tie order comes from a database sequence, so that every server process draws from the same one.
// - Migrations run under an advisory lock: servers that start together migrate once, one after the other.
// - The URL may hold a password; it is never logged (libpq's own messages name the host, not the password).
#include "server/Store.h"

#include "server/LeaderboardRules.h"
#include "server/Migrations.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <cstdio>
#include <mutex>

namespace crypta::server {
namespace {

// The SET expressions all read the old row, so the CASE still compares with the money stored
// before this write. With 100 stored, another 100 keeps reached_seq and 150 takes a new one; on
// equal money the player who got there first ranks higher. A conflict still uses up a sequence
// number, so the numbers have gaps and only their order counts.
constexpr const char* kUpsert =
    "INSERT INTO players(device, name, money, country, reached_seq, updated_at) "
    "VALUES($1, 'Player', $2::double precision, $3, nextval('reach_seq'), $4::bigint) ON CONFLICT(device) DO UPDATE SET "
    "reached_seq = CASE WHEN excluded.money > players.money THEN excluded.reached_seq ELSE players.reached_seq END, "
    "money = GREATEST(players.money, excluded.money), country = excluded.country, updated_at = excluded.updated_at";
// A rename may arrive before any money update: it then creates the row with money 0 and country
// 'zz'. On an existing row money, country and reached_seq stay untouched, so a rename never moves
// a player in the ranking.
constexpr const char* kRename =
    "INSERT INTO players(device, name, money, country, reached_seq, updated_at) "
    "VALUES($1, $2, 0, 'zz', nextval('reach_seq'), $3::bigint) ON CONFLICT(device) DO UPDATE SET "
    "name = excluded.name, updated_at = excluded.updated_at";
// Params that are not valid JSON fail the jsonb cast, and with it the transaction of the whole
// batch.
constexpr const char* kEvent =
    "INSERT INTO events(device, name, event_time, received_time, params) VALUES($1, $2, $3::bigint, $4::bigint, $5::jsonb)";
// The ORDER BY matches the players_rank index column for column, so the database can read the
// first rows from the index instead of sorting the table. Change both together.
constexpr const char* kTop = "SELECT name, country, money FROM players ORDER BY money DESC, reached_seq ASC LIMIT $1::int";

// Sole owner of a PGresult, so that a throw between query and use still frees it. PQclear accepts
// null, which Run relies on when it hands its result over.
struct Result {
    PGresult* r;
    explicit Result(PGresult* result) : r(result) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
};

// Owns one database session. Prepared statements live in that session, so they must be prepared
// again after a PQreset.
class Connection {
public:
    explicit Connection(const std::string& url)
    {
        connection_ = PQconnectdb(url.c_str());
        if (PQstatus(connection_) != CONNECTION_OK) {
            // The message is copied before PQfinish frees the memory it lies in. The destructor
            // does not run when a constructor throws, so the connection has to be closed here.
            std::string message = PQerrorMessage(connection_);
            PQfinish(connection_);
            throw StoreError("cannot connect to PostgreSQL: " + message);
        }
    }
    ~Connection() { PQfinish(connection_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    PGconn* get() const { return connection_; }

    // PQexec takes several statements separated by semicolons, which the migration steps need; a
    // prepared statement could hold just one.
    void Exec(const std::string& sql)
    {
        Result result(PQexec(connection_, sql.c_str()));
        auto status = PQresultStatus(result.r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw StoreError("PostgreSQL: " + std::string(PQerrorMessage(connection_)));
    }
    // No parameter types are given, so the server infers them from the SQL; that is why the
    // statements carry casts such as $4::bigint.
    void Prepare(const char* name, const char* sql)
    {
        Result result(PQprepare(connection_, name, sql, 0, nullptr));
        if (PQresultStatus(result.r) != PGRES_COMMAND_OK)
            throw StoreError("PostgreSQL cannot prepare a statement: " + std::string(PQerrorMessage(connection_)));
    }
    // Runs a prepared statement with text parameters (bound, never spliced into SQL).
    Result Run(const char* name, std::initializer_list<const std::string*> params)
    {
        // Precondition: at most eight parameters. The strings must live until the call returns,
        // since the array holds pointers into them.
        const char* values[8];
        int lengths[8];
        // Format 0 means text, for which libpq ignores the lengths and reads up to the terminating
        // zero.
        int formats[8] = {};
        int n = 0;
        for (const std::string* p : params) {
            values[n] = p->c_str();
            lengths[n] = static_cast<int>(p->size());
            ++n;
        }
        Result result(PQexecPrepared(connection_, name, n, values, lengths, formats, 0));
        auto status = PQresultStatus(result.r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw StoreError("PostgreSQL: " + std::string(PQerrorMessage(connection_)));
        // Result can be neither copied nor moved, so the pointer is taken out of the local one and
        // wrapped in a new one built directly in the caller. The local destructor then clears
        // null.
        return Result(std::exchange(result.r, nullptr));
    }

private:
    PGconn* connection_ = nullptr;
};

std::string MoneyText(double money)
{
    return FormatMoney(money);
}

// Writes go through one connection per writer index, reads share a single connection under a
// mutex. The constructor does its work in a fixed order: migrate, then open and prepare the
// writers, then the reader.
class PostgresStore final : public Store {
public:
    PostgresStore(const std::string& url, int writers) : url_(url)
    {
        {
            Connection setup(url);
            // Hides the notice that CREATE TABLE IF NOT EXISTS sends when the table is already
            // there.
            setup.Exec("SET client_min_messages = warning");
            // This lock belongs to the session and not to a transaction, so it lasts across the
            // separate transactions of Migrate. A server that waited here reads the raised version
            // afterwards and finds nothing left to run.
            setup.Exec("SELECT pg_advisory_lock(7272015)");
            try {
                Migrate(setup);
            } catch (...) {
                PQexec(setup.get(), "SELECT pg_advisory_unlock(7272015)");
                throw;
            }
            setup.Exec("SELECT pg_advisory_unlock(7272015)");
        }
        // Preparing parses the SQL against the real tables, so it can succeed only after the
        // migration.
        for (int i = 0; i < writers; ++i) {
            auto connection = std::make_unique<Connection>(url);
            connection->Prepare("upsert", kUpsert);
            connection->Prepare("rename", kRename);
            connection->Prepare("event", kEvent);
            writers_.push_back(std::move(connection));
        }
        reader_ = std::make_unique<Connection>(url);
        reader_->Prepare("top", kTop);
        reader_->Prepare("count", "SELECT COUNT(*) FROM players");
        // Groups by UTC day: 1700000000 falls in 2023-11-14, and in hour 2023-11-14T22 for the
        // statement below. Text in this form sorts by time. A day without events gives no row.
        reader_->Prepare("perday",
                         "SELECT to_char(to_timestamp(received_time) AT TIME ZONE 'UTC', 'YYYY-MM-DD') AS day, "
                         "COUNT(DISTINCT device) FROM events WHERE received_time >= $1::bigint GROUP BY day ORDER BY day");
        reader_->Prepare("perhour",
                         "SELECT to_char(to_timestamp(received_time) AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24') AS hour, "
                         "COUNT(*) FROM events WHERE received_time >= $1::bigint GROUP BY hour ORDER BY hour");
    }

    std::string Kind() const override { return "postgresql"; }
    bool Shared() const override { return true; }
    // Also the bound for Apply: its writer index runs from 0 to this count minus one.
    int WriterCount() const override { return static_cast<int>(writers_.size()); }

    // Several writer connections (and servers) write at once: each batch takes its row locks in the order of the
    // device ids, so that two batches never wait for each other in a cycle. A batch that still meets a deadlock or a
    // serialization failure (another server's schedule) is retried whole a few times before it is refused.
    void Apply(std::span<const StoreWrite> writes, int writer) override
    {
        // The caller's span is read-only, so a copy is sorted; the retries below send this same
        // order again.
        std::vector<StoreWrite> ordered(writes.begin(), writes.end());
        // Works for each kind of write because they all have a device member. It returns a
        // reference into the write, so the comparisons copy no strings.
        auto device = [](const StoreWrite& write) -> const std::string& {
            return std::visit([](const auto& w) -> const std::string& { return w.device; }, write);
        };
        // Stable: the writes of one device keep their order (its latest country and name win).
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const StoreWrite& a, const StoreWrite& b) { return device(a) < device(b); });
        // One first try and up to three retries: the fourth retryable failure leaves as a plain
        // StoreError. Other errors pass straight through. Sending the whole batch again does not
        // double its writes, since the failed transaction was rolled back.
        for (int attempt = 1;; ++attempt) {
            try {
                return ApplyOnce(ordered, writer);
            } catch (const RetryableError& e) {
                if (attempt >= 4)
                    throw StoreError(e.what());
                std::fprintf(stderr, "store: a batch of %zu writes is retried (%s)\n", ordered.size(), e.what());
            }
        }
    }

private:
    // Tells Apply that the same batch may succeed next time. As a StoreError it would also match a
    // handler for the base type.
    struct RetryableError : StoreError {
        using StoreError::StoreError;
    };

    // Queues the whole transaction first and reads the results afterwards, in the same order.
    // Returning normally means that COMMIT was confirmed; every other outcome throws.
    void ApplyOnce(std::span<const StoreWrite> writes, int writer)
    {
        Connection& connection = *writers_.at(static_cast<std::size_t>(writer));
        PGconn* c = connection.get();
        if (PQstatus(c) != CONNECTION_OK) {
            PQreset(c);
            if (PQstatus(c) != CONNECTION_OK)
                throw StoreError("PostgreSQL connection lost: " + std::string(PQerrorMessage(c)));
            // PQreset opens a new session, which knows none of the earlier prepared statements.
            connection.Prepare("upsert", kUpsert);
            connection.Prepare("rename", kRename);
            connection.Prepare("event", kEvent);
        }
        // One time for the whole batch, as text because all parameters are bound as text. A retry
        // takes a new one.
        std::string now = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch()).count());
        if (!PQenterPipelineMode(c))
            throw StoreError("PostgreSQL: cannot enter pipeline mode: " + std::string(PQerrorMessage(c)));
        bool sent = PQsendQueryParams(c, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
        for (const StoreWrite& write : writes) {
            if (!sent)
                break;
            // These hold the number texts that values points to. libpq copies the parameters
            // during the send call, so they need to live for one round of the loop only.
            std::string a, b, d;
            const char* values[5];
            int n = 0;
            const char* name = nullptr;
            if (const auto* update = std::get_if<PlayerUpdate>(&write)) {
                a = MoneyText(update->money);
                values[0] = update->device.c_str(), values[1] = a.c_str(), values[2] = update->country.c_str();
                values[3] = now.c_str();
                n = 4, name = "upsert";
            } else if (const auto* change = std::get_if<NameChange>(&write)) {
                values[0] = change->device.c_str(), values[1] = change->name.c_str(), values[2] = now.c_str();
                n = 3, name = "rename";
            } else if (const auto* event = std::get_if<AnalyticsEvent>(&write)) {
                b = std::to_string(event->eventTime);
                d = std::to_string(event->receivedTime);
                values[0] = event->device.c_str(), values[1] = event->name.c_str(), values[2] = b.c_str();
                values[3] = d.c_str(), values[4] = event->params.c_str();
                n = 5, name = "event";
            }
            // Null lengths and formats make each parameter zero-terminated text. A failed send
            // ends the loop at the next round and also skips COMMIT and the sync.
            sent = PQsendQueryPrepared(c, name, n, values, nullptr, nullptr, 0) == 1;
        }
        sent = sent && PQsendQueryParams(c, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
        sent = sent && PQpipelineSync(c) == 1;
        std::string failure = sent ? "" : PQerrorMessage(c);
        bool committed = false;
        bool retryable = false;
        // Read every result up to the sync: one per command, each followed by a null, then the sync itself.
        std::size_t commands = writes.size() + 2;
        // Three writes make five commands: index 0 is BEGIN, 1 to 3 are the writes and 4 is
        // COMMIT.
        for (std::size_t i = 0; sent && i < commands; ++i) {
            PGresult* result = PQgetResult(c);
            if (!result) {
                failure = failure.empty() ? "PostgreSQL: the pipeline ended early" : failure;
                break;
            }
            auto status = PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && failure.empty()) {
                // Only the first failure is kept. The server answers the commands after it with
                // PGRES_PIPELINE_ABORTED, which would otherwise hide the real cause.
                failure = status == PGRES_PIPELINE_ABORTED ? "a write of the batch failed"
                                                           : PQresultErrorMessage(result);
                // Read from the first failed result alone. 40P01 is a deadlock and 40001 a
                // serialization failure; with any other state the batch is not retried.
                const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
                retryable = state && (std::string(state) == "40P01" || std::string(state) == "40001");
            }
            // The last command is COMMIT, so its success is the only sign that the batch is
            // stored.
            if (i + 1 == commands && status == PGRES_COMMAND_OK)
                committed = true;
            PQclear(result);
            PQclear(PQgetResult(c));   // the null that ends each command's results
        }
        if (sent) {
            // The sync result must be consumed as well: libpq refuses to leave pipeline mode while
            // results are pending.
            PGresult* sync = PQgetResult(c);
            while (sync && PQresultStatus(sync) != PGRES_PIPELINE_SYNC) {
                PQclear(sync);
                sync = PQgetResult(c);
            }
            PQclear(sync);
        }
        PQexitPipelineMode(c);
        if (!committed || !failure.empty()) {
            // An error leaves the session inside its failed transaction, where the next batch's
            // BEGIN would be refused. With no transaction open, ROLLBACK merely gives a warning.
            PQclear(PQexec(c, "ROLLBACK"));
            std::string message = "PostgreSQL refused a batch: " + (failure.empty() ? std::string("no commit") : failure);
            if (retryable)
                throw RetryableError(message);
            throw StoreError(message);
        }
    }

public:
    std::vector<TopRow> TopList(int limit) override
    {
        // A libpq connection must not be used by two threads at once, so the reads of all threads
        // queue here.
        std::lock_guard lock(readerMutex_);
        std::string count = std::to_string(limit);
        Result result = Read("top", {&count});
        std::vector<TopRow> rows;
        for (int i = 0; i < PQntuples(result.r); ++i)
            rows.push_back(TopRow{PQgetvalue(result.r, i, 0), PQgetvalue(result.r, i, 1),
                                  std::strtod(PQgetvalue(result.r, i, 2), nullptr)});
        return rows;
    }

    std::int64_t PlayerCount() override
    {
        std::lock_guard lock(readerMutex_);
        Result result = Read("count", {});
        // COUNT without GROUP BY gives exactly one row, even for an empty table, so row 0 exists.
        return std::strtoll(PQgetvalue(result.r, 0, 0), nullptr, 10);
    }

    ActivityReport Report(std::int64_t now, int days, int hours) override
    {
        std::lock_guard lock(readerMutex_);
        ActivityReport report;
        // Whole UTC days including today: with now = 1700000000 and days = 2, 19675 - 1 = 19674
        // days give 1699833600, yesterday's midnight. Hours work the same way; hours = 1 starts at
        // 1699999200.
        std::string dayStart = std::to_string((now / 86400 - (days - 1)) * 86400);
        std::string hourStart = std::to_string((now / 3600 - (hours - 1)) * 3600);
        Result perDay = Read("perday", {&dayStart});
        for (int i = 0; i < PQntuples(perDay.r); ++i)
            report.devicesPerDay.emplace_back(PQgetvalue(perDay.r, i, 0), std::strtoll(PQgetvalue(perDay.r, i, 1), nullptr, 10));
        // A separate statement with its own snapshot: events stored between the two reads can show
        // up here and not in the days.
        Result perHour = Read("perhour", {&hourStart});
        for (int i = 0; i < PQntuples(perHour.r); ++i)
            report.eventsPerHour.emplace_back(PQgetvalue(perHour.r, i, 0), std::strtoll(PQgetvalue(perHour.r, i, 1), nullptr, 10));
        return report;
    }

private:
    // Runs under the advisory lock taken by the constructor. schema_version gains one row per
    // step, and the highest is the current version.
    void Migrate(Connection& c)
    {
        c.Exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
        // COALESCE turns the empty table of a new database into version 0.
        Result current(PQexec(c.get(), "SELECT COALESCE(MAX(version), 0) FROM schema_version"));
        if (PQresultStatus(current.r) != PGRES_TUPLES_OK)
            throw StoreError("PostgreSQL: " + std::string(PQerrorMessage(c.get())));
        int version = std::atoi(PQgetvalue(current.r, 0, 0));
        const auto& steps = PostgresMigrations();
        if (version > static_cast<int>(steps.size()))
            throw StoreError("the database's schema version " + std::to_string(version) +
                             " is newer than this server knows: run a newer server");
        // The version counts the steps done, so it is also the index of the next one. At version 0
        // steps[0] runs and records 1; the next start begins at index 1.
        for (std::size_t i = version; i < steps.size(); ++i) {
            // PostgreSQL can roll back CREATE TABLE too, so a step and its version row take effect
            // together or not at all.
            c.Exec("BEGIN");
            try {
                c.Exec(steps[i]);
                c.Exec("INSERT INTO schema_version(version) VALUES(" + std::to_string(i + 1) + ")");
                c.Exec("COMMIT");
            } catch (...) {
                PQclear(PQexec(c.get(), "ROLLBACK"));
                throw;
            }
        }
    }

    // A read on the reader connection, reconnecting once when the connection was lost.
    Result Read(const char* name, std::initializer_list<const std::string*> params)
    {
        try {
            return reader_->Run(name, params);
        } catch (const StoreError&) {
            if (PQstatus(reader_->get()) == CONNECTION_OK)
                throw;
            PQreset(reader_->get());
            throw;
        }
    }

    std::string url_;
    // Filled by the constructor alone, so the index of a writer keeps its connection for the
    // store's whole life.
    std::vector<std::unique_ptr<Connection>> writers_;
    std::unique_ptr<Connection> reader_;
    std::mutex readerMutex_;
};

} // namespace

// Connects, migrates and prepares before it returns; a failure in any of these comes out as an
// exception and no store is made.
std::unique_ptr<Store> OpenPostgresStore(const std::string& url, int writers)
{
    return std::make_unique<PostgresStore>(url, writers);
}

} // namespace crypta::server

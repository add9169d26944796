// The storage behind the server: one interface, an embedded SQLite file or a shared PostgreSQL database.
//
// Writes come in batches from the group-commit writer (WriteBatcher): a batch is one transaction, and Apply
// returns only once it is committed, so that every request answered "ok" is in the store. Reads (the top list,
// the report) may come from any thread and never wait for a batch being written.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace crypta::server {

// A store that cannot do what was asked (the database is gone, full, or refused a statement).
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A player's report: the best money is kept, the country is the latest one reported.
struct PlayerUpdate {
    std::string device;
    double money = 0;
    std::string country;
};

// A new name for a device (cleaned by CleanName); a device not seen yet gets a row with no money.
struct NameChange {
    std::string device;
    std::string name;
};

// One analytics event as sent by a device; params is a JSON object of integer parameters.
struct AnalyticsEvent {
    std::string device;
    std::string name;
    std::int64_t eventTime = 0;     // seconds since 1970 (UTC), as the device told it
    std::int64_t receivedTime = 0;  // seconds since 1970 (UTC), the server's clock
    std::string params;
};

using StoreWrite = std::variant<PlayerUpdate, NameChange, AnalyticsEvent>;

struct TopRow {
    std::string name;
    std::string country;
    double money = 0;
};

// The small operator's report: active devices per UTC day and events per UTC hour.
struct ActivityReport {
    std::vector<std::pair<std::string, std::int64_t>> devicesPerDay;   // "2026-12-30", devices
    std::vector<std::pair<std::string, std::int64_t>> eventsPerHour;   // "2026-12-30T08", events
};

class Store {
public:
    virtual ~Store() = default;
    // "sqlite" or "postgresql": for the health answer and the log.
    virtual std::string Kind() const = 0;
    // Applies every write in one transaction and returns once it is committed; throws StoreError and then nothing
    // of the batch is stored. Called by one thread at a time per writer connection (see WriterCount).
    virtual void Apply(std::span<const StoreWrite> writes, int writer = 0) = 0;
    // How many threads may call Apply side by side (one per writer connection).
    virtual int WriterCount() const { return 1; }
    // The best `limit` players: most money first, ties by who reached that money first. Any thread.
    virtual std::vector<TopRow> TopList(int limit) = 0;
    // Whether another process may write the same store (so a cached top list must be refreshed on time alone).
    virtual bool Shared() const = 0;
    virtual ActivityReport Report(std::int64_t now, int days, int hours) = 0;
    // How many players have a row (for tests and the report).
    virtual std::int64_t PlayerCount() = 0;
};

// Opens DIR/leaderboard.db (made when missing), takes the folder's lock (a second server on the same folder is
// refused with StoreError) and runs the migrations. fullSync: every commit is synced to the disk before Apply
// returns (an answered write survives a power loss); otherwise (synchronous=NORMAL) it survives a crash or kill
// of the server but the last commits may be lost in a power loss.
std::unique_ptr<Store> OpenSqliteStore(const std::string& dataDir, bool fullSync = true);
// Connects to a PostgreSQL URL ("postgresql://user@host:port/db") with `writers` writer connections and runs
// the migrations (under an advisory lock, so that several servers starting together migrate once).
std::unique_ptr<Store> OpenPostgresStore(const std::string& url, int writers);

} // namespace crypta::server

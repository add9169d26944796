// The keeper's local save with a late game (105 workers, 54 cryptas) on the SQLite store, against one bare
// SQLite transaction writing the same rows with the same durability. Budget: the local save within 2× of the
// bare transaction; both run in the same process on the same disk.

#include "engine/Engine.h"
#include "engine/SqliteSettingsStore.h"
#include "scenes/GameSession.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"
#include "state/JsonHelper.h"
#include "state/NumberText.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace crypta;

namespace {
constexpr int kWorkers = 105;
constexpr int kCryptas = 54;

// The process id keeps simultaneous runs apart. Anything left under the same name is deleted
// first, so each call starts with an empty directory, even when the library runs a benchmark
// function several times to settle its iteration count.
std::filesystem::path BenchDir(const char* name)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("crypta-bench-keeper-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Late-game counters that change between saves, as they do while the game runs.
struct LateGameCounters : EconomyCounters {
    // Not owned. It must be set before SaveCryptaMiningData runs; the bare transaction leaves it
    // null because it reads the vectors directly.
    GameDataController* keeper = nullptr;
    std::vector<double> cryptaAmounts;
    std::vector<double> workerMined;
    std::vector<double> crystalPair{8123456.25, 10214500.};
    // Starts at zero rather than at the sum of workerMined, then grows by 105 × 1234.5 = 129622.5
    // with each Advance.
    double total = 0.;

    LateGameCounters()
    {
        for(int i = 0; i < kCryptas; ++i)
            cryptaAmounts.push_back(1.5e6 * (i + 1) + 0.37 * i);
        for(int w = 0; w < kWorkers; ++w)
            workerMined.push_back(3.25e9 * (w + 1) / 7.);
    }
    // Changes every amount and every worker's figure, so consecutive saves write different values.
    // Both benchmarks call it inside the timed loop, so its small cost falls on both sides of the
    // comparison.
    void Advance()
    {
        for(double& amount : cryptaAmounts)
            amount += 17.125;
        for(double& mined : workerMined)
        {
            mined += 1234.5;
            total += 1234.5;
        }
    }

    // The amounts are pushed into the keeper by this call, while the getters below hand their
    // values back as copies.
    void SaveCryptaMiningData() override { keeper->SaveMinedCryptaAmountList(cryptaAmounts); }
    std::vector<double> GetWorkerMiningDataList() const override { return workerMined; }
    double GetTotalMiningAmount() const override { return total; }
    int GetWorkersAmount() const override { return kWorkers; }
    std::vector<double> GetCrystalEarningData() const override { return crystalPair; }
    void ResetInMemoryCounters() override {}
    void ReloadCrystalEarningData() override {}
};

// Times Advance plus a whole LocalSaveGame through the real keeper and store. The inner scope
// destroys the engine before the directory is removed.
void BM_LocalSaveGame(benchmark::State& state)
{
    std::filesystem::path dir = BenchDir("store");
    {
        EngineServices services;
        // Nothing here moves this clock; it stands at the same second as the time the bare
        // transaction writes.
        services.clock = std::make_unique<ManualClock>(DateTime{std::chrono::seconds{1700000000}});
        services.settings = SqliteSettingsStore::Open(dir);
        Engine engine(std::move(services));
        InstallGameState(engine);
        GameDataController* keeper = engine.CreateObject("GameData")->AddComponent<GameDataController>();
        LateGameCounters counters;
        counters.keeper = keeper;
        keeper->SetEconomyCounters(&counters);
        keeper->LocalSaveGame();   // the rows exist, as in a running game
        for(auto _ : state)
        {
            counters.Advance();
            keeper->LocalSaveGame();
        }
        // Checked once after the loop, so the check costs no measured time and a store failure is
        // reported instead of a timing.
        if(!engine.Settings().Healthy())
            state.SkipWithError(engine.Settings().LastError().c_str());
        // The counters were declared after the engine and are destroyed before it, so the keeper
        // must drop its pointer here.
        keeper->SetEconomyCounters(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LocalSaveGame)->Unit(benchmark::kMicrosecond);

// The same five rows (amounts, workers' list, total, last played, crystal pair) in one transaction ending in a
// synced commit, with the store's schema and journal.
void BM_BareSqliteTransaction(benchmark::State& state)
{
    std::filesystem::path dir = BenchDir("bare");
    sqlite3* db = nullptr;
    if(sqlite3_open((dir / "settings.db").c_str(), &db) != SQLITE_OK)
    {
        state.SkipWithError("cannot open the database");
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // In WAL mode, FULL syncs the log at every commit; a lower setting would leave that sync out
    // and make the baseline look faster.
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
                 " real_value REAL, text_value TEXT) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once and reused for every row. The first pass inserts the five keys; later passes
    // hit the conflict branch and update them in place.
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings(key, kind, int_value, real_value, text_value) VALUES(?1, 2, NULL, NULL, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
                       "real_value = excluded.real_value, text_value = excluded.text_value",
                       -1, &upsert, nullptr);
    LateGameCounters counters;
    DateTime now{std::chrono::seconds{1700000000}};
    auto writeAll = [&] {
        // Building the texts is part of the timed work. The array also owns them until the commit,
        // which the SQLITE_STATIC bindings rely on, since SQLite then keeps only the pointers.
        const std::pair<const char*, std::string> rows[] = {
            {"minedcryptaamountlist", JsonHelper::ToJson(counters.cryptaAmounts)},
            {"workerminingdatalist", JsonHelper::ToJson(counters.workerMined)},
            {"totalminingamount", NumberText::Format(counters.total)},
            {"lastplayedtime", DateTimeText::Format(now)},
            {"crystalearningdata", JsonHelper::ToJson(counters.crystalPair)},
        };
        // Takes the write lock at once and groups the five rows, so they share a single synced
        // commit instead of paying for one each.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for(const auto& [key, text] : rows)
        {
            sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            sqlite3_step(upsert);
            // A stepped statement must be reset before new values can be bound for the next row.
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    // Creates the rows outside the timing, so the loop measures updates only.
    writeAll();
    for(auto _ : state)
    {
        counters.Advance();
        writeAll();
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BareSqliteTransaction)->Unit(benchmark::kMicrosecond);
}

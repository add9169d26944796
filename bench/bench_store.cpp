// Main-thread cost of the game's writes on the real SQLite settings store (a fresh temporary folder): a sale as it
// is written today (one key at a time) against a sale and a purchase written as one group of writes.
// Goal: a sale or a purchase group under 100 µs.

#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "state/JsonHelper.h"
#include "state/NumberText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace crypta;

namespace {
namespace fs = std::filesystem;

// A SQLite store in a fresh temporary folder, removed afterwards; the store's log lines are dropped meanwhile
// (every backup logs one).
class TempStore {
public:
    TempStore() : previousSink(Log::SetSink([](LogLevel, std::string_view) {}))
    {
        std::string pattern = (fs::temp_directory_path() / "crypta-bench-store-XXXXXX").string();
        if(!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        store = SqliteSettingsStore::Open(dir);
    }
    ~TempStore()
    {
        store.reset();
        std::error_code error;
        fs::remove_all(dir, error);
        Log::SetSink(previousSink);
    }

    Log::Sink previousSink;
    fs::path dir;
    std::unique_ptr<SqliteSettingsStore> store;
};

// The state a sale changes: money, the 54 held amounts, the crystal earning pair and the passive crystals.
struct SaleState {
    double money = 1.2345e9;
    std::vector<double> amounts;
    std::vector<double> crystalEarning{10000000., 10000000.};
    double passiveCrystals = 12.;

    SaleState()
    {
        std::mt19937_64 random(54);
        std::uniform_real_distribution<double> exponent(0., 15.);
        for(int i = 0; i < 54; ++i)
            amounts.push_back(std::pow(10., exponent(random)) * 1.2345);
    }
    // Sells crypta `index`: every value the sale writes changes.
    void Sell(size_t index)
    {
        money += amounts[index] * 3.25;
        amounts[index] = 0.;
        amounts[(index + 1) % amounts.size()] += 1.5;
        crystalEarning[0] -= 1234.5;
        passiveCrystals += 1.;
    }
    void Write(SettingsStore& store) const
    {
        store.SetString("money", NumberText::Format(money));
        store.SetString("minedcryptaamountlist", JsonHelper::ToJson(amounts));
        store.SetString("crystalearningdata", JsonHelper::ToJson(crystalEarning));
        store.SetString("passivecrystals", NumberText::Format(passiveCrystals));
    }
};

// Today's form of the sale write: the money alone, in its own transaction.
void BM_SaleMoneySetAlone(benchmark::State& state)
{
    TempStore temp;
    SaleState sale;
    size_t index = 1;
    for(auto _ : state)
    {
        sale.Sell(index = index % 53 + 1);
        temp.store->SetString("money", NumberText::Format(sale.money));
    }
    if(!temp.store->Healthy())
        state.SkipWithError("store unhealthy");
}
BENCHMARK(BM_SaleMoneySetAlone)->Unit(benchmark::kMicrosecond);

// The four writes of a sale, each its own transaction (as they are without a group).
void BM_SaleFourSetsUngrouped(benchmark::State& state)
{
    TempStore temp;
    SaleState sale;
    size_t index = 1;
    for(auto _ : state)
    {
        sale.Sell(index = index % 53 + 1);
        sale.Write(*temp.store);
    }
    if(!temp.store->Healthy())
        state.SkipWithError("store unhealthy");
}
BENCHMARK(BM_SaleFourSetsUngrouped)->Unit(benchmark::kMicrosecond);

// The four writes of a sale as one group: one transaction, one commit.
void BM_SaleGroup(benchmark::State& state)
{
    TempStore temp;
    SaleState sale;
    size_t index = 1;
    for(auto _ : state)
    {
        sale.Sell(index = index % 53 + 1);
        SettingsTransaction group(*temp.store);
        sale.Write(*temp.store);
        if(!group.Commit())
            state.SkipWithError("group refused");
    }
}
BENCHMARK(BM_SaleGroup)->Unit(benchmark::kMicrosecond);

// A purchase of an item for a worker: the money, the worker's 52 owned items and every worker's selected item.
void BM_PurchaseGroup(benchmark::State& state)
{
    TempStore temp;
    double money = 9.87654321e12;
    std::vector<bool> owned(52, false);
    owned[0] = true;
    std::vector<int> selected(106, 1);
    int item = 1;
    for(auto _ : state)
    {
        item = item % 51 + 1;
        money -= 1500. * item;
        owned[static_cast<size_t>(item)] = !owned[static_cast<size_t>(item)];
        selected[7] = item + 1;
        SettingsTransaction group(*temp.store);
        temp.store->SetString("money", NumberText::Format(money));
        temp.store->SetString("purchaseditemlist7", JsonHelper::ToJson(owned));
        temp.store->SetString("itemselectedbyworkerslist", JsonHelper::ToJson(selected));
        if(!group.Commit())
            state.SkipWithError("group refused");
    }
}
BENCHMARK(BM_PurchaseGroup)->Unit(benchmark::kMicrosecond);

// A group whose writes all turn out unchanged (the keeper writing back what it read): no transaction at all.
void BM_UnchangedGroup(benchmark::State& state)
{
    TempStore temp;
    SaleState sale;
    sale.Write(*temp.store);
    for(auto _ : state)
    {
        SettingsTransaction group(*temp.store);
        sale.Write(*temp.store);
    }
}
BENCHMARK(BM_UnchangedGroup)->Unit(benchmark::kMicrosecond);

// A backup of a saved game of typical size (what a reset or an import costs before it starts).
void BM_KeepBackup(benchmark::State& state)
{
    TempStore temp;
    SaleState sale;
    sale.Write(*temp.store);
    for(int worker = 0; worker <= 105; ++worker)
        temp.store->SetString("purchaseditemlist" + std::to_string(worker),
                              JsonHelper::ToJson(std::vector<bool>(52, true)));
    for(auto _ : state)
        if(!temp.store->KeepBackup("bench"))
            state.SkipWithError("backup failed");
}
BENCHMARK(BM_KeepBackup)->Unit(benchmark::kMicrosecond);
}

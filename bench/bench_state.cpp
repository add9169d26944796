// Costs of the saved-state layer: the settings stores, the array wrapper text and the number formatter.
// Budgets: Util::FormatNumber under 1 µs a call; a set on the SQLite store under 50 µs.

#include "engine/MemorySettingsStore.h"
#include "engine/SqliteSettingsStore.h"
#include "i18n/LocalizationManager.h"
#include "state/DateTimeText.h"
#include "state/JsonHelper.h"
#include "state/NumberText.h"
#include "state/Util.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace crypta;

namespace {
namespace fs = std::filesystem;

// A SQLite store in a fresh temporary folder, removed afterwards.
class TempStore {
public:
    // Throws when the folder cannot be made. A throwing constructor means the destructor never
    // runs, so nothing is removed in that case.
    TempStore()
    {
        std::string pattern = (fs::temp_directory_path() / "crypta-bench-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's writable buffer, and the
        // folder's real name is known only after the call.
        if(!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        store = SqliteSettingsStore::Open(dir);
    }
    ~TempStore()
    {
        // The store has to be closed before its folder is deleted beneath it. The error_code
        // overload of remove_all keeps a failed removal from throwing out of the destructor.
        store.reset();
        std::error_code error;
        fs::remove_all(dir, error);
    }

    fs::path dir;
    std::unique_ptr<SqliteSettingsStore> store;
};

std::vector<double> CryptaAmounts()
{
    // A fixed seed gives the same 54 amounts on each call, so the encode, decode and save timings
    // work on equal data.
    std::mt19937_64 random(54);
    std::uniform_real_distribution<double> exponent(0., 15.);
    std::vector<double> amounts(54);
    // Drawing the exponent rather than the amount spreads the values evenly over the magnitudes:
    // an exponent of 3 gives 1234.5, and the top of the range stays below 1.2345e15.
    for(double& amount : amounts)
        amount = std::pow(10., exponent(random)) * 1.2345;
    return amounts;
}

void BM_SqliteSetInt(benchmark::State& state)
{
    TempStore temp;
    int32_t value = 0;
    // Counting up hands the store a different value on each pass, so no set repeats what is
    // already stored.
    for(auto _ : state)
        temp.store->SetInt("ad_watch_points", ++value);
    // Asked once after the loop, which keeps the check out of the measured time.
    if(!temp.store->Healthy())
        state.SkipWithError("store unhealthy");
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetString54Doubles(benchmark::State& state)
{
    TempStore temp;
    std::vector<double> amounts = CryptaAmounts();
    for(auto _ : state)
    {
        // The largest possible amount, about 1.2345e15, is well below 2^53 (about 9.007e15), so
        // adding 1 does change the double. The time includes the encoding, which
        // BM_JsonEncode54Doubles measures alone.
        amounts[0] += 1.;
        temp.store->SetString("minedcryptaamountlist", JsonHelper::ToJson(amounts));
    }
}
BENCHMARK(BM_SqliteSetString54Doubles);

void BM_SqliteGetInt(benchmark::State& state)
{
    TempStore temp;
    // Stored before the loop, so the reads look up a key that exists.
    temp.store->SetInt("ad_watch_points", 12);
    for(auto _ : state)
        benchmark::DoNotOptimize(temp.store->GetInt("ad_watch_points"));
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetString(benchmark::State& state)
{
    TempStore temp;
    // With the key present, the "0" passed to GetString below is not the answer being timed.
    temp.store->SetString("money", "1.23456789012346E+17");
    for(auto _ : state)
        benchmark::DoNotOptimize(temp.store->GetString("money", "0"));
}
BENCHMARK(BM_SqliteGetString);

// A local save: a handful of sets and the synced commit that makes them durable.
void BM_SqliteSave(benchmark::State& state)
{
    TempStore temp;
    std::vector<double> amounts = CryptaAmounts();
    for(auto _ : state)
    {
        temp.store->SetString("minedcryptaamountlist", JsonHelper::ToJson(amounts));
        temp.store->SetString("lastplayedtime", "05/08/2019 08:45:04");
        if(!temp.store->Save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SqliteSave)->Unit(benchmark::kMicrosecond);

// The same loop as BM_SqliteSetInt on the in-memory store; the difference between the two is what
// SQLite adds to a set.
void BM_MemorySetInt(benchmark::State& state)
{
    MemorySettingsStore store;
    int32_t value = 0;
    for(auto _ : state)
        store.SetInt("ad_watch_points", ++value);
}
BENCHMARK(BM_MemorySetInt);

void BM_MemoryGetInt(benchmark::State& state)
{
    MemorySettingsStore store;
    store.SetInt("ad_watch_points", 12);
    for(auto _ : state)
        benchmark::DoNotOptimize(store.GetInt("ad_watch_points"));
}
BENCHMARK(BM_MemoryGetInt);

void BM_JsonEncode54Doubles(benchmark::State& state)
{
    std::vector<double> amounts = CryptaAmounts();
    for(auto _ : state)
        benchmark::DoNotOptimize(JsonHelper::ToJson(amounts));
}
BENCHMARK(BM_JsonEncode54Doubles);

void BM_JsonDecode54Doubles(benchmark::State& state)
{
    // Encoded once outside the loop, so only the decoding is timed.
    std::string text = JsonHelper::ToJson(CryptaAmounts());
    for(auto _ : state)
        benchmark::DoNotOptimize(JsonHelper::FromJson<double>(text));
    // Set after the loop, when iterations() holds the passes completed. A text of 1,000 bytes
    // decoded 2,000 times would count as 2,000,000 bytes, from which the library reports a
    // throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonDecode54Doubles);

void BM_FormatNumber(benchmark::State& state)
{
    // Sixteen inputs mixing zero, fractions, a negative, values on both sides of 1e12 and one far
    // beyond it. The reported time is an average over the mix, so adding or removing a value
    // shifts the result.
    const double values[] = {0., 0.04, 12.35, 999.96, 1049., 1500., 999999., 1234567., 1.5e9, 999999999999.,
                             1e12, 9.96e12, 2.345e20, -5000., 1. / 3., 7.25e100};
    size_t i = 0;
    for(auto _ : state)
    {
        benchmark::DoNotOptimize(Util::FormatNumber(values[i]));
        // Wraps from index 15 back to 0.
        i = (i + 1) % std::size(values);
    }
}
BENCHMARK(BM_FormatNumber);

void BM_NumberTextFormat(benchmark::State& state)
{
    double value = 1.23456789012345678e17;
    for(auto _ : state)
        benchmark::DoNotOptimize(NumberText::Format(value));
}
BENCHMARK(BM_NumberTextFormat);

void BM_NumberTextParse(benchmark::State& state)
{
    // This is the number of BM_NumberTextFormat rounded to 15 significant digits, so the two
    // timings concern the same magnitude.
    for(auto _ : state)
        benchmark::DoNotOptimize(NumberText::Parse("1.23456789012346E+17"));
}
BENCHMARK(BM_NumberTextParse);

void BM_DateTimeTextRoundTrip(benchmark::State& state)
{
    // Parsed once up front; each pass then formats the instant and parses the text again, so the
    // figure covers both conversions.
    DateTime instant = DateTimeText::Parse("05/08/2019 08:45:04").value();
    for(auto _ : state)
        benchmark::DoNotOptimize(DateTimeText::Parse(DateTimeText::Format(instant)));
}
BENCHMARK(BM_DateTimeTextRoundTrip);
}

// The translation asset read into the manager (done once at start-up, on the way to the first frame).
static void BM_LoadTranslationAsset(benchmark::State& state)
{
    // The macro must expand to a string literal, because the path is joined to it at compile time.
    // The file is read whole before the loop, so disk time stays out of the measurement.
    std::ifstream file(CRYPTA_ASSET_DIR "/Glossa/LocalizationManager.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string asset = text.str();
    for(auto _ : state)
        benchmark::DoNotOptimize(LocalizationManager::FromAssetText(asset));
}
BENCHMARK(BM_LoadTranslationAsset)->Unit(benchmark::kMicrosecond);

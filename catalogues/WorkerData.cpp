/*
 * Keeps the roster rows and the amounts hired workers have mined, all in the current session's
 * state. Two lazy loaders guard that state: one takes the mined list and total from the keeper
 * once, the other builds the rows from the key table, the computed base prices and the cooler
 * factor. Loading the rows loads the mined list too, but not the reverse. After that, hires, mined
 * amounts and resets change memory only; nothing here writes back to the keeper.
 */
#include "catalogues/WorkerData.h"

#include "engine/SessionState.h"

#include "catalogues/CoolerData.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "state/GameDataController.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace crypta {

namespace {
WorkerData::State& Self()
{
    return CurrentSession().Get<WorkerData::State>();
}

constexpr int coolerCheapWorkers = 5;

// Position decides identity: entry n - 1 names worker n, and the mined list stores amounts by
// position without names. Reordering entries would therefore rename workers already hired. A
// missing entry would be a null pointer, which cannot be turned into a std::string.
constexpr std::array<const char*, WorkerData::maxWorkers> workerNameKeys = {
    "Annie_Navarro", "Leslie_Dillon", "Bob_Ramirez", "Rose_Cherry", "Gary_Griffin", "Diana_Jones",
    "Robert_Butler", "Veda_Moore", "Tony_Law", "Jose_Bowne", "Irvin_Rose", "John_Raff", "Cesar_Perez",
    "Myrtle_Ray", "Amy_Kim", "Irene_Derby", "Jose_Jones", "James_Pouliot", "Chris_Perkins", "Kim_Gilson",
    "Tina_Quinn", "Brett_Zeman", "Philip_Sadler", "Roger_Calton", "George_Digby", "Jeff_Green", "Lydia_Falls",
    "Harold_Morris", "Alex_McNair", "Seth_Tracy", "Mary_Rush", "Mark_Hill", "David_Holder", "Alfredo_Rojas",
    "Jan_Cordero", "Carol_Pickett", "Joel_Knox", "Daniel_Rios", "Jodi_Hill", "John_Barone", "Leona_George",
    "Brian_Kuhn", "Avis_Jones", "Conrad_David", "James_Lee", "Roy_West", "Jess_Baker", "Paul_Atkins",
    "Keisha_Beyer", "Linda_Keitht", "Joan_Alcantar", "Joey_Lott", "Ian_Boynton", "Terry_Depaz", "Verdie_Perry",
    "Erika_Maas", "Jacob_Eaton", "Patrick_Davis", "Lynn_Conley", "Bruce_Proctor", "James_Hogan", "Mary_Bowyer",
    "Zane_Hays", "Robert_Smith", "Cody_Hayes", "Linda_Cook", "Neil_Wilson", "Mark_Keeney", "Michael_Bing",
    "Rita_King", "Frances_Ross", "Bill_Nelson", "Bobby_Bacon", "Amanda_Hixon", "Robert_Griffin", "Ruth_Dumas",
    "John_Kenny", "Betty_Ferguson", "Walter_Ross", "Gary_Bright", "Aaron_Villa", "Ray_Wagner", "Lino_Rimer",
    "Sylvia_Brown", "Sharon_Owens", "Mikki_Barnes", "Tristan_Ali", "Eric_Hamel", "Ron_Neal", "Kathy_Bishop",
    "Donna_Carr", "Juan_Staten", "Ange_Jordan", "Greg_Wells", "Mike_Moore", "Daniel_Adams", "Gladys_Bryan",
    "Harry_Blair", "Jerry_Turner", "Michael_Cobos", "Marie_Teague", "James_Minor", "Robert_Brown",
    "Manuel_Bowers", "Gwen_Brown",
};

// Rows up to this one keep 100 × 6^(n-1) exactly; later rows carry it to six significant digits.
constexpr int lastExactRow = 12;
constexpr int significantDigits = 6;

// 100 × 6^(n-1) for every row. The powers outgrow a double's exact range after row 21, so they are carried as
// exact decimal integers and only the rounded six-digit value is turned into a double (the double nearest to
// that decimal, as if it had been written in the table).
std::array<double, WorkerData::maxWorkers> RosterBasePrices()
{
    // A limb times 6 plus the carry can reach almost 6,000,000,000, too much for 32 bits, so the
    // product below is 64-bit.
    constexpr uint32_t limbBase = 1000000000u;   // nine decimal digits per limb, least significant first
    std::array<double, WorkerData::maxWorkers> prices{};
    // Braces make one limb holding 100, the price of row 1; parentheses would make 100 zero limbs.
    std::vector<uint32_t> limbs{100};
    for(int row = 1; row <= WorkerData::maxWorkers; ++row)
    {
        if(row > 1)
        {
            uint64_t carry = 0;
            for(uint32_t& limb : limbs)
            {
                uint64_t product = uint64_t(limb) * 6u + carry;
                limb = uint32_t(product % limbBase);
                carry = product / limbBase;
            }
            // The number outgrows its top limb. At row 10 the value 1,007,769,600 leaves 7,769,600
            // in the first limb and pushes a new limb of 1.
            if(carry)
                limbs.push_back(uint32_t(carry));
        }
        std::string digits = std::to_string(limbs.back());
        for(size_t i = limbs.size() - 1; i-- > 0;)
        {
            std::string part = std::to_string(limbs[i]);
            // Lower limbs need their leading zeros back. For row 10 the limbs 1 and 7769600 must
            // join as "1" + "007769600"; without the padding the price would lose two digits.
            digits.append(9 - part.size(), '0');
            digits += part;
        }
        int exponent = 0;
        // Row 13 is 217678233600: it keeps 217678, the next digit 2 rounds down, and the text
        // becomes "217678e6". Row 14 is 1306069401600: the next digit 9 rounds 130606 up to
        // 130607, giving "130607e7".
        if(row > lastExactRow && int(digits.size()) > significantDigits)
        {
            // Half-up: the dropped tail is at least one half exactly when its first digit is 5 or more.
            uint64_t mantissa = std::stoull(digits.substr(0, significantDigits));
            if(digits[significantDigits] >= '5')
                ++mantissa;
            // Counted from the unrounded digits, so it stays right even if rounding up were to
            // lengthen the mantissa to seven digits.
            exponent = int(digits.size()) - significantDigits;
            digits = std::to_string(mantissa);
        }
        std::string text = digits + "e" + std::to_string(exponent);
        double value = 0;
        // Parses without regard to the locale and rounds once, to the nearest double. The largest
        // row is below 1e83, well inside a double's range.
        std::from_chars(text.data(), text.data() + text.size(), value);
        prices[row - 1] = value;
    }
    return prices;
}

}

void WorkerData::EnsureMinedListLoaded()
{
    State& state = Self();
    if(state.minedListLoaded)
        return;
    // Set before the keeper is called, so a call that came back here during the load would return
    // at once instead of recursing. It also means a load without a keeper is not tried again in
    // this session state.
    state.minedListLoaded = true;
    state.workerMiningDataList.clear();
    state.totalWorkerMined = 0;
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("WorkerData: the game state keeper does not exist yet; the mined list starts empty");
        return;
    }
    state.workerMiningDataList = keeper->GetWorkerMiningDataList();
    if(int(state.workerMiningDataList.size()) > maxWorkers)
    {
        // The roster has no row past 105, so such workers could be neither shown nor upgraded. The stored key
        // keeps its text until the next save writes the shortened list.
        Log::Error("WorkerData: the stored mined list holds " + std::to_string(state.workerMiningDataList.size())
                   + " workers, more than the roster's " + std::to_string(maxWorkers) + "; the rest are dropped");
        state.workerMiningDataList.resize(maxWorkers);
    }
    for(size_t i = 0; i < state.workerMiningDataList.size(); ++i)
        if(!std::isfinite(state.workerMiningDataList[i]))
        {
            Log::Error("WorkerData: the stored mined amount of worker " + std::to_string(i + 1)
                       + " is not a finite number; it counts as 0");
            state.workerMiningDataList[i] = 0;
        }
    // The total is read on its own, not summed from the list, so workers dropped or zeroed above
    // do not lower it.
    state.totalWorkerMined = keeper->GetTotalMiningAmount();
    if(!std::isfinite(state.totalWorkerMined))
    {
        Log::Error("WorkerData: the stored total mined amount is not a finite number; it counts as 0");
        state.totalWorkerMined = 0;
    }
}

void WorkerData::EnsureRowsBuilt()
{
    EnsureMinedListLoaded();
    if(!Self().rowsBuilt)
        WorkerListData();
}

void WorkerData::WorkerListData()
{
    EnsureMinedListLoaded();
    // The rule's values never change, so the exact arithmetic runs once per process.
    static const std::array<double, maxWorkers> prices = RosterBasePrices();
    const double factor = GetWorkerReduction();
    // Destroys the old rows, so pointers from GetWorker and references to single rows do not
    // survive a rebuild.
    Self().workerList.clear();
    for(int n = 1; n <= maxWorkers; ++n)
    {
        std::string key = workerNameKeys[n - 1];
        std::string name = LocalizationManager::GetTranslationText(key);
        // Maps 1..105 onto 1..35 without ever giving 0: worker 35 gets portrait 35, worker 36 gets
        // 1 and worker 105 gets 35.
        int picId = (n - 1) % portraitCount + 1;
        Self().workerList.emplace(n, Worker(n, std::move(key), std::move(name), picId, prices[n - 1],
                                            prices[n - 1] * factor));
    }
    Self().rowsBuilt = true;
}

const std::map<int, Worker>& WorkerData::GetWorkerList()
{
    EnsureRowsBuilt();
    return Self().workerList;
}

// The pointer leads into the session's map. Repricing and translating change the row in place and
// keep it valid; WorkerListData does not.
const Worker* WorkerData::GetWorker(int id)
{
    EnsureRowsBuilt();
    auto it = Self().workerList.find(id);
    if(it == Self().workerList.end())
    {
        Log::Error("WorkerData: there is no roster row " + std::to_string(id));
        return nullptr;
    }
    return &it->second;
}

// Reads the key table directly, so it neither builds the rows nor logs a bad number.
std::string WorkerData::GetWorkerNameKey(int id)
{
    if(id < 1 || id > maxWorkers)
        return {};
    return workerNameKeys[id - 1];
}

// Returns the live list, not a copy: later mining shows through the reference, but a hire may move
// the elements, so don't hold references or iterators to them.
const std::vector<double>& WorkerData::GetWorkerMiningDataList()
{
    EnsureMinedListLoaded();
    return Self().workerMiningDataList;
}

double WorkerData::GetTotalWorkerMined()
{
    EnsureMinedListLoaded();
    return Self().totalWorkerMined;
}

int WorkerData::GetWorkersAmount()
{
    EnsureMinedListLoaded();
    return int(Self().workerMiningDataList.size());
}

double WorkerData::GetMinedAmount(int workerId)
{
    EnsureMinedListLoaded();
    if(workerId < 1 || workerId > int(Self().workerMiningDataList.size()))
    {
        Log::Error("WorkerData: no hired worker " + std::to_string(workerId) + " to read a mined amount of");
        return 0;
    }
    return Self().workerMiningDataList[workerId - 1];
}

void WorkerData::UpdateMinedAmount(int workerId, double addAmount)
{
    // The player's own taps mine for the home, which is no worker.
    if(workerId == 0)
        return;
    State& state = Self();
    // Must come before the range check: with the list not yet loaded its size is 0, and a worker
    // who is hired would be refused.
    if(!state.minedListLoaded)
        EnsureMinedListLoaded();
    if(workerId < 1 || workerId > int(state.workerMiningDataList.size()))
    {
        Log::Error("WorkerData: no hired worker " + std::to_string(workerId) + " to add a mined amount to");
        return;
    }
    double& element = state.workerMiningDataList[workerId - 1];
    const double newElement = element + addAmount;
    const double newTotal = state.totalWorkerMined + addAmount;
    // Both change or neither, so the total stays the sum of what the workers mined.
    if(!std::isfinite(newElement) || !std::isfinite(newTotal))
    {
        Log::Error("WorkerData: adding " + std::to_string(addAmount) + " to the mined amount of worker "
                   + std::to_string(workerId) + " would not give a finite number; the addition is dropped");
        return;
    }
    element = newElement;
    state.totalWorkerMined = newTotal;
}

// Raises the total alone and leaves the workers' amounts as they are. UpdateMinedAmount already
// adds to the total, so calling both for the same coin would count it twice.
void WorkerData::UpdateTotalWorkerMined(double addAmount)
{
    EnsureMinedListLoaded();
    double newTotal = Self().totalWorkerMined + addAmount;
    if(!std::isfinite(newTotal))
    {
        Log::Error("WorkerData: adding " + std::to_string(addAmount)
                   + " to the total mined amount would not give a finite number; the addition is dropped");
        return;
    }
    Self().totalWorkerMined = newTotal;
}

void WorkerData::HireNewWorker()
{
    EnsureMinedListLoaded();
    if(int(Self().workerMiningDataList.size()) >= maxWorkers)
    {
        Log::Error("WorkerData: all " + std::to_string(maxWorkers) + " workers are hired; no further hire");
        return;
    }
    // The list's length is the hired count, so this one element is the whole hire; the new
    // worker's number is the new size. The total does not change.
    Self().workerMiningDataList.push_back(0.);
}

void WorkerData::ResetWorkerMiningDataList()
{
    // Loading before clearing matters: otherwise the next first use would read the saved list back
    // in and undo the reset. Clearing also brings the hired count to 0.
    EnsureMinedListLoaded();
    Self().workerMiningDataList.clear();
}

void WorkerData::ResetTotalWorkerMined()
{
    // Loaded first for the same reason; a later load would overwrite the 0 with the saved total.
    EnsureMinedListLoaded();
    Self().totalWorkerMined = 0;
}

double WorkerData::GetWorkerReduction()
{
    // The cooler catalogue builds itself from the saved levels when it is read before the mining engine built it.
    double value = CoolerData::GetCurrentUpgradeData(coolerCheapWorkers);
    // A factor of 0 would make every worker free, so it is replaced by 1, which leaves the base
    // price unchanged.
    return value == 0. ? 1. : value;
}

// If the rows are first built here they already carry the current factor, and the loop just sets
// the same prices again.
void WorkerData::UpdateWorkerListPrice()
{
    EnsureRowsBuilt();
    const double factor = GetWorkerReduction();
    for(auto& [id, worker] : Self().workerList)
        worker.UpdatePrice(factor);
}

// Works from the stored key, which translation leaves untouched, so the language can be switched
// any number of times.
void WorkerData::TranslateWorkerList()
{
    EnsureRowsBuilt();
    for(auto& [id, worker] : Self().workerList)
        worker.UpdateName(LocalizationManager::GetTranslationText(worker.GetNameKey()));
}

} // namespace crypta

#pragma once
// The worker roster: 105 hireable workers and the money each hired worker has mined.

#include "catalogues/Worker.h"
#include "engine/SessionState.h"

#include <map>
#include <string>
#include <vector>

namespace crypta {

// A process-wide static catalogue. Two parts with different lifetimes:
//
// - The mined list (one money value per hired worker, element w - 1 for worker w) and its total are read once
//   from the saved state on the first use of any of their operations, live in memory afterwards and are written
//   back only by the keeper's saves (GameDataController::SaveWorkerMiningDataList / SaveTotalMiningAmount, which
//   read them through the economy's EconomyCounters). Its length is the number of hired workers.
// - The 105 rows are built on the first use of a row operation (or WorkerListData()), with the language and
//   the cooler 5 price factor of that moment. So the keeper's early read of the hired-worker count at start-up
//   needs neither the translations nor the cooler catalogue.
//
// Worker numbers: 0 is the player's own home (never in the roster, never counted as mining), 1..n the hired
// workers in hiring order. Operations taking a worker number log and ignore a number outside 1..n. The paid hire,
// which also builds the new worker's coin draw, is WorkerHire's (staff/).
class WorkerData {
public:
    static constexpr int maxWorkers = 105;
    static constexpr int portraitCount = 35;

    // Builds the 105 rows: 100 × 6^(n-1), exact up to row 12 and rounded half-up to six significant digits from
    // row 13; portraits repeat every 35 rows; names translated now; prices set with the factor read once.
    static void WorkerListData();
    // All 105 rows by worker number (built on first use).
    static const std::map<int, Worker>& GetWorkerList();
    // Row id, or nullptr (logged) when there is no such row.
    static const Worker* GetWorker(int id);
    // The translation key of row id's name; empty for a number outside 1..105.
    static std::string GetWorkerNameKey(int id);

    // The in-memory mined list and its total.
    static const std::vector<double>& GetWorkerMiningDataList();
    static double GetTotalWorkerMined();
    // The number of hired workers (the mined list's length).
    static int GetWorkersAmount();
    // What worker workerId (1..n) has mined since the last reset; 0 (logged) for another number.
    static double GetMinedAmount(int workerId);
    // Adds a mined coin's money value to worker workerId and to the total. The player's own taps (number 0)
    // are not counted and are ignored; so is an addition that would make a value NaN or infinite (logged).
    static void UpdateMinedAmount(int workerId, double addAmount);
    static void UpdateTotalWorkerMined(double addAmount);
    // Makes the mined list one element longer (the new worker starts at 0). Takes no money: the caller
    // charges. Refused (logged) when 105 workers are already hired: the roster has no further row.
    static void HireNewWorker();
    // The game reset: the mined list becomes empty / the total becomes 0.
    static void ResetWorkerMiningDataList();
    static void ResetTotalWorkerMined();

    // The worker price factor: the current value of cooler 5, 1 when that value is exactly 0.
    static double GetWorkerReduction();
    // Reads the factor once and reprices every row; after every payment for a cooler 5 upgrade.
    static void UpdateWorkerListPrice();
    // Sets every row's name again from its key in the current language.
    static void TranslateWorkerList();

    // The roster's part of the game's session.
    struct State {
        std::map<int, Worker> workerList;
        std::vector<double> workerMiningDataList;
        double totalWorkerMined = 0;
        bool minedListLoaded = false;
        bool rowsBuilt = false;
    };

private:
    static void EnsureMinedListLoaded();
    static void EnsureRowsBuilt();
};

} // namespace crypta

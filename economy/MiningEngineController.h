#pragma once
// The mining engine: taps and workers mine, cryptas are sold, auto-sale runs, sales earn passive crystals, the
// prices drift and the running counters are saved every minute.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SessionState.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace crypta {

// The last finger touch the main interface handed over; a tapped coin is shown at its screen position.
struct TouchRecord {
    Vector2 position;
};

// The single instance (`miner`) lives on a persistent object from the game's start to its end; a second engine
// object destroys itself when it is created. Everything runs on the main thread: the worker loop,
// the drift, auto-sale and save timers and the delayed coin drops are engine callbacks between frames.
class MiningEngineController : public Component {
public:
    // Seconds between statistics saves.
    static constexpr double saveGameStatsRepeatRate = 60.;
    // The longest delay before a worker's coin is shown.
    static constexpr float maxWorkerDropDelay = 4.f;
    // The crystal earning counter's default: 10 000 000 money of sales before the first passive crystal.
    static constexpr double defaultCrystalEarningStep = 10000000.;
    // Percent by which each crystal earning step is longer than the one before.
    static constexpr double crystalEarningGrowth = 2.145;

    // The mining engine's part of the game's session.
    struct State {
        MiningEngineController* miner = nullptr;
        std::array<double, 2> crystalEarningData{defaultCrystalEarningStep, defaultCrystalEarningStep};
        bool crystalEarningLoaded = false;
        Event<int, double, bool, float> onCoinDrop;
        Event<int> onCryptaAmountChanged;
    };

    static constexpr SessionPointer<State, &State::miner> miner{};
    // {money still to be earned by selling before the next passive crystal, the current step}.
    static constexpr SessionField<State, &State::crystalEarningData> crystalEarningData{};

    // Raised when a coin drop is due: (crypta index or -1 for an empty slot, amount mined, whether a worker mined
    // it, the delay in seconds it waited). The coin emitter of the shown room listens; no drop is raised while
    // the start screen is shown.
    static constexpr SessionEvent<State, &State::onCoinDrop> onCoinDrop{};

    // Raised after mining or a sale changed the held amount of a crypta (its index): the crypta list shown at the
    // moment listens while it lives and refreshes that row.
    static constexpr SessionEvent<State, &State::onCryptaAmountChanged> onCryptaAmountChanged{};

    TouchRecord touch;
    bool isFingerTouch = false;

    void OnCreate() override;
    void OnDestroy() override;

    // One tap: mines one slot of the home's draw.
    void PlayerMines();
    // Mines one draw result for one worker (0 is the player); returns the amount mined, 0 for an empty slot.
    double UpdateCryptaAmount(int coinId, int workerId);
    // Rebuilds everything that depends on items, upgrades and coolers: every draw, the mining amounts, the bonus
    // chance, the worker interval and the price centres (ending a running boost's effect on them).
    void UpdateMiningFormula();
    // The same operation under the name the reset sequence uses.
    void RelunchMiningEngine() { UpdateMiningFormula(); }

    // Sells everything held of one crypta at its current price; selling nothing adds 0.
    void SellCryptaById(int cryptaId);
    // Sells every crypta but Bitcoin that is held above 0, in catalogue order.
    void SellAllCrypta();
    // A sale is one group of writes: the money, the held amounts, the crystal earning pair and any passive
    // crystals it earned reach the store together, so no crash can pay a sale twice or lose one.

    // Starts the auto-sale timer the saved mode asks for (any price before good price); cancels nothing.
    void StartCryptaAutoSale();
    // Sells everything at once and then every 7 seconds. Replaces an any-price timer already running, so one
    // mode never runs twice.
    void InvokeAutoSaleAnyPrice();
    // Sells at a good price at once and then every 7 seconds; replaces a good-price timer already running.
    void InvokeAutoSaleGoodPrice();
    // Cancels both auto-sale timers.
    void DisableInvokeAutoSale();
    void AutoSaleByAnyPrice();
    // Sells every crypta but Bitcoin held above 0 whose price rose in the last drift step.
    void AutoSaleByGoodPrice();
    bool IsAutoSaleAnyPriceRunning() const;
    bool IsAutoSaleGoodPriceRunning() const;

    // One drift step of the prices.
    void StartCryptaPriceChange();
    // The periodic save: workers' mined money, their total, the crystal earning pair, and the last played time
    // unless offline earnings are pending. It neither saves crypta amounts nor flushes the store.
    void SaveGameStats();

    // Loads the crystal earning pair from the store. A pair that cannot drive the counter (a step that is not a
    // positive finite number, a remainder that is not a finite number of at least 0) is logged and replaced by
    // the default; missing elements read as the default.
    static void SetCrystalEarningData();
    // Loads the pair from the store unless it was loaded already (a save before the engine started must not
    // overwrite the saved pair with the default).
    static void EnsureCrystalEarningDataLoaded();
    static const std::array<double, 2>& GetCrystalEarningData() { return crystalEarningData.Get(); }
    // Runs the sale's money down the counter: every time it is used up the player earns passive crystals.
    void UpdateCrystalEarningData(double earnedAmount);
    // One crystal event: the step grows by 2.145 %, the counter restarts from it, the passive crystals grow by
    // max(1, P ÷ 100) and the pair is saved.
    void CrystalEarned();

    // Asks the shown crypta list to refresh the row of that crypta (raises onCryptaAmountChanged).
    void UpdateCryptaOnScreen(int cryptaId);
    // A coin drop now (raises onCoinDrop unless the screen shown is one where coins do not drop).
    void DropCoin(double amount, int coinId, int workerId);
    // A coin drop after delaySeconds.
    void DelayedDropCoin(double amount, int coinId, int workerId, float delaySeconds);

    // Starts the leaderboard report routine.
    void UpdatePlayerLeaderboardData();
    // Sends the report through the game's leaderboard service and finishes when its request completed.
    Routine UpdatePlayerLeaderboardDataIE();
    // The leaderboard country of the device's system language ("zz" for a language not in the table).
    static std::string ToCountryCode();
    static std::string ToCountryCode(std::string_view systemLanguage);

private:
    // Sells one crypta in memory and in the money; the caller saves the held amounts inside its group. False when
    // the sale was refused.
    bool SellWithinGroup(int cryptaId);
    // Waits the worker interval (read anew each time), then mines one slot for every hired worker (their number
    // read anew each pass).
    Routine WorkerMiningLoop();
    // Raises onCoinDrop unless the active scene has SceneFlags::noCoinDrop (the start screen).
    void RaiseCoinDrop(double amount, int coinId, int workerId, float delaySeconds);

    bool isTheInstance = false;
    TimerId autoSaleAnyPriceTimer = 0;
    TimerId autoSaleGoodPriceTimer = 0;
    TimerId priceChangeTimer = 0;
    TimerId saveStatsTimer = 0;
    RoutineId workerLoop = 0;

};

} // namespace crypta

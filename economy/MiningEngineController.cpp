/*
 * Runs the economy from one persistent component: taps and the worker loop pick a coin from
 * MiningData, UpdateCryptaAmount credits it, and events tell the screens. Sales turn held amounts
 * into money, and that money runs down a counter that pays passive crystals. Timers started in
 * OnCreate drive price drift, statistics saving and auto-sale. The instance pointer, the crystal
 * counter and the events live in the session state, not in the component. Mined amounts count at
 * once, while the coin drop is only their display and may come later.
 */
#include "economy/MiningEngineController.h"

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "services/GameServices.h"
#include "state/AutoSale.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace crypta {

namespace {
MiningEngineController::State& Self()
{
    return CurrentSession().Get<MiningEngineController::State>();
}
}

void MiningEngineController::OnCreate()
{
    // The auto mining status doubles as the mark that an engine is already running. Returning here
    // keeps the duplicate from starting a second worker loop or second timers, and its
    // isTheInstance stays false.
    if(GameDataController::GetAutoMiningStatus())
    {
        // The engine of the first scene keeps running; this one, made by a later scene, goes at once.
        GetEngine().Destroy(GetGameObject());
        return;
    }
    Self().miner = this;
    isTheInstance = true;
    GetEngine().DontDestroyOnLoad(GetGameObject());
    GameDataController::SetAutoMiningStatus(true);
    EconomyCountersImpl::InstallOnKeeper();

    // The catalogues are brought up to date first, because the coins in play, the draws and the
    // worker interval below are computed from them.
    CoolerData::UpdateCoolerUpgradeListData();
    GameUpgradeData::UpdateGameUpgradeListData();
    ItemData::UpdateItemsListData();
    MiningData::UpdateMiningCoinsList();
    UpdateMiningFormula();
    SetCrystalEarningData();

    // The worker loop begins with a wait, so the first worker pass comes one interval after the
    // start, whereas the two timers below have no initial delay.
    workerLoop = StartRoutine(WorkerMiningLoop());
    priceChangeTimer = InvokeRepeating([this] { StartCryptaPriceChange(); }, 0.,
                                       static_cast<double>(CryptaData::changeCryptaPriceRepeatRate));
    saveStatsTimer = InvokeRepeating([this] { SaveGameStats(); }, 0., saveGameStatsRepeatRate);
    UpdatePlayerLeaderboardData();
    StartCryptaAutoSale();
}

void MiningEngineController::OnDestroy()
{
    // A duplicate engine being destroyed must not clear the pointer to the running one, hence both
    // the flag and the comparison.
    if(State& state = Self(); isTheInstance && state.miner == this)
        state.miner = nullptr;
}

// ---- mining ----

void MiningEngineController::PlayerMines()
{
    // Worker number 0 selects the home's draw and, in UpdateCryptaAmount, the player's amounts and
    // an undelayed coin.
    UpdateCryptaAmount(MiningData::GetRandomCoin(0), 0);
}

double MiningEngineController::UpdateCryptaAmount(int coinId, int workerId)
{
    Random& random = GetEngine().GetRandom();
    // An index of 0 or less is handled as an empty slot and goes straight to the coin drop at the
    // end, with an amount of 0.
    if(coinId > 0)
    {
        Crypta* crypta = CryptaData::FindCoinData(coinId);
        if(crypta)
        {
            // Bitcoin never yields a bonus and draws no number for it.
            bool bonus = coinId != CryptaData::bitcoinIndex &&
                         CryptaData::GetBonusMiningChance() > static_cast<double>(random.Range(0, 100));
            // The bonus roll is a whole number from 0 to 99 and has to lie below the chance. A
            // chance of 5 wins on 0 to 4, or 5 times in 100; a chance of 2.5 wins on 0, 1 and 2,
            // or 3 times in 100.
            double amount;
            if(workerId > 0)
                amount = bonus ? crypta->GetWorkerMiningBns() : crypta->GetWorkerMining();
            else
                amount = bonus ? crypta->GetPlayerMiningBns() : crypta->GetPlayerMining();
            // The amount changes before the event is raised, so a listener that reads the crypta
            // sees the new value.
            crypta->UpdateAmount(amount);
            UpdateCryptaOnScreen(coinId);
            if(workerId > 0)
            {
                // The worker's record is kept in money, valued at the price of this moment; a
                // later price change or sale does not alter it.
                WorkerData::UpdateMinedAmount(workerId, amount * crypta->GetCryptaPrice().GetNewPrice());
                // Only the coin waits. The random delay of up to 4 seconds spreads out the coins
                // of workers who all mine in the same pass.
                DelayedDropCoin(amount, coinId, workerId, random.Range(0.f, maxWorkerDropDelay));
                return amount;
            }
            DropCoin(amount, coinId, 0);
            return amount;
        }
        Log::Error("MiningEngineController: a draw named crypta " + std::to_string(coinId) +
                   ", which does not exist; it mines nothing");
    }
    // An empty slot or an unknown crypta still drops a coin showing 0, with the same delay rule as
    // a successful one.
    if(workerId > 0)
        DelayedDropCoin(0., coinId, workerId, random.Range(0.f, maxWorkerDropDelay));
    else
        DropCoin(0., coinId, 0);
    return 0.;
}

void MiningEngineController::UpdateMiningFormula()
{
    GameDataController* keeper = GameDataController::engine;
    // Without a keeper the number of hired workers counts as 0, which still builds the home's
    // draw, so taps keep working.
    MiningData::UpdateAllMiningFormulas(keeper ? keeper->GetWorkersAmount() : 0);
    CryptaData::RecalculateMiningAmounts();
    CryptaData::RecalculateBonusMiningChance();
    MiningData::RecalculateWorkerMiningTime(GameUpgradeData::GetGameUpgrade(4));
    CryptaData::RecalculateCryptaSellRates(1.);
}

Routine MiningEngineController::WorkerMiningLoop()
{
    // The condition is tested before each wait, so switching it off during a wait still lets that
    // one pass run.
    while(GameDataController::GetIsWorkerMiningYield())
    {
        co_await Wait{static_cast<double>(MiningData::GetWorkerMiningTime())};
        GameDataController* keeper = GameDataController::engine;
        int n = keeper ? keeper->GetWorkersAmount() : 0;
        // Starts at 1 because slot 0 belongs to the player's taps. With 5 workers and a 3 second
        // interval, 5 slots are mined together every 3 seconds.
        for(int w = 1; w <= n; ++w)
            UpdateCryptaAmount(MiningData::GetRandomCoin(w), w);
    }
}

// ---- selling ----

void MiningEngineController::SellCryptaById(int cryptaId)
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("MiningEngineController: cannot sell crypta " + std::to_string(cryptaId) +
                   " without a game state keeper");
        return;
    }
    auto group = keeper->Transaction();
    // A refused sale has changed nothing at this point, so there is nothing to save.
    if(!SellWithinGroup(cryptaId))
        return;
    CryptaData::SaveCryptaMiningData();
    keeper->SaveCrystalEarningData();
    group.Commit();
    // The screen is told after the commit, so a refreshed row shows a sale whose writes are
    // complete.
    UpdateCryptaOnScreen(cryptaId);
}

bool MiningEngineController::SellWithinGroup(int cryptaId)
{
    Crypta* crypta = CryptaData::FindCoinData(cryptaId);
    GameDataController* keeper = GameDataController::engine;
    if(!crypta || !keeper)
    {
        Log::Error("MiningEngineController: cannot sell crypta " + std::to_string(cryptaId) +
                   (crypta ? " without a game state keeper" : ": no such crypta"));
        return false;
    }
    // Amount and price are read before the amount is cleared, as the earnings depend on both.
    // Holding nothing is no error: it earns 0 and still counts as a sale.
    double a = crypta->GetAmount();
    double p = crypta->GetCryptaPrice().GetNewPrice();
    double earned = a * p;
    // Checked before anything changes, so a sale the money cannot take keeps the held amount.
    if(!std::isfinite(earned) || !std::isfinite(keeper->GetPlayerMoney() + earned))
    {
        Log::Error("MiningEngineController: selling " + crypta->GetCode() +
                   " would make the money not a finite number; the sale is refused and the amount kept");
        return false;
    }
    // Clearing the amount and paying the money belong together. The crystal counter runs last and
    // may add passive crystals, which is why callers open the transaction before calling this
    // method.
    crypta->SetAmount(0.);
    keeper->UpdatePlayerMoneyBy(earned);
    UpdateCrystalEarningData(earned);
    return true;
}

void MiningEngineController::SellAllCrypta()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Error("MiningEngineController: cannot sell without a game state keeper");
        return;
    }
    // One group for the whole sale, with the held amounts written once at its end.
    auto group = keeper->Transaction();
    // The sold indexes are remembered because their rows are refreshed only after the commit. One
    // refused crypta is left out and does not stop the rest from being sold.
    std::vector<int> sold;
    for(auto& [index, crypta] : CryptaData::GetCryptaList())
        if(index != CryptaData::bitcoinIndex && crypta.GetAmount() > 0. && SellWithinGroup(index))
            sold.push_back(index);
    if(sold.empty())
        return;
    CryptaData::SaveCryptaMiningData();
    keeper->SaveCrystalEarningData();
    group.Commit();
    for(int index : sold)
        UpdateCryptaOnScreen(index);
}

// ---- auto-sale ----

void MiningEngineController::StartCryptaAutoSale()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    AutoSale mode = keeper->GetAutoSale();
    // If both flags are set, only the any-price timer starts; it would sell the good-price cryptas
    // anyway.
    if(mode.isSellByAnyPrice)
        InvokeAutoSaleAnyPrice();
    else if(mode.isSellByGoodPrice)
        InvokeAutoSaleGoodPrice();
}

void MiningEngineController::InvokeAutoSaleAnyPrice()
{
    // The old timer has to be cancelled before its id is overwritten, since afterwards nothing
    // here could reach it.
    if(IsInvoking(autoSaleAnyPriceTimer))
        CancelInvoke(autoSaleAnyPriceTimer);
    autoSaleAnyPriceTimer = InvokeRepeating([this] { AutoSaleByAnyPrice(); }, 0.,
                                            static_cast<double>(CryptaData::autoSaleRepeatRate));
}

void MiningEngineController::InvokeAutoSaleGoodPrice()
{
    if(IsInvoking(autoSaleGoodPriceTimer))
        CancelInvoke(autoSaleGoodPriceTimer);
    autoSaleGoodPriceTimer = InvokeRepeating([this] { AutoSaleByGoodPrice(); }, 0.,
                                             static_cast<double>(CryptaData::autoSaleRepeatRate));
}

void MiningEngineController::DisableInvokeAutoSale()
{
    CancelInvoke(autoSaleAnyPriceTimer);
    CancelInvoke(autoSaleGoodPriceTimer);
    // An id of 0 means no timer, and the two running checks below rely on that.
    autoSaleAnyPriceTimer = 0;
    autoSaleGoodPriceTimer = 0;
}

bool MiningEngineController::IsAutoSaleAnyPriceRunning() const
{
    return autoSaleAnyPriceTimer != 0 && IsInvoking(autoSaleAnyPriceTimer);
}

bool MiningEngineController::IsAutoSaleGoodPriceRunning() const
{
    return autoSaleGoodPriceTimer != 0 && IsInvoking(autoSaleGoodPriceTimer);
}

void MiningEngineController::AutoSaleByAnyPrice()
{
    SellAllCrypta();
}

void MiningEngineController::AutoSaleByGoodPrice()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    auto group = keeper->Transaction();
    std::vector<int> sold;
    for(auto& [index, crypta] : CryptaData::GetCryptaList())
    {
        // The comparison is strict: a rise from 10 to 10.5 sells, while an unchanged price of 10
        // keeps the amount for a later round.
        const CryptaPrice& price = crypta.GetCryptaPrice();
        if(index != CryptaData::bitcoinIndex && crypta.GetAmount() > 0. &&
           price.GetNewPrice() > price.GetOldPrice() && SellWithinGroup(index))
            sold.push_back(index);
    }
    if(sold.empty())
        return;
    // From here on the steps match SellAllCrypta: the held amounts are written once for the whole
    // round, then the group is committed, then the rows are refreshed.
    CryptaData::SaveCryptaMiningData();
    keeper->SaveCrystalEarningData();
    group.Commit();
    for(int index : sold)
        UpdateCryptaOnScreen(index);
}

// ---- prices and saving ----

void MiningEngineController::StartCryptaPriceChange()
{
    CryptaData::ChangeSellRate();
}

void MiningEngineController::SaveGameStats()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    auto group = keeper->Transaction();
    keeper->SaveWorkerMiningDataList();
    keeper->SaveTotalMiningAmount();
    keeper->SaveCrystalEarningData();
    // While offline earnings wait to be collected the stored time stays put, so the period away
    // keeps its starting point.
    if(GameDataController::IsOfflineMiningCollected())
        keeper->SetLastPlayedTime();
}

// ---- crystal earning ----

void MiningEngineController::SetCrystalEarningData()
{
    std::array<double, 2> pair{defaultCrystalEarningStep, defaultCrystalEarningStep};
    if(GameDataController* keeper = GameDataController::engine)
    {
        // The defaults are already in place, so a short saved list replaces only what it has: a
        // single 2500 gives {2500, 10000000}. Extra elements are ignored.
        std::vector<double> saved = keeper->GetCrystalEarningData();
        for(size_t i = 0; i < pair.size() && i < saved.size(); ++i)
            pair[i] = saved[i];
    }
    else
    {
        Log::Warning("MiningEngineController: no game state keeper; the crystal earning counter starts fresh");
    }
    // A step of 0 or less would never be used up (every sale would loop on crystal events for ever).
    bool usable = std::isfinite(pair[0]) && pair[0] >= 0. && std::isfinite(pair[1]) && pair[1] > 0.;
    if(!usable)
    {
        Log::Error("MiningEngineController: the saved crystal earning counter is not usable; it starts again from "
                   "its default");
        pair = {defaultCrystalEarningStep, defaultCrystalEarningStep};
    }
    State& state = Self();
    state.crystalEarningData = pair;
    // Set even when the defaults were used, so that EnsureCrystalEarningDataLoaded does not load
    // again and wipe out the progress of a running counter.
    state.crystalEarningLoaded = true;
}

void MiningEngineController::EnsureCrystalEarningDataLoaded()
{
    if(!Self().crystalEarningLoaded)
        SetCrystalEarningData();
}

void MiningEngineController::UpdateCrystalEarningData(double earnedAmount)
{
    EnsureCrystalEarningDataLoaded();
    if(!std::isfinite(earnedAmount))
    {
        Log::Error("MiningEngineController: a sale worth a number that is not finite earns no crystals");
        return;
    }
    std::array<double, 2>& pair = Self().crystalEarningData;
    double e = earnedAmount;
    double r = pair[0];
    // With 4,000,000 left of a 10,000,000 step, a sale of 15,000,000 pays the first event and
    // leaves 11,000,000. The next step is 10,214,500, so a second event leaves 785,500. The step
    // then grows to about 10,433,601, of which about 9,648,101 remain. A sale that exactly equals
    // the remainder also counts as using it up.
    while(e >= r)
    {
        e = e - r;
        CrystalEarned();
        // Read again because CrystalEarned has just restarted the counter from a longer step.
        r = pair[0];
    }
    // The loop ends only once the rest of the sale is smaller than the remainder, so the stored
    // value stays above 0.
    pair[0] = r - e;
}

void MiningEngineController::CrystalEarned()
{
    EnsureCrystalEarningDataLoaded();
    std::array<double, 2>& pair = Self().crystalEarningData;
    // The growth is a percentage of the current step: 10,000,000 / 100 * 2.145 + 10,000,000 =
    // 10,214,500.
    double step = pair[1] / 100. * crystalEarningGrowth + pair[1];
    if(!std::isfinite(step))
    {
        Log::Error("MiningEngineController: the crystal earning step cannot grow further; it stays as it is");
        step = pair[1];
    }
    pair[1] = step;
    // The counter restarts at the full new step; UpdateCrystalEarningData subtracts what is left
    // of the sale afterwards.
    pair[0] = step;
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    double passive = keeper->GetPlayerPassiveCrystals();
    // Up to 100 passive crystals the gain is a flat 1, and above that it is one percent: 50 gives
    // 1, 250 gives 2.5.
    keeper->UpdatePlayerPassiveCrystalsBy(std::max(1., passive / 100.));
    // During a sale this stores the counter before the rest of the money is subtracted. The
    // selling methods therefore save the pair again before they commit.
    keeper->SaveCrystalEarningData();
}

// ---- screens and coin drops ----

void MiningEngineController::UpdateCryptaOnScreen(int cryptaId)
{
    onCryptaAmountChanged.Invoke(cryptaId);
}

void MiningEngineController::DropCoin(double amount, int coinId, int workerId)
{
    RaiseCoinDrop(amount, coinId, workerId, 0.f);
}

void MiningEngineController::DelayedDropCoin(double amount, int coinId, int workerId, float delaySeconds)
{
    // The values are captured by copy because the call has long returned when the timer fires. The
    // delay is passed on so that listeners learn how long the coin waited.
    Invoke([this, amount, coinId, workerId, delaySeconds] { RaiseCoinDrop(amount, coinId, workerId, delaySeconds); },
           static_cast<double>(delaySeconds));
}

void MiningEngineController::RaiseCoinDrop(double amount, int coinId, int workerId, float delaySeconds)
{
    // Tested when the coin is due, not when it was mined: a coin whose delay ends on such a screen
    // is not shown, but its amount was credited long before.
    if(GetEngine().ActiveSceneHasFlag(SceneFlags::noCoinDrop))
        return;
    onCoinDrop.Invoke(coinId, amount, workerId > 0, delaySeconds);
}

// ---- leaderboard ----

void MiningEngineController::UpdatePlayerLeaderboardData()
{
    StartRoutine(UpdatePlayerLeaderboardDataIE());
}

Routine MiningEngineController::UpdatePlayerLeaderboardDataIE()
{
    // The flag is shared between the routine and the callback, so a late answer still writes to
    // valid memory even if the routine is already gone.
    auto done = std::make_shared<bool>(false);
    GameServices::Leaderboard().ReportPlayer([done] { *done = true; });
    // The service may call back before ReportPlayer returns, in which case there is nothing to
    // wait for.
    if(*done)
        co_return;
    // A named wait: g++ 12 destroys a temporary with captures inside a co_await expression twice.
    WaitUntil untilDone{[done] { return *done; }};
    co_await std::move(untilDone);
}

std::string MiningEngineController::ToCountryCode()
{
    return ToCountryCode(Engine::Current().GetPlatform().SystemLanguage());
}

std::string MiningEngineController::ToCountryCode(std::string_view systemLanguage)
{
    // Built once, on the first call. The transparent comparison std::less<> lets find take the
    // string_view without making a string of it. Names must match exactly, including case, and
    // several languages may share a country, as Basque, Catalan and Spanish do.
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"Afrikaans", "za"}, {"Arabic", "sa"},     {"Basque", "es"},     {"Belarusian", "by"},
        {"Bulgarian", "bg"}, {"Catalan", "es"},    {"Chinese", "cn"},    {"Czech", "cz"},
        {"Danish", "dk"},    {"Dutch", "nl"},      {"English", "us"},    {"Estonian", "ee"},
        {"Faroese", "fo"},   {"Finnish", "fi"},    {"French", "fr"},     {"German", "de"},
        {"Greek", "gr"},     {"Hebrew", "il"},     {"Hungarian", "hu"},  {"Icelandic", "is"},
        {"Indonesian", "id"}, {"Italian", "it"},   {"Japanese", "jp"},   {"Korean", "kr"},
        {"Latvian", "lv"},   {"Lithuanian", "lt"}, {"Norwegian", "no"},  {"Polish", "pl"},
        {"Portuguese", "pt"}, {"Romanian", "ro"},  {"Russian", "ru"},    {"SerboCroatian", "rs"},
        {"Slovak", "sk"},    {"Slovenian", "si"},  {"Spanish", "es"},    {"Swedish", "se"},
        {"Thai", "th"},      {"Turkish", "tr"},    {"Ukrainian", "ua"},  {"Vietnamese", "vn"},
        {"Unknown", "zz"},
    };
    auto found = codes.find(systemLanguage);
    return found != codes.end() ? found->second : "zz";
}

} // namespace crypta

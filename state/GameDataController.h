#pragma once
// The game state keeper: the one way to the player's saved state. Getters read the store on every call, setters
// write it at once; a few run-time flags live in static fields.

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SessionState.h"
#include "engine/SettingsStore.h"
#include "state/AdGifts.h"
#include "state/AutoSale.h"
#include "services/RemoteConfig.h"
#include "state/EconomyCounters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

// Saved keys are named only in GameDataController.cpp, next to their defaults.
//
// Stored texts are read defensively: a text that cannot be decoded is logged with its key, kept aside in the
// store's quarantine and read as the key's default, so the game goes on and the unreadable text is not lost.
// Element accessors take 1-based item, level, cooler, upgrade and crypta numbers (a worker number is the index
// itself, 0 being the home); an index outside a stored list is logged and reads as the element's default, and a
// write to it is ignored (a list shorter than expected is padded with defaults before an element is set).
class GameDataController : public Component {
public:
    // The keeper's part of the game's session (installed with the rest of the game's state, see SessionState.h):
    // what the static names below stand for. It starts with a new game and ends with it.
    struct State {
        GameDataController* engine = nullptr;
        bool created = false;
        bool isAutoMiningEnabled = false;
        bool isWorkerMiningYield = true;
        bool isOfflineMiningCollected = true;
        // Bad texts already logged in this game, so a screen reading a broken key every frame logs it once.
        std::set<std::pair<std::string, std::string>> reportedBadTexts;
    };

    // The single instance; every caller reaches the keeper through it. Null before the keeper is created and
    // again once its object has been destroyed (after its last save); `created` stays true for the rest of the
    // game, so no second keeper takes over.
    static constexpr SessionPointer<State, &State::engine> engine{};
    static constexpr SessionField<State, &State::created> created{};

    // Run-time flags (not saved).
    static constexpr SessionField<State, &State::isAutoMiningEnabled> isAutoMiningEnabled{};
    static constexpr SessionField<State, &State::isWorkerMiningYield> isWorkerMiningYield{};
    static constexpr SessionField<State, &State::isOfflineMiningCollected> isOfflineMiningCollected{};

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // Raised after every change of the money through UpdatePlayerMoneyBy: the main interface of the shown scene
    // listens while it lives and redraws its money display.
    Event<> onMoneyChanged;

    // The seam to the economy (see EconomyCounters.h).
    void SetEconomyCounters(EconomyCounters* counters) { economy = counters; }
    // The game's remote configuration service (services/GameServices.h): never null.
    const RemoteConfig* GetRemoteValues() const;
    bool IsRemoteConfigReady() const;

    // ---- run-time flags ----
    static bool GetAutoMiningStatus() { return isAutoMiningEnabled.Get(); }
    static void SetAutoMiningStatus(bool status) { isAutoMiningEnabled = status; }
    static bool GetIsWorkerMiningYield() { return isWorkerMiningYield.Get(); }
    static bool IsOfflineMiningCollected() { return isOfflineMiningCollected.Get(); }
    static void SetIsOfflineMiningCollected(bool status) { isOfflineMiningCollected = status; }

    // ---- balances ----
    double GetPlayerMoney();
    void UpdatePlayerMoneyBy(double num);
    double GetPlayerActiveCrystals();
    void UpdatePlayerActiveCrystalsBy(double num);
    double GetPlayerPassiveCrystals();
    void UpdatePlayerPassiveCrystalsBy(double num);
    std::vector<double> GetCrystalEarningData();
    void SaveCrystalEarningData();

    // ---- mining and statistics ----
    std::vector<double> GetMinedCryptaAmountList();
    void SaveMinedCryptaAmountList(const std::vector<double>& list);
    std::vector<double> GetBonusMiningLevelList();
    void UpdateBonusMiningLevelList(int cryptaIndex, double newLevel);
    std::vector<double> GetWorkerMiningDataList();
    void SaveWorkerMiningDataList();
    double GetTotalMiningAmount();
    void SaveTotalMiningAmount();
    DateTime GetLastPlayedTime();
    void SetLastPlayedTime();
    // "lastplayedtime" as it was stored when this keeper was created, before any save of this run could move it
    // to now: the real time away, which the start rule and the offline check measure.
    DateTime GetLastPlayedTimeAtStart() const { return lastPlayedTimeAtStart; }

    // ---- items and workers ----
    std::vector<bool> GetPurchasedItemList(int workerId);
    void UpdatePurchasedItemList(int workerId, int itemId, bool purchaseStatus);
    bool IsItemPurchased(int workerId, int itemId);
    int GetWorkerLevel(int workerId);
    std::vector<int> GetItemSelectedByWorkersList();
    void UpdateItemSelectedByWorker(int workerId, int itemLevel);
    std::vector<int> GetInsertedItemList();
    void UpdateInsertedItemList(int itemId, int batteryLevel);
    std::vector<std::string> GetRemoveList();
    void UpdateRemoveList(int itemLevel, std::string_view removeEndTime);
    std::string RemoveEndTime(int itemLevel);
    int GetIsWorkerMaxUpgradeEnabled();
    void SetIsWorkerMaxUpgradeEnabled(int status);
    bool IsBuyPreviousItemsEnabled();
    void SetBuyPreviousItem(int newStatus);
    // The number of hired workers (the roster's in-memory mined list).
    int GetWorkersAmount();

    // ---- batteries and upgrades ----
    std::vector<int> GetBatteryList();
    int GetBatteryAmount(int level);
    void UpdateBatteryList(int level, int amount);
    std::vector<std::string> GetUpgradeList();
    void UpdateUpgradeList(int level, std::string_view upgradeEndTime);
    std::string UpgradeBatteryEndTime(int level);
    std::vector<int> GetCoolerUpgradeLevelList();
    void SetCoolerUpgradeLevel(int coolerUpgradeId, int coolerUpgradeLevel);
    std::vector<int> GetGameUpgradeLevelList();
    void SetGameUpgradeLevel(int gameUpgradeId, int gameUpgradeLevel);
    static int GetCoolerUpgradeDiscountSize() { return 30; }

    // ---- selling ----
    AutoSale GetAutoSale();
    void SetAutoSale(const AutoSale& autoSale);
    void SetIsSellingAtGoodPrice(int sellType);
    int GetIsSellingAtGoodPrice();

    // ---- rewards, gifts and boost ----
    int GetAdWatchPoints();
    void IncreaseAdWatchPointsBy(int amount);
    void DecreaseAdWatchPointsBy(int amount);
    // The stored offer text; empty before the first offer was saved.
    std::string GetAdGiftList();
    void SaveAdGiftList(const AdGifts& adGiflist);
    // Empty when never set.
    std::string GetGiftZoneUpdateTime();
    void SetNewGiftZoneUpdateTime(bool isReset = false);
    DateTime GetFreeGiftLastRequestTime();
    void SetFreeGiftLastRequstTime(DateTime newTime);
    // Empty when never set.
    std::string GetGiftDropLastTime();
    void SetGiftDropLastTimeAsNow();
    int GetDropGiftRepeatInterval();
    void SetDropGiftRepeatInterval(int interval);
    int GetSkyhubFetch();
    void SetSkyhubFetch(int isFetch);
    DateTime GetBoostEndTime();
    void SetBoostEndTime(DateTime newTime);

    // ---- profile, settings and tutorial ----
    std::string GetPlayerName();
    // The saved base address of the game services server (used when the command line gives none); "" when unset.
    std::string GetServerAddress();
    // The saved address of the game's store page (the rate buttons); "" when unset.
    std::string GetStorePageAddress();
    void SetPlayerName(std::string_view newName);
    DateTime GetTopListLastRequestTime();
    void SetTopListLastRequstTime(DateTime newTime);
    std::string GetUserLanguage();
    void SetUserLanguage(std::string_view language);
    float GetSoundVolume();
    void UpdateSoundVolume(float newVolume);
    float GetMusicVolume();
    void UpdateMusicVolume(float newVolume);
    bool AskPlayerForReview();
    void SetReviewStatus(bool reviewStatus);
    bool IsOfflineMiningReminderOn();
    bool IsMorningReminderOn();
    bool IsAfternoonReminderOn();
    bool IsEveningReminderOn();
    void SetOfflineMiningReminder(int status);
    void SetMorningReminder(int status);
    void SetAfternoonReminder(int status);
    void SetEveningReminder(int status);
    bool IsNotificationTutorialVisible();
    void SetNotificationTutorialVisibility(int status);
    // The stored step; 1 when never saved. A stored value that cannot be read counts as finished (9999999): the
    // start rule resets an unfinished tutorial, and a broken key must never cost a returning player the game.
    int GetTutorialDialogId();
    void SetTutorialDialogId(int newId);
    int IsFirstLaunch();
    void GameAlreadyLaunched();
    // The window's frame rate cap: 30 or 60 frames a second, or 0 for the display's own rate (the default). A
    // stored value that is none of these is reported and counts as 0; Set refuses (logs) any other value.
    int GetFrameRateCap();
    void SetFrameRateCap(int framesPerSecond);

    // ---- operations ----
    void SwitchLanguage();
    std::string DetectUserLocale();
    // True when the save reached durable storage (false: the progress of this run lives only in memory; the
    // store keeps the reason, and the interface shows it).
    bool LocalSaveGame();
    // Whether offline earnings are pending; clears isOfflineMiningCollected when they are.
    void IsOfflineMiningVisible();
    void TempNotificationAmount();
    // Keeps a backup of the whole store first; the deletions are one group of writes.
    void ResetGame();
    // Whether the daily copy of the saved game is due (the last is a day old, or there is none); when it is, the
    // time of the new copy is stored. The quit takes the copy after its save.
    bool MarkDailyBackupDue();

    // Every change between the call and the end of the returned group reaches the store together or not at all:
    // a sale, a purchase, anything that moves value from one saved key to another. Groups nest.
    SettingsTransaction Transaction() { return SettingsTransaction(Store()); }
    // A copy of the whole saved game before something deletes progress; taken outside any group of writes.
    bool KeepBackup(std::string_view reason) { return Store().KeepBackup(reason); }
    // Reads every saved key of the game once through its own getter, so that a value that cannot be used is in
    // the store's quarantine before anything of this run can overwrite it. Runs when the keeper is created.
    void CheckSavedState();

private:
    SettingsStore& Store();
    EconomyCounters* economy = nullptr;
    DateTime lastPlayedTimeAtStart{};
    bool isTheInstance = false;
};

} // namespace crypta

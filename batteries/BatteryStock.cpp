#include "batteries/BatteryStock.h"

#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"

#include <chrono>
#include <string>

namespace crypta {

namespace {
using std::chrono::seconds;

GameDataController& Keeper()
{
    return *GameDataController::engine;
}

DateTime Now()
{
    return Engine::Current().GetClock().UtcNow();
}

bool IsLevel(int level)
{
    return level >= 1 && level <= BatteryStock::kLevelCount;
}

bool IsItem(int itemId)
{
    return itemId >= 1 && itemId <= BatteryStock::kItemCount;
}

// A stored end time. Empty means no timer runs. A text that cannot be read is logged and taken as a timer that
// has ended, so the batteries it holds come back to the player instead of being stuck for good.
std::optional<DateTime> ReadEndTime(const std::string& text, const std::string& what)
{
    if(text.empty())
        return std::nullopt;
    if(std::optional<DateTime> end = DateTimeText::Parse(text))
        return end;
    Log::Error("BatteryStock: the end time \"" + text + "\" of " + what + " cannot be read; it counts as ended.");
    return Now() - seconds(BatteryStock::kFinishedAgoSeconds);
}

// A timer never has more than its full duration left. An end further ahead means the device clock was set
// back after it started; the timer is cut to the full duration from now (and stored so), so a clock change
// cannot hold batteries for longer than eight hours.
DateTime CapEndTime(DateTime end, const std::string& what, bool& capped)
{
    const DateTime latest = Now() + seconds(BatteryStock::GetWaitTime());
    capped = end > latest + seconds(1);
    if(!capped)
        return end;
    Log::Warning("BatteryStock: " + what + " ends more than eight hours from now (the clock was set back); it now "
                 "ends eight hours from now.");
    return latest;
}

std::string UpgradeName(int level)
{
    return "the level " + std::to_string(level) + " battery upgrade";
}

std::string RemovalName(int itemId)
{
    return "the battery removal from item " + std::to_string(itemId);
}

// A running timer's end from its stored text, with the two safeguards above; a corrected end is handed to
// storeEnd, which stores it where the text came from.
template<class StoreEnd>
std::optional<DateTime> SafeEndTime(const std::string& text, const std::string& what, StoreEnd storeEnd)
{
    std::optional<DateTime> end = ReadEndTime(text, what);
    if(!end)
        return std::nullopt;
    bool capped = false;
    DateTime kept = CapEndTime(*end, what, capped);
    if(capped)
        storeEnd(DateTimeText::Format(kept));
    return kept;
}

// The end of the level's running upgrade.
std::optional<DateTime> UpgradeEnd(int level)
{
    return SafeEndTime(Keeper().UpgradeBatteryEndTime(level), UpgradeName(level),
                       [level](const std::string& corrected) { Keeper().UpdateUpgradeList(level, corrected); });
}

// The end of the item's running removal.
std::optional<DateTime> RemoveEnd(int itemId)
{
    return SafeEndTime(Keeper().RemoveEndTime(itemId), RemovalName(itemId),
                       [itemId](const std::string& corrected) { Keeper().UpdateRemoveList(itemId, corrected); });
}

// The element of number n (a level or an item, from 1) of a stored list; 0 when the list is too short to hold it.
int StoredAt(const std::vector<int>& list, int n)
{
    size_t element = static_cast<size_t>(n - 1);
    return element < list.size() ? list[element] : 0;
}

// The battery level inserted in the item, 0 for none.
int InsertedLevel(int itemId)
{
    return StoredAt(Keeper().GetInsertedItemList(), itemId);
}

// The item catalogue and the mining amounts take the inserted list after a battery went in or out.
void ApplyInsertedList()
{
    ItemData::UpdateItemsListDataBatteries();
    CryptaData::RecalculateMiningAmounts();
}

// The new end of a timer after an ad speed-up: nothing when it finishes at once.
std::optional<DateTime> SpedUpEnd(DateTime end)
{
    const int remaining = BatteryStock::GetRemainingSeconds(end);
    if(remaining < BatteryStock::kInstantFinishBelowSeconds)
        return std::nullopt;
    return Now() + seconds(remaining / 2);
}

std::string FinishedEndText()
{
    return DateTimeText::Format(Now() - seconds(BatteryStock::kFinishedAgoSeconds));
}
}

Event<>& BatteryStock::onBatteryListChanged()
{
    return CurrentSession().Get<State>().batteryListChanged;
}

Event<>& BatteryStock::onInsertedItemListChanged()
{
    return CurrentSession().Get<State>().insertedItemListChanged;
}

int BatteryStock::GetRemainingSeconds(DateTime endTime)
{
    // Whole seconds of the difference, the fraction dropped (toward zero), as hours, minutes and seconds add up.
    return static_cast<int>(std::chrono::duration_cast<seconds>(endTime - Now()).count());
}

// ---- upgrades ----

bool BatteryStock::IsUpgradeRunning(int level)
{
    return GetUpgradeEndTime(level).has_value();
}

std::optional<DateTime> BatteryStock::GetUpgradeEndTime(int level)
{
    if(!IsLevel(level))
        return std::nullopt;
    return UpgradeEnd(level);
}

bool BatteryStock::CanUpgrade(int level)
{
    return level >= 1 && level <= kHighestUpgradableLevel && !IsUpgradeRunning(level) &&
           Keeper().GetBatteryAmount(level) >= kBatteriesPerUpgrade;
}

bool BatteryStock::UpgradeBattery(int level)
{
    if(!CanUpgrade(level))
    {
        Log::Error("BatteryStock: no upgrade of level " + std::to_string(level) +
                   " can start (level 9, one already running, or fewer than ten batteries).");
        return false;
    }
    auto group = Keeper().Transaction();
    Keeper().UpdateBatteryList(level, -kBatteriesPerUpgrade);
    Keeper().UpdateUpgradeList(level, DateTimeText::Format(Now() + seconds(GetWaitTime())));
    group.Commit();
    onBatteryListChanged().Invoke();
    return true;
}

int BatteryStock::CheckUpgradeList()
{
    int completed = 0;
    const DateTime now = Now();
    for(int level = 1; level <= kHighestUpgradableLevel; ++level)
    {
        std::optional<DateTime> end = UpgradeEnd(level);
        if(!end || *end > now)
            continue;
        auto group = Keeper().Transaction();
        Keeper().UpdateUpgradeList(level, "");
        Keeper().UpdateBatteryList(level + 1, 1);
        ++completed;
    }
    return completed;
}

std::vector<int> BatteryStock::GetListedLevels()
{
    std::vector<int> levels;
    const std::vector<int> stock = Keeper().GetBatteryList();
    for(int level = 1; level <= kLevelCount; ++level)
    {
        if(StoredAt(stock, level) > 0 || (level <= kHighestUpgradableLevel && IsUpgradeRunning(level)))
            levels.push_back(level);
    }
    return levels;
}

bool BatteryStock::HasAnyBattery()
{
    return !GetInsertableLevels().empty();
}

std::vector<int> BatteryStock::GetInsertableLevels()
{
    std::vector<int> levels;
    const std::vector<int> stock = Keeper().GetBatteryList();
    for(int level = 1; level <= kLevelCount; ++level)
    {
        if(StoredAt(stock, level) > 0)
            levels.push_back(level);
    }
    return levels;
}

// ---- insertion and removal ----

bool BatteryStock::InsertBatteryInItem(int batteryLevel, int itemId)
{
    if(!IsLevel(batteryLevel) || !IsItem(itemId) || Keeper().GetBatteryAmount(batteryLevel) < 1 ||
       InsertedLevel(itemId) != 0)
    {
        Log::Error("BatteryStock: a level " + std::to_string(batteryLevel) + " battery cannot go into item " +
                   std::to_string(itemId) + " (none in stock, or the item already holds one).");
        return false;
    }
    auto group = Keeper().Transaction();
    Keeper().UpdateBatteryList(batteryLevel, -1);
    Keeper().UpdateInsertedItemList(itemId, batteryLevel);
    group.Commit();
    ApplyInsertedList();
    onInsertedItemListChanged().Invoke();
    onBatteryListChanged().Invoke();
    return true;
}

bool BatteryStock::IsRemoveRunning(int itemId)
{
    return GetRemoveEndTime(itemId).has_value();
}

std::optional<DateTime> BatteryStock::GetRemoveEndTime(int itemId)
{
    if(!IsItem(itemId))
        return std::nullopt;
    return RemoveEnd(itemId);
}

bool BatteryStock::StartBatteryUpgradeProcess(int itemId)
{
    if(!IsItem(itemId) || InsertedLevel(itemId) == 0 || IsRemoveRunning(itemId))
    {
        Log::Error("BatteryStock: no battery removal from item " + std::to_string(itemId) +
                   " can start (no battery in it, or a removal already runs).");
        return false;
    }
    Keeper().UpdateRemoveList(itemId, DateTimeText::Format(Now() + seconds(GetWaitTime())));
    onInsertedItemListChanged().Invoke();
    return true;
}

int BatteryStock::UpdateRemoveList()
{
    int completed = 0;
    const DateTime now = Now();
    const std::vector<int> inserted = Keeper().GetInsertedItemList();
    for(int itemId = 1; itemId <= kItemCount; ++itemId)
    {
        std::optional<DateTime> end = RemoveEnd(itemId);
        if(!end || *end > now)
            continue;
        const int level = StoredAt(inserted, itemId);
        auto group = Keeper().Transaction();
        if(IsLevel(level))
            Keeper().UpdateBatteryList(level, 1);
        else
            Log::Warning("BatteryStock: the removal from item " + std::to_string(itemId) +
                         " ended but the item holds no battery; nothing returns to the stock.");
        Keeper().UpdateRemoveList(itemId, "");
        Keeper().UpdateInsertedItemList(itemId, 0);
        ++completed;
    }
    if(completed > 0)
    {
        ApplyInsertedList();
        onBatteryListChanged().Invoke();
    }
    return completed;
}

void BatteryStock::RemoveProcessIsOver(int itemId)
{
    if(!IsRemoveRunning(itemId))
    {
        Log::Error("BatteryStock: no battery removal from item " + std::to_string(itemId) + " runs.");
        return;
    }
    Keeper().UpdateRemoveList(itemId, FinishedEndText());
    // Completing the due removals recomputes the item catalogue and the mining amounts when one completed.
    UpdateRemoveList();
    onInsertedItemListChanged().Invoke();
}

// ---- ad speed-ups ----

bool BatteryStock::InstantUpgradeFinished(int batteryLevel)
{
    std::optional<DateTime> end = GetUpgradeEndTime(batteryLevel);
    if(!end || batteryLevel > kHighestUpgradableLevel)
    {
        Log::Error("BatteryStock: no upgrade of level " + std::to_string(batteryLevel) + " runs to speed up.");
        return false;
    }
    if(std::optional<DateTime> halved = SpedUpEnd(*end))
    {
        Keeper().UpdateUpgradeList(batteryLevel, DateTimeText::Format(*halved));
    }
    else
    {
        Keeper().UpdateUpgradeList(batteryLevel, FinishedEndText());
        CheckUpgradeList();
    }
    onBatteryListChanged().Invoke();
    return true;
}

bool BatteryStock::InstantRemoveFinished(int itemLevel)
{
    std::optional<DateTime> end = GetRemoveEndTime(itemLevel);
    if(!end)
    {
        Log::Error("BatteryStock: no battery removal from item " + std::to_string(itemLevel) + " runs to speed up.");
        return false;
    }
    if(std::optional<DateTime> halved = SpedUpEnd(*end))
    {
        Keeper().UpdateRemoveList(itemLevel, DateTimeText::Format(*halved));
    }
    else
    {
        Keeper().UpdateRemoveList(itemLevel, FinishedEndText());
        UpdateRemoveList();
    }
    onInsertedItemListChanged().Invoke();
    return true;
}

} // namespace crypta

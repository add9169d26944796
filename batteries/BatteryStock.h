#pragma once
// The rules of the battery stock: timed upgrades of ten batteries into one of the next level, insertion into the
// home's items, timed removal, lazy completion when a list is drawn, and the two ad speed-ups.

#include "engine/Clock.h"
#include "engine/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace crypta {

// All operations act on the saved state through the game state keeper and read the engine's clock; the screens
// (battery list, home items list, insert popup) and the reward dispatcher call them and draw what they leave.
// Contract: GameDataController::engine exists. Levels are 1 to 9, item numbers 1 to 52; an operation whose
// precondition does not hold logs an error, changes nothing and returns false.
//
// Reading an end time is defensive: a text that cannot be read counts as an ended timer (logged), and an end
// more than eight hours ahead (the device clock was set back) is cut to eight hours from now and stored so.
//
// Completion is lazy: a timer that ended while the game was closed or its list was not shown completes the next
// time the list is drawn (CheckUpgradeList / UpdateRemoveList, which the list screens call before making rows).
class BatteryStock {
public:
    static constexpr int kLevelCount = 9;
    static constexpr int kItemCount = 52;
    // Batteries consumed by one upgrade; the upgrade yields one battery of the next level.
    static constexpr int kBatteriesPerUpgrade = 10;
    // The highest level that can be upgraded.
    static constexpr int kHighestUpgradableLevel = 8;
    // Below this many seconds left, an ad speed-up finishes the timer at once.
    static constexpr int kInstantFinishBelowSeconds = 60;
    // A timer finished at once is given an end this far in the past, so every reader sees it as due.
    static constexpr int kFinishedAgoSeconds = 3600;

    // Seconds an upgrade takes (BatteryController.GetWaitTime) and a removal takes
    // (InsertedItemController.GetWaitTime): 8 hours each.
    static constexpr int GetWaitTime() { return 28800; }

    // ---- upgrades ----

    // Whether an upgrade of the level runs (its end time is stored and readable).
    static bool IsUpgradeRunning(int level);
    // The stored end of the level's running upgrade, nothing when none runs.
    static std::optional<DateTime> GetUpgradeEndTime(int level);
    // Whether the battery list offers an upgrade of the level: level 1 to 8, no upgrade running, at least ten
    // batteries of the level in stock.
    static bool CanUpgrade(int level);
    // Starts an upgrade of the level (BatteryController.UpgradeBattery): takes ten batteries of the level and
    // stores the end time now + 28800 s. Returns false (nothing changed) when CanUpgrade does not hold.
    static bool UpgradeBattery(int level);
    // Completes every due upgrade (BatteryListController.CheckUpgradeList): for levels 1 to 8 whose end time lies
    // at or before now, clears the end time and adds one battery of the next level. Returns how many completed.
    static int CheckUpgradeList();
    // The levels the battery list shows a row for: a count above 0 or a running upgrade, in level order.
    static std::vector<int> GetListedLevels();
    // Whether the stock holds at least one battery of any level (an insertion can be offered).
    static bool HasAnyBattery();
    // The levels with a count above 0, in level order (the insert popup's choice).
    static std::vector<int> GetInsertableLevels();

    // ---- insertion and removal ----

    // Inserts a battery of the level into the item (InsertedBatteryController.InsertBatteryInItem): takes one
    // battery of the level, records the level in the item, and has the item catalogue and the mining amounts take
    // it. Returns false when the stock has no battery of the level or the item already holds one.
    static bool InsertBatteryInItem(int batteryLevel, int itemId);
    // Whether a removal from the item runs.
    static bool IsRemoveRunning(int itemId);
    // The stored end of the item's running removal, nothing when none runs.
    static std::optional<DateTime> GetRemoveEndTime(int itemId);
    // Starts a removal from the item (InsertedItemController.StartBatteryUpgradeProcess): stores the end time
    // now + 28800 s. The battery keeps working until the removal completes. Returns false when the item holds no
    // battery or a removal already runs.
    static bool StartBatteryUpgradeProcess(int itemId);
    // Completes every due removal (InsertedItemListController.UpdateRemoveList), in item order: the battery goes
    // back to the stock, the end time is cleared and the item holds none; when any completed, the item catalogue
    // and the mining amounts follow. Returns how many completed.
    static int UpdateRemoveList();
    // The end of a removal countdown while its row is shown (InsertedItemController.RemoveProcessIsOver): the end
    // time is moved into the past and the due removals complete.
    static void RemoveProcessIsOver(int itemId);

    // ---- ad speed-ups (called by the reward dispatcher after a watched ad) ----

    // With r whole seconds left on the level's upgrade: r < 60 finishes it at once (and completes it); otherwise
    // the end becomes now + floor(r / 2). Returns false when no upgrade of the level runs.
    static bool InstantUpgradeFinished(int batteryLevel);
    // The same for the removal from the item; a finished removal completes at once.
    static bool InstantRemoveFinished(int itemLevel);

    // ---- time ----

    // Whole seconds from now to the end (hours x 3600 + minutes x 60 + seconds of the difference, the fraction
    // of a second dropped); negative when the end has passed.
    static int GetRemainingSeconds(DateTime endTime);

    // Raised after the battery stock or a running upgrade changed, so a shown battery list can redraw.
    static Event<>& onBatteryListChanged();
    // Raised after an insertion, a removal start or a completed removal, so a shown items list can redraw.
    static Event<>& onInsertedItemListChanged();

    // The two events, a part of the game's session.
    struct State {
        Event<> batteryListChanged;
        Event<> insertedItemListChanged;
    };
};

} // namespace crypta

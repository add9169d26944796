#pragma once
// Buying the next level of a game upgrade with active crystals, and applying its new amount.

#include "engine/Event.h"

namespace crypta {

// Contract: GameDataController::engine exists. Sounds are the screens' part.
class GameUpgradePurchase {
public:
    // Whether a raise is offered: below level 45.
    static bool IsRaiseOffered(int gameUpgradeId);
    // Whether the active crystals cover the price of the raise from the current level (equal is enough).
    static bool IsAffordable(int gameUpgradeId);
    // The purchase (GameUpgradeControllerNew.BuyUpgrade), in this order: level + 1 saved, the price taken from
    // the active crystals, the catalogue takes the level, then the new amount is applied (worker mining time,
    // mining amounts, bonus chance), the crystal display is told, and for upgrade 5 every item price is
    // recomputed. The caller redraws the upgrade list. Returns false (nothing changed) when the raise is not
    // offered or not affordable.
    static bool BuyUpgrade(int gameUpgradeId);

    // Raised after the active crystals changed through a purchase, so the main interface can redraw its counter
    // (InterfaceController.UpdateCrystalsAmount).
    static Event<>& onActiveCrystalsChanged();

    // The event, a part of the game's session.
    struct State {
        Event<> activeCrystalsChanged;
    };
};

} // namespace crypta

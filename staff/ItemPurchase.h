#pragma once
// Buying room items for the home and for hired workers, with the two player options that buy more at once.

#include "engine/Event.h"
#include "engine/SessionState.h"

namespace crypta {

// The rules behind the item shop's buy button. They charge through the game state keeper, change the owner's items
// and selection, and rebuild what mining reads (coin draws, mining amounts, the cryptas in play). Where the game
// goes next is the screens' part: a purchase only raises an event.
// Contract: the shop offers a purchase for an item the owner does not own, after it checked price <= money when it
// drew the button; money is not checked again. A number outside its range is logged and ignored.
class ItemPurchase {
public:
    // Buys item itemId for worker workerId (0 = home). In order: charge the current price, own it, raise the
    // selection, rebuild the worker's coin draw, upgrade the other workers (option on, workerId != 0) or buy the
    // previous items (option on, home), all as one group of writes; then raise onWorkerItemBought for a worker or
    // onHomeItemPurchased for the home; then recompute the mining amounts and the cryptas in play; for an item
    // above 3 raise onInterstitialItemPurchased.
    static void BuyItem(int workerId, int itemId);
    // Gives item itemId to every other hired worker (1..n in order) whose selection is below it, while the money
    // covers the price; each purchase charges the same price.
    static void UpgradeOtherWorkers(int itemId);
    // Buys for the home, in catalogue order, every item below its selected item that it does not own yet and the
    // money covers at that moment; then rebuilds the home's coin draw. Owned items are never charged again.
    static void BuyPreviousItems();

    // The purchase events' part of the game's session.
    struct State {
        Event<int, int> onWorkerItemBought;
        Event<int> onHomeItemPurchased;
        Event<int> onInterstitialItemPurchased;
    };

    // Raised by BuyItem for a worker: (workerId, itemId). The worker screen closes the item popup and refreshes
    // its buttons.
    static constexpr SessionEvent<State, &State::onWorkerItemBought> onWorkerItemBought{};
    // Raised by BuyItem for the home with the item bought. The main interface opens the room, which fades the
    // new item in (InterfaceController::ShowBoughtHomeItem).
    static constexpr SessionEvent<State, &State::onHomeItemPurchased> onHomeItemPurchased{};
    // Raised by BuyItem for an item above 3: the reward dispatcher shows the item-purchase interstitial.
    static constexpr SessionEvent<State, &State::onInterstitialItemPurchased> onInterstitialItemPurchased{};
};

} // namespace crypta

#pragma once
// The details panel of the item shop ("ItemData"): the item in focus, its coins and the buy button.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class ItemController;

// Filled by the row in focus (ItemController::SelectItem). The buy button's one listener calls PressBuy, which does
// what the row decided when it drew the button: buy, or show the not-enough-money popup. So a button drawn while the
// money was short keeps opening the popup until the panel is drawn again, as a player expects from what they saw.
class ItemDetailsController : public Component {
public:
    Handle<GameObject> itemIcon;      // "ItemIcon"
    Handle<GameObject> titleText;     // "TitleText"
    Handle<GameObject> levelText;     // "Level/LevelText", declaring "itemmininglevel"
    Handle<GameObject> coinBitcoin;   // "CoinBitcoin" with "Icon" and "Amount"
    Handle<GameObject> mining;        // "Mining": the coin lines
    Handle<GameObject> buyBtn;        // "BuyBtn" with "PriceText", declaring "itemprice"

    // The row shown and what its buy button does; cleared by a purchase, so a second click of the same frame (or
    // one while the purchase's screen change is under way) finds nothing to buy.
    Handle<ItemController> shownRow;
    bool buyOffered = false;

    // The buy button's action.
    void PressBuy();
};

} // namespace crypta

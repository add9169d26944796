#pragma once
// One row of the item shop: an item for one owner (the home or a hired worker).

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

namespace crypta {

class GameObject;
class Item;
class ItemDetailsController;
class ItemListController;

// Made by its list (ItemListController::DrawItems), which sets every field before the row is drawn. The row draws
// itself (picture, level, background, price, battery) and, when tapped, fills the details panel; buying goes
// through ItemPurchase, which charges, rebuilds what mining reads and raises the event the screens follow.
class ItemController : public Component {
public:
    static constexpr std::string_view backgroundSelectedSuffix = "_selected";

    int workerId = 0;
    // The owner's highest owned item when the list was drawn.
    int activeItemId = 1;
    const Item* item = nullptr;
    bool isPurchased = false;
    std::vector<int> availableCoins;
    Handle<GameObject> popupNotEnoughMoney;
    Handle<ItemListController> list;
    Handle<ItemDetailsController> details;
    // The name of the row's background picture without the folder ("itembg_active").
    std::string background;

    // Children, set by the row's builder.
    Handle<GameObject> icon;
    Handle<GameObject> levelLabel;
    Handle<GameObject> priceLabel;
    Handle<GameObject> tickle;
    Handle<GameObject> batterySlot;

    // Draws the row; the owner's highest item also fills the details panel (without a sound).
    void UpdateItemData();
    // The row's tap: fills the details panel with this item and highlights this row.
    void SelectItem(bool playBtnClickSound);
    // Sets the background picture from `background`, with the "_selected" suffix when selected.
    void UpdateItemBg(bool selected);
    // Draws the buy button of the details panel for this item: hidden when owned; otherwise its price, and a buy
    // or a not-enough-money action decided by price <= money now.
    void UpdateBuyBtn();
    // Click sound, hides the buy button, then the purchase (ItemPurchase::BuyItem). Refused (the not-enough-money
    // popup instead) when the money no longer covers the price: money never goes below zero.
    void BuyItem();
    // Failure sound, then the not-enough-money popup through the overlay.
    void ShowNotEnoughtPopup();

private:
    void FillCoinLines(ItemDetailsController& panel);
};

} // namespace crypta

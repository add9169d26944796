#pragma once
// One battery set row: its number, price in active crystals, what it may give, and the buy button.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace crypta {

class GameObject;

// Children by name: "Id" (parameter "setid"), "Price" / "Amount", "RandomDesc" (parameters
// "totalrandomcrystals", "randomcrystallevel"), "BuyAvailBtn", "BuyNotAvailBtn". A row buys once: further presses
// (a double press) do nothing until the list is drawn again when the result popup closes.
class BatterySetController : public Component {
public:
    int setId = 1;
    double setPrice = 0.;
    Handle<GameObject> popupNotEnoughCrystals;
    Handle<GameObject> popupSetBuyResult;

    void Start() override;
    void UpdateBatterySetData();
    // The buy button: the result popup draws and pays the set, success click.
    void BuySet();
    // The inactive buy button: the not-enough-crystals popup, failure click.
    void BuyNotAvailable();

private:
    bool drawn = false;
    bool bought = false;
    // Where the template puts the price, before the set's centring shift.
    Vector3 priceHome{};
};

} // namespace crypta

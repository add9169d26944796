#pragma once
// One row of the insert popup: a battery level in stock, how many, the multipliers it gives this item's coins,
// and the button that inserts it.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Children by name: "Icon", "Level" (parameter "crystallevel"), "HaveText" (parameter "totalcrystals"),
// "IncreaseCoinList" (one line per coin position with a multiplier: "Icon" and "Amount" = "x" + multiplier),
// "SelectBtn".
class InsertedBatteryController : public Component {
public:
    static constexpr std::string_view lineTemplate = "prefabs/IncreaseCoin";

    int batteryLevel = 1;
    int batteryAmount = 0;
    int itemLevel = 0;
    Handle<GameObject> popupInsertBattery;

    void Start() override;
    void UpdateRow();
    // The select button: inserts a battery of this level into the item, closes the popup, success click. A
    // second press (the popup already closing) finds the item filled and changes nothing.
    void InsertBatteryInItem();

private:
    bool drawn = false;
};

} // namespace crypta

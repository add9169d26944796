#pragma once
// One row of the home's items in the lab: the item, the coins it mines, its battery slot and the slot's action.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Children by name, under "Bg": "Level" (parameter "itemlevel"), "Title", "Icon", "Slot" (the inserted battery's
// picture or the empty slot), "MiningList" (one line per coin but Bitcoin: "Icon", "Name", "Amount" = its weight
// in percent, "Bonus" = the battery's multiplier while it works), and one of "AddBatteryBtn",
// "NoBatteryAvailBtn", "RemoveBatteryBtn" or "RemoveProcess" (its countdown "Clock" / "CountdownRemoveBattery"
// and the ad speed-up "InstantBtn", paid by the reward dispatcher only when its ad pays).
//
// A battery multiplies only while its item is the home's highest (the insert bonus); the row shows the
// multipliers then, so the player sees what the battery does and why one in a lower item does nothing.
class InsertedItemController : public Component {
public:
    static constexpr std::string_view coinLineTemplate = "prefabs/MiningCoin";

    int itemLevel = 1;
    int insertedBatteryLevel = 0;
    Handle<GameObject> popupNoBatteryAvail;
    Handle<GameObject> popupInsertBattery;

    void Start() override;
    void UpdateRow();

    // The add button: the insert popup for this item, success click.
    void ShowInsertPopup();
    // The no-battery button: the no-battery popup, failure click.
    void NoBatteryAvailable();
    // The remove button: starts the eight-hour removal, success click.
    void StartBatteryRemoval();
    // The instant button of a running removal: success click, then the instant-removal ad.
    void InstantRemove();
    // The removal countdown reached its end: the battery returns to the stock.
    void RemoveProcessIsOver();
};

} // namespace crypta

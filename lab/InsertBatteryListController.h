#pragma once
// The level choice of the insert popup: one row per battery level in stock, with the multipliers it would give.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Sits on the insert popup; the rows go under its child "Mask" / "InsertBatteryListWrap". The item row that
// opens the popup sets the item and draws the list.
class InsertBatteryListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/InsertBattery";

    Handle<GameObject> popupInsertBattery;
    int itemLevel = 0;

    // One row for every level 1 to 9 with a count above 0, for the current item.
    void DrawInsertBatteryList();
    // The popup's close button: hides it, success click.
    void ClosePopup();
};

} // namespace crypta

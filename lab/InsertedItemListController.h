#pragma once
// The lab's list of the home's items, each with its battery slot: insert a battery, or take it out again.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Sits on the list's tab panel; the rows go under its child "Mask" / "InsertedItemListWrap", one per item the
// home owns, in item order. Drawn each time it is shown and again whenever an insertion or a removal changed the
// items or the stock changed (the add button depends on the stock), so no row shows an old slot.
class InsertedItemListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/InsertedItem";

    Handle<GameObject> popupNoBatteryAvail;
    Handle<GameObject> popupInsertBattery;

    void OnEnable() override;
    void OnDisable() override;

    // Completes the due removals, then makes the rows.
    void DrawInsertedItemList();

private:
    // Completing removals raises the change events; they must not redraw the list halfway through its drawing.
    bool drawing = false;
    Connection itemsListener;
    Connection stockListener;
};

} // namespace crypta

#pragma once
// The lab's battery list: one row per battery level in stock or upgrading.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Sits on the list's tab panel; the rows go under its child "Mask" / "BatteryListWrap". The list is drawn each
// time it is shown and again whenever the battery stock changes while it is shown (an upgrade started or
// finished, a battery inserted or returned), so the rows never show an old count.
class BatteryListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/BatteryRow";

    // Shown when the player taps the inactive upgrade button of a level with fewer than ten batteries.
    Handle<GameObject> popupLessThenTen;
    // The notice shown instead of rows when there is no battery and no upgrade.
    Handle<GameObject> noBatteriesToUpgrade;

    void OnEnable() override;
    void OnDisable() override;

    // Completes the due upgrades, then makes one row per listed level (a count above 0 or a running upgrade);
    // with none, shows noBatteriesToUpgrade.
    void DrawBatteryList();

private:
    // Set while the list is drawn: completing upgrades raises the stock's change event, which must not redraw
    // a list halfway through its drawing.
    bool drawing = false;
    Connection stockListener;
};

} // namespace crypta

#pragma once
// The upgrade shop's list of the nine game upgrades, bought with active crystals.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Sits on the list's tab panel; the rows go under its child "Mask" / "GameUpgradeList", one per game upgrade in
// key order 1 to 9. Drawn each time the list is shown and after every purchase.
class GameUpgradeListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/GameUpgradeNew";

    Handle<GameObject> popupMaxUpgradeReached;
    Handle<GameObject> popupNotEnoughCrystals;

    void OnEnable() override;
    void DrawGameUpgrades();
    // The popups, with the refusal sound.
    void ShowPopupNotEnoughCrystals();
    void ShowPopupMaxUpgradeReached();
};

} // namespace crypta

#pragma once
// The lab's list of the seven battery sets.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Sits on the list's tab panel; the rows go under its child "Mask" / "BatterySetListWrap". Drawn each time the
// list is shown and after the result popup closes (the scene finds it as the object "BatterySetList").
class BatterySetListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/BatterySet";
    static constexpr std::string_view objectName = "BatterySetList";

    Handle<GameObject> popupNotEnoughCrystals;
    Handle<GameObject> popupSetBuyResult;

    void OnEnable() override;
    void DrawBatterySetList();
};

} // namespace crypta

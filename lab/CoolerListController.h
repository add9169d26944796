#pragma once
// The lab's cooler list: one card per cooler, in cooler order.

#include "engine/Component.h"

#include <string_view>

namespace crypta {

// Fills the object it sits on: the cards go under its child "Mask" / "CoolerListWrap". Drawn each time the list
// is shown and after every cooler purchase (the purchase popup finds this list by its object name "CoolerList").
class CoolerListController : public Component {
public:
    static constexpr std::string_view cardTemplate = "prefabs/cooler";
    static constexpr std::string_view objectName = "CoolerList";

    void OnEnable() override;
    void DrawCoolers();
};

} // namespace crypta

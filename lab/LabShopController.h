#pragma once
// The lab scene's main object: the lab panel with its four tabs (batteries, the home's items, coolers, battery
// sets), the first open when the lab starts.

#include "ui/ShopPanelController.h"

namespace crypta {

class LabShopController : public ShopPanelController {
public:
    static constexpr int kTabCount = 4;
};

} // namespace crypta

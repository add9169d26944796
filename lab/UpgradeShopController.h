#pragma once
// The upgrade scene's main object: the upgrade shop panel with its three tabs, the game upgrades first.

#include "ui/ShopPanelController.h"

namespace crypta {

class UpgradeShopController : public ShopPanelController {
public:
    static constexpr int kTabCount = 3;
};

} // namespace crypta

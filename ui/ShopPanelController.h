#pragma once
// A shop scene's main object (the item shop, the workers, the lab, the upgrade shop): opens its panel over the
// overlay and switches between the panel's tabs, if it has any.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace crypta {

class GameObject;
class OverlayController;

// Each tab is an object with a child "Panel" (its content, shown while it is the open tab) and a child "Membrane"
// (the dimmed look of its header, shown while it is not); tabList holds them under keys 0, 1, ... in order. The
// tab `activeTab` opens, silently, when the scene starts; a tab a player opens plays the click sound.
class ShopPanelController : public Component {
public:
    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;
    std::vector<Handle<GameObject>> tabList;
    // The tab opened first; afterwards the open tab.
    int activeTab = 0;

    void Start() override;
    // Opens the tab and plays the click sound; a key the panel has no tab for is ignored (logged).
    void OpenTab(int tab);
    int ActiveTab() const { return activeTab; }

private:
    void Open(int tab);
};

} // namespace crypta

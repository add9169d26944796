#pragma once
// The lab scene's main object: opens the lab panel over the overlay and switches between its four tabs.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <map>

namespace crypta {

class GameObject;
class OverlayController;

// Each tab is an object with a child "Panel" (its content, shown while it is the open tab) and a child "Membrane"
// (the dimmed look of its header, shown while it is not). The first tab opens when the lab starts.
class LabShopController : public Component {
public:
    static constexpr int kTabCount = 4;

    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;
    Handle<GameObject> tab1;
    Handle<GameObject> tab2;
    Handle<GameObject> tab3;
    Handle<GameObject> tab4;

    // Fills the tab list (keys 0 to 3), shows the panel through the overlay and opens the first tab, silently.
    void Start() override;
    // Opens the tab (0 to 3) and plays the click sound; a tab the lab does not have is ignored.
    void OpenTab(int tab);
    // The open tab, 0 to 3.
    int ActiveTab() const { return activeTab; }

private:
    void Open(int tab);

    // The tabs by key, as handles: a tab destroyed with its scene is skipped, never reached.
    std::map<int, Handle<GameObject>> tabList;
    int activeTab = 0;
};

} // namespace crypta

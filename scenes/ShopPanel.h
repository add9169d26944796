#pragma once
// The frame the tabbed shop scenes share (the lab, the upgrade shop): the panel with its title, balances and close
// button, its tabs, and the small label helpers of their rows.

#include "scenes/UiFactory.h"

#include <string>
#include <string_view>

namespace crypta {

class Engine;
class GameObject;
class InterfaceController;
class ShopPanelController;

namespace ShopLayout {
// The panel and the content area every tab shares, in the panel's units.
inline constexpr float panelWidth = 1220.f, panelHeight = 660.f;
inline constexpr float contentWidth = 1180.f, contentHeight = 520.f;
// A row of a tab's list.
inline constexpr float rowWidth = 1120.f;
}

// A label in bold on one line.
GameObject* Bold(GameObject* label);
// The picture or label takes no clicks (they go to the button or the scroll view under it).
void NoClicks(GameObject* object);

// The shop's panel "<name>" over the scene's background: the title ribbon, money and energy, the close button
// "<name>CloseBtn" (and the back key) going home. The panel is the shop's; the builder adds the tabs.
GameObject* MakeShopPanel(GameObject* canvas, ShopPanelController* shop, InterfaceController* ui, std::string name,
                          std::string_view titleKey, std::string titleFallback);
// A tab "Tab<key + 1>" of the panel: its header button "Tab<key + 1>Btn", the dimmed header "Membrane" and the
// content "Panel" (returned, hidden until the tab opens); the shop's tab list takes it under the next key.
GameObject* MakeShopTab(GameObject* panel, ShopPanelController* shop, std::string_view titleKey,
                        std::string fallback);
// A hint line over a tab's list.
void MakeTabHint(GameObject* content, std::string_view key, std::string fallback);

} // namespace crypta

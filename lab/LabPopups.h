#pragma once
// How the lab's screens open and close their popups: through the scene's overlay, with the click sounds.

#include <functional>
#include <string_view>

namespace crypta {

class Engine;
class GameObject;

// The lab's popups live hidden in the lab panel's popup holder; the panel itself sits under the overlay, so a
// popup shown in place would be drawn behind it. Shown through the overlay, a popup is lifted above the panel
// behind the membrane and returns home when it closes (the overlay remembers each popup's home).

// Shows the popup with the success click, or the failure click when it tells the player why an action is refused.
void ShowLabPopup(Engine& engine, GameObject* popup, bool refused);
// Hides the popup, back in its home place; with the success click when `withSound`.
void CloseLabPopup(Engine& engine, GameObject* popup, bool withSound);

// The rows are redrawn many times: the button at `path` under `parent` gets `action` as its only click handler, so
// a redraw never stacks a second one. The action captures its row by a weak handle. Nothing when there is no such
// button.
void SetRowClick(GameObject* parent, std::string_view path, std::function<void()> action);

} // namespace crypta

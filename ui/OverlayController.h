#pragma once
// The overlay of a scene (object "Overlay"): lifts popups and panels above everything, behind a dimming membrane.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <map>
#include <vector>

namespace crypta {

class Engine;
class GameObject;

// Popups live hidden in their home place in the scene; showing one moves it under the overlay and closing it moves
// it back. Screens stack popups (a reward popup over a purchase popup over a shop panel), so every shown popup
// remembers its own home: with a single remembered parent the purchase popup and the shop panel would return into
// the reward popup's home when they close. Likewise the membrane stays while any popup shown with it is still
// open, and goes with the last one.
class OverlayController : public Component {
public:
    // The full-screen dimming layer (a child of the overlay).
    Handle<GameObject> membrane;
    // The parent the last shown popup or panel came from; the home of a popup closed without having been shown
    // through this overlay.
    Handle<GameObject> originalParent;

    // The overlay of the scene: the one on the object named "Overlay"; nullptr when the scene has none.
    static OverlayController* InScene(Engine& engine);

    // Moves the popup under the overlay, fades in the membrane and the popup, and brings the popup to the front.
    void ShowPopup(GameObject* popup);
    // ShowPopup without bringing the panel to the front (a shop scene's main panel).
    void ShowPanel(GameObject* panel);
    // Moves the popup under the overlay and shows it at once in front; the membrane is not touched.
    void ShowPopupOnly(GameObject* popup);
    // Moves the popup back to the remembered parent, hides the membrane and the popup.
    void ClosePopup(GameObject* popup);
    // Moves the popup back and hides it; the membrane is not touched.
    void ClosePopupOnly(GameObject* popup);
    // Puts the remembered parent just before the overlay, moves the panel back under it, hides panel and membrane,
    // plays the click sound.
    void ClosePanel(GameObject* panel);
    // Shows tab activeTab (its "Panel" shown, its "Membrane" hidden, brought to the front) and dims the others.
    void OpenTab(int activeTab, const std::map<int, GameObject*>& tabList);

    // How many popups shown through this overlay are open (for tests and diagnostics).
    size_t OpenCount() const { return shown.size(); }

private:
    // One popup under the overlay: where it came from, and whether it opened with the membrane.
    struct Shown {
        Handle<GameObject> popup;
        Handle<GameObject> home;
        bool dimmed = false;
    };

    void MoveUnderOverlay(GameObject* popup, bool dimmed);
    // The popup's own home (forgetting it), or the last remembered parent for a popup this overlay never showed.
    GameObject* TakeHome(GameObject* popup);
    // Hides the membrane unless a popup shown with it is still open.
    void ReleaseMembrane();

    std::vector<Shown> shown;
};

} // namespace crypta

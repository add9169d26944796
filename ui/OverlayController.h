#pragma once
// The overlay of a scene (object "Overlay"): lifts popups and panels above everything, behind a dimming membrane.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <map>

class Engine;
class GameObject;

// Popups live hidden in their home place in the scene; showing one moves it under the overlay and closing it moves
// it back. Only one home parent is remembered: a popup shown while another is open overwrites it, and the first
// one then returns to the second one's parent when it closes (kept as the game has always done it).
class OverlayController : public Component {
public:
    // The full-screen dimming layer (a child of the overlay).
    Handle<GameObject> membrane;
    // The parent the last shown popup or panel came from.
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

private:
    void MoveUnderOverlay(GameObject* popup);
    void MoveBack(GameObject* popup);
};

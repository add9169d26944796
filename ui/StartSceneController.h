#pragma once
// The start screen: a pulsing start button, the language popup on the very first start, and the way into the game.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class OverlayController;

class StartSceneController : public Component {
public:
    // The start button's label, which pulses.
    Handle<GameObject> startButtonText;
    Handle<OverlayController> overlayController;
    // The language popup shown on the first start.
    Handle<GameObject> translatePopup;
    // Whether this build has a tutorial to play. Without one no player can be inside it, so the first start
    // counts it as finished and no start ever resets; the scene builder sets this once the tutorial is built.
    bool tutorialPlayable = false;

    void Start() override;
    // An endless pulse of the label: up to 1.1 in 0.25 s and back in 0.25 s, linear.
    void ZoomInAnimation();
    // The start button: restarts an unfinished tutorial from a clean state (or marks it finished for a player
    // who left it more than a minute ago), then loads the home. The time away is the real one: the last played
    // time as this run found it, before any save of this run moved it.
    void StartGame();
};

} // namespace crypta

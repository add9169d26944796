#pragma once
// A small notice popup that only brings itself to the front and closes; the scene shows it.

#include "engine/Component.h"

class LessThenTenController : public Component {
public:
    // Each time it is shown it moves in front of its siblings.
    void OnEnable() override;
    // The close action: hides the popup and plays the click sound.
    void ClosePopup();
};

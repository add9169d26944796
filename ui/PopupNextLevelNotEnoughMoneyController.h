#pragma once
// The small popup that tells the price of a worker's next item level when the money does not cover it.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;

// The screen that opens it (the worker screen) sets nextLevelPrice and shows it; each time it becomes visible it
// comes to the front and writes the price (in the short number form) into the parameter "nextlevelprice" of
// nextLevel's localized text.
class PopupNextLevelNotEnoughMoneyController : public Component {
public:
    double nextLevelPrice = 0.;
    // The label with a Localize declaring "nextlevelprice".
    Handle<GameObject> nextLevel;

    void OnEnable() override;
    // Hides the popup with the click sound.
    void ClosePopup();
};

} // namespace crypta

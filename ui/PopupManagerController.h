#pragma once
// A popup that comes to the front whenever it is shown and closes itself with a click sound.

#include "engine/Component.h"

namespace crypta {

class PopupManagerController : public Component {
public:
    // Brings the popup in front of its siblings each time it becomes active.
    void OnEnable() override;
    // Hides the popup and plays the click-success sound.
    void ClosePopup();
};

} // namespace crypta

#pragma once
// A help popup opened and closed through the scene's overlay.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;

// The overlay is the scene object named "Overlay", looked up at each call; without one the calls only play the
// sound (and log), since a help text is never worth a crash.
class HelpPopupController : public Component {
public:
    // The help popup; this component's own object when not set.
    Handle<GameObject> popup;

    // Click-success sound, then the overlay shows the popup (membrane and fade-in).
    void ShowPopup();
    // Click-success sound, then the overlay closes the popup.
    void ClosePopup();

private:
    GameObject* Popup() const;
};

} // namespace crypta

#pragma once
// The reward popup: the list of what an ad or a gift just paid.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class OverlayController;

// Shown through the overlay (the one set, else the scene's "Overlay") without the membrane (it comes above whatever popup the reward came from) with the
// reward sound; its OK button closes it back to its home.
class PopupAdvRewardController : public Component {
public:
    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;

    void Show();
    void ClosePopup();
};

} // namespace crypta

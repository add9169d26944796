#pragma once
// The main object of a shop scene (the item shop, the workers): opens the scene's panel over the overlay.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class OverlayController;

// Shown as a panel (ShowPanel), so that the popups it opens stack over it and return where they came from.
class ShopPanelController : public Component {
public:
    Handle<GameObject> panel;
    Handle<OverlayController> overlayController;

    void Start() override;
};

} // namespace crypta

/*
 * Opens the scene's panel through the overlay once its object starts; if either of them is
 * missing, it logs an error and opens nothing.
 */
#include "shop/ShopPanelController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/OverlayController.h"

namespace crypta {

void ShopPanelController::Start()
{
    OverlayController* overlay = overlayController.Get();
    GameObject* shown = panel.Get();
    if(!overlay || !shown)
    {
        Log::Error("ShopPanelController: the shop needs its panel and the overlay; the panel is not opened");
        return;
    }
    overlay->ShowPanel(shown);
}

} // namespace crypta

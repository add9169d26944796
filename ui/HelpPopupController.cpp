/*
 * Plays the click sound, then hands the popup to the overlay found in the current scene, so this
 * class keeps no open or closed state of its own.
 */
#include "ui/HelpPopupController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

namespace crypta {

namespace {
OverlayController* SceneOverlay(Engine& engine)
{
    OverlayController* controller = OverlayController::InScene(engine);
    if(!controller)
        Log::Warning("HelpPopupController: this scene has no \"Overlay\" to show the help popup on");
    return controller;
}
}

// Resolved at each call, so a popup destroyed meanwhile also falls back to this component's own
// object.
GameObject* HelpPopupController::Popup() const
{
    GameObject* target = popup.Get();
    return target ? target : GetGameObject();
}

void HelpPopupController::ShowPopup()
{
    GameSoundsController::PlayClick();
    if(OverlayController* overlay = SceneOverlay(GetEngine()))
        overlay->ShowPopup(Popup());
}

void HelpPopupController::ClosePopup()
{
    GameSoundsController::PlayClick();
    if(OverlayController* overlay = SceneOverlay(GetEngine()))
        overlay->ClosePopup(Popup());
}

} // namespace crypta

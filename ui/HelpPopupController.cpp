#include "ui/HelpPopupController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

namespace {
OverlayController* SceneOverlay(Engine& engine)
{
    GameObject* overlay = engine.Find("Overlay");
    OverlayController* controller = overlay ? overlay->GetComponent<OverlayController>() : nullptr;
    if(!controller)
        Log::Warning("HelpPopupController: this scene has no \"Overlay\" to show the help popup on");
    return controller;
}

void ClickSound()
{
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnClickSuccess();
}
}

GameObject* HelpPopupController::Popup() const
{
    GameObject* target = popup.Get();
    return target ? target : GetGameObject();
}

void HelpPopupController::ShowPopup()
{
    ClickSound();
    if(OverlayController* overlay = SceneOverlay(GetEngine()))
        overlay->ShowPopup(Popup());
}

void HelpPopupController::ClosePopup()
{
    ClickSound();
    if(OverlayController* overlay = SceneOverlay(GetEngine()))
        overlay->ClosePopup(Popup());
}

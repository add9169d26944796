#include "lab/LabPopups.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

namespace crypta {

namespace {
void PlayFailure()
{
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnClickFailure();
}
}

void ShowLabPopup(Engine& engine, GameObject* popup, bool refused)
{
    if(refused)
        PlayFailure();
    else
        GameSoundsController::PlayClick();
    if(!popup)
        return;
    if(OverlayController* overlay = OverlayController::InScene(engine))
        overlay->ShowPopup(popup);
    else
    {
        Log::Warning("Lab: this scene has no overlay; the popup is shown in place");
        popup->SetActive(true);
        popup->SetAsLastSibling();
    }
}

void CloseLabPopup(Engine& engine, GameObject* popup, bool withSound)
{
    if(withSound)
        GameSoundsController::PlayClick();
    if(!popup)
        return;
    if(OverlayController* overlay = OverlayController::InScene(engine))
        overlay->ClosePopup(popup);
    else
        popup->SetActive(false);
}

} // namespace crypta

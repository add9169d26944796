#include "rewards/PopupAdvRewardController.h"

#include "engine/GameObject.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

namespace crypta {

void PopupAdvRewardController::Show()
{
    GameObject* shown = panel.Get();
    if(!shown)
        return;
    if(OverlayController* overlay = overlayController.Get())
        overlay->ShowPopupOnly(shown);
    else
        shown->SetActive(true);
    if(GameSoundsController* player = GameSoundsController::sounds)
        player->PlayRewardSound();
}

void PopupAdvRewardController::ClosePopup()
{
    GameObject* shown = panel.Get();
    if(!shown)
        return;
    if(OverlayController* overlay = overlayController.Get())
        overlay->ClosePopupOnly(shown);
    else
        shown->SetActive(false);
}

} // namespace crypta

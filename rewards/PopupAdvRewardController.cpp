/*
 * Shows and hides one reward panel, through an overlay when one can be found and by switching the
 * panel directly when not. The overlay is looked up again on each call, so one that appears after
 * this popup is still found.
 */
#include "rewards/PopupAdvRewardController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

namespace crypta {

namespace {

// The overlay set in the scene, or the scene's "Overlay" (made after the popup).
OverlayController* OverlayOf(const Handle<OverlayController>& set, Engine& engine)
{
    if(OverlayController* overlay = set.Get())
        return overlay;
    GameObject* found = engine.FindIncludingInactive("Overlay");
    return found ? found->GetComponent<OverlayController>() : nullptr;
}

} // namespace

void PopupAdvRewardController::Show()
{
    GameObject* shown = panel.Get();
    if(!shown)
        return;
    if(OverlayController* overlay = OverlayOf(overlayController, GetEngine()))
        overlay->ShowPopupOnly(shown);
    else
        shown->SetActive(true);
    // The sound is reached only when there is a panel to show, and a scene without a sound player
    // shows the popup silently.
    if(GameSoundsController* player = GameSoundsController::sounds)
        player->PlayRewardSound();
}

void PopupAdvRewardController::ClosePopup()
{
    GameObject* shown = panel.Get();
    if(!shown)
        return;
    if(OverlayController* overlay = OverlayOf(overlayController, GetEngine()))
        overlay->ClosePopupOnly(shown);
    else
        shown->SetActive(false);
}

} // namespace crypta

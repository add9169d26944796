/*
 * Shows and hides the lab's popups and binds the click actions of row buttons. Both popup
 * functions play their sound before they look at the popup, so a press is heard even when the
 * popup is null. With an overlay in the scene the popup is handed to it; without one the popup is
 * only switched on or off where it is.
 */
#include "lab/LabPopups.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/ButtonAnimated.h"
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

void SetRowClick(GameObject* parent, std::string_view path, std::function<void()> action)
{
    // A null parent, an unknown path and a child without a Button all end as a null control, so
    // callers can bind optional buttons without checking first.
    GameObject* button = parent ? parent->FindChild(path) : nullptr;
    Button* control = button ? button->GetComponent<Button>() : nullptr;
    if(!control)
        return;
    control->onClick.RemoveAllListeners();
    control->onClick.AddLastingListener(std::move(action));
}

} // namespace crypta

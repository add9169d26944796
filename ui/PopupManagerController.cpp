/*
 * Reorders the popup among its siblings on activation and closes it by deactivation alone, its
 * parent left unchanged.
 */
#include "ui/PopupManagerController.h"

#include "engine/GameObject.h"
#include "ui/GameSoundsController.h"

namespace crypta {

void PopupManagerController::OnEnable()
{
    GetGameObject()->SetAsLastSibling();
}

void PopupManagerController::ClosePopup()
{
    GetGameObject()->SetActive(false);
    GameSoundsController::PlayClick();
}

} // namespace crypta

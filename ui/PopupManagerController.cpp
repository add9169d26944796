#include "ui/PopupManagerController.h"

#include "engine/GameObject.h"
#include "ui/GameSoundsController.h"

void PopupManagerController::OnEnable()
{
    GetGameObject()->SetAsLastSibling();
}

void PopupManagerController::ClosePopup()
{
    GetGameObject()->SetActive(false);
    GameSoundsController::PlayClick();
}

/*
 * Moves the notice in front of its siblings when it is enabled; closing hides it, then plays a
 * sound if a sound controller exists.
 */
#include "market/LessThenTenController.h"

#include "engine/GameObject.h"
#include "ui/GameSoundsController.h"

void LessThenTenController::OnEnable()
{
    GetGameObject()->SetAsLastSibling();
}

void LessThenTenController::ClosePopup()
{
    GetGameObject()->SetActive(false);
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnClickSuccess();
}

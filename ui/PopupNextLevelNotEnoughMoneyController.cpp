/*
 * Writes the price into the label at the moment of activation, so nextLevelPrice has to be set
 * before the object becomes active; a later change shows only at the next activation.
 */
#include "ui/PopupNextLevelNotEnoughMoneyController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "i18n/Localize.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

namespace crypta {

void PopupNextLevelNotEnoughMoneyController::OnEnable()
{
    GetGameObject()->SetAsLastSibling();
    GameObject* label = nextLevel.Get();
    Localize* localize = label ? label->GetComponent<Localize>() : nullptr;
    // An empty handle and a label without a Localize end in the same warning; the popup itself
    // stays open.
    if(!localize)
    {
        Log::Warning("PopupNextLevelNotEnoughMoneyController: no localized price label; the price is not shown");
        return;
    }
    localize->SetStringParameter("nextlevelprice", Util::FormatNumber(nextLevelPrice));
}

void PopupNextLevelNotEnoughMoneyController::ClosePopup()
{
    GameSoundsController::PlayClick();
    GetGameObject()->SetActive(false);
}

} // namespace crypta

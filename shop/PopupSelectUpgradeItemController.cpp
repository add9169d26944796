#include "shop/PopupSelectUpgradeItemController.h"

#include "engine/Engine.h"
#include "shop/ItemListController.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

namespace crypta {

void PopupSelectUpgradeItemController::Open(int workerId)
{
    ItemListController* list = itemList.Get();
    if(!list)
        return;
    list->workerId = workerId;
    GameObject* popup = GetGameObject();
    if(popup->ActiveSelf())
    {
        // Already open (a second card's click in the same frame): show the newer worker's items.
        list->DrawItems();
        return;
    }
    // The list draws itself for the worker when the popup shows it.
    if(OverlayController* overlay = OverlayController::InScene(GetEngine()))
        overlay->ShowPopup(popup);
    else
        popup->SetActive(true);
    popup->SetAsLastSibling();
}

void PopupSelectUpgradeItemController::ClosePopup()
{
    GameObject* popup = GetGameObject();
    if(!popup->ActiveSelf())
        return;
    if(OverlayController* overlay = OverlayController::InScene(GetEngine()))
        overlay->ClosePopup(popup);
    else
        popup->SetActive(false);
}

} // namespace crypta

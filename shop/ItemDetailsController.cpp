/*
 * Passes a click on the buy button to the row recorded in the panel; with no row recorded, the
 * click does nothing.
 */
#include "shop/ItemDetailsController.h"

#include "shop/ItemController.h"

namespace crypta {

void ItemDetailsController::PressBuy()
{
    ItemController* row = shownRow.Get();
    if(!row)
        return;
    if(buyOffered)
        row->BuyItem();
    else
        row->ShowNotEnoughtPopup();
}

} // namespace crypta

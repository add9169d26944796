/*
 * Builds the item rows for one owner and keeps the home's check box in step with the stored
 * option. DrawItems reads the owned items once and gives each row its share of that snapshot,
 * together with the popup and details panel they have in common. Drawing waits until the whole
 * list is filled, since the active row selects itself as it is drawn and goes through Rows() to
 * set the highlight.
 */
#include "shop/ItemListController.h"

#include "catalogues/ItemData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "shop/ItemController.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"

#include <string>

namespace crypta {

void ItemListController::OnEnable()
{
    DrawItems();
}

// Entry i - 1 stands for item i, and the scan runs from the end, so gaps do not matter: with items
// 1, 2 and 5 owned the result is 5. Stopping at i > 0 keeps the unsigned counter from wrapping,
// and an empty list falls through to 1.
int ItemListController::GetActiveItemId(const std::vector<bool>& purchasedItemList)
{
    for(size_t i = purchasedItemList.size(); i > 0; --i)
        if(purchasedItemList[i - 1])
            return int(i);
    return 1;
}

void ItemListController::DrawItems()
{
    Engine& engine = GetEngine();
    GameDataController* keeper = GameDataController::engine;
    if(!keeper || !engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("ItemListController: needs the game state keeper and the row template \"" +
                   std::string(rowTemplate) + "\"; the list stays as it is");
        return;
    }
    const std::vector<bool> owned = keeper->GetPurchasedItemList(workerId);
    const int active = GetActiveItemId(owned);
    availableCoins = ItemData::GetAvailableCoins();

    for(GameObject* row : GetGameObject()->GetChildren())
        engine.Destroy(row);
    rows.clear();
    for(const auto& [index, item] : ItemData::GetItemList())
    {
        GameObject* object = engine.Instantiate(rowTemplate, GetGameObject());
        ItemController* row = object ? object->GetComponent<ItemController>() : nullptr;
        if(!row)
            return;
        // Each tile carries its item number, so a script can press the one it means ("ItemRow_6").
        object->SetName("ItemRow_" + std::to_string(index));
        row->workerId = workerId;
        row->activeItemId = active;
        row->item = &item;
        // Item numbers start at 1 and the vector at 0. A number beyond the vector, such as 7 with
        // five entries, counts as not owned instead of being read past the end.
        row->isPurchased = index >= 1 && size_t(index) <= owned.size() && owned[index - 1];
        row->availableCoins = availableCoins;
        row->popupNotEnoughMoney = popupNotEnoughMoney;
        row->list = Handle<ItemListController>(this);
        row->details = details;
        rows.emplace_back(row);
    }
    // Drawn now rather than when each row starts, so the first frame shown already has prices and the details.
    for(const Handle<ItemController>& row : rows)
        if(ItemController* r = row.Get())
            r->UpdateItemData();
    if(workerId == 0)
        UpdateBuyPreviousItemsCheckbox();
}

void ItemListController::UpdateBuyPreviousItemsCheckbox()
{
    GameDataController* keeper = GameDataController::engine;
    if(GameObject* tick = buyPreviousItemTickle.Get(); tick && keeper)
        tick->SetActive(keeper->IsBuyPreviousItemsEnabled());
}

void ItemListController::SwitchCheckboxBuyPreviousItems()
{
    GameSoundsController::PlayClick();
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    // Stores the opposite of the current option; the tick is then read back from the keeper, so it
    // shows what is stored rather than what was clicked.
    keeper->SetBuyPreviousItem(keeper->IsBuyPreviousItemsEnabled() ? 0 : 1);
    UpdateBuyPreviousItemsCheckbox();
}

} // namespace crypta

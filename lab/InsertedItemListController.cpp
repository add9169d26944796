/*
 * Builds one row per owned item from the saved item lists, and builds them again at each change
 * event while the component is enabled. Enabling subscribes to both events and draws once;
 * disabling drops both subscriptions. A drawing completes the due removals first, then destroys
 * the old rows, and only then reads the lists that the new rows are filled from.
 */
#include "lab/InsertedItemListController.h"

#include "batteries/BatteryStock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lab/InsertedItemController.h"
#include "state/GameDataController.h"

#include <string>

namespace crypta {

void InsertedItemListController::OnEnable()
{
    // The listeners hold a handle instead of this, so an event that arrives after the component is
    // gone finds null and draws nothing.
    Handle<InsertedItemListController> self(this);
    auto redraw = [self] {
        if(InsertedItemListController* list = self.Get())
            list->DrawInsertedItemList();
    };
    itemsListener = BatteryStock::onInsertedItemListChanged().AddListener(redraw);
    stockListener = BatteryStock::onBatteryListChanged().AddListener(redraw);
    DrawInsertedItemList();
}

void InsertedItemListController::OnDisable()
{
    itemsListener.Reset();
    stockListener.Reset();
}

void InsertedItemListController::DrawInsertedItemList()
{
    GameDataController* keeper = GameDataController::engine;
    if(drawing || !keeper)
        return;
    // Set before the removals are completed, because the events they raise call this method again
    // and must return at the check above. Every way out from here has to clear the flag, or the
    // list would never be redrawn.
    drawing = true;
    BatteryStock::UpdateRemoveList();
    Engine& engine = GetEngine();
    GameObject* wrap = GetGameObject()->FindChild("Mask/InsertedItemListWrap");
    if(!wrap || !engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("InsertedItemListController: no \"Mask/InsertedItemListWrap\" or no row template \"" +
                   std::string(rowTemplate) + "\"; the list stays as it is");
        drawing = false;
        return;
    }
    for(GameObject* row : wrap->GetChildren())
        engine.Destroy(row);
    // Read after the removals, so a slot emptied a moment ago is already seen as empty.
    const std::vector<bool> owned = keeper->GetPurchasedItemList(0);
    const std::vector<int> inserted = keeper->GetInsertedItemList();
    for(size_t i = 0; i < owned.size() && i < static_cast<size_t>(BatteryStock::kItemCount); ++i)
    {
        if(!owned[i])
            continue;
        GameObject* row = engine.Instantiate(rowTemplate, wrap);
        if(!row)
            break;
        // A name of its own, so scripts reach the row of an item by its path.
        row->SetName("InsertedItem" + std::to_string(i + 1));
        if(auto* controller = row->GetComponent<InsertedItemController>())
        {
            controller->itemLevel = static_cast<int>(i) + 1;
            // Index 0 is item level 1: if only indexes 0 and 2 are owned, the rows are
            // InsertedItem1 and InsertedItem3. An item beyond the end of a shorter inserted list
            // gets battery level 0.
            controller->insertedBatteryLevel = i < inserted.size() ? inserted[i] : 0;
            controller->popupNoBatteryAvail = popupNoBatteryAvail;
            controller->popupInsertBattery = popupInsertBattery;
            controller->UpdateRow();
        }
    }
    drawing = false;
}

} // namespace crypta

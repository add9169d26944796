/*
 * Fills the insert popup with one row per insertable battery level for the item in itemLevel. The
 * caller sets itemLevel and popupInsertBattery first, since both are copied into the rows as they
 * are drawn; a later change needs another draw.
 */
#include "lab/InsertBatteryListController.h"

#include "batteries/BatteryStock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lab/InsertedBatteryController.h"
#include "lab/LabPopups.h"
#include "state/GameDataController.h"

#include <string>

namespace crypta {

void InsertBatteryListController::DrawInsertBatteryList()
{
    Engine& engine = GetEngine();
    GameDataController* keeper = GameDataController::engine;
    GameObject* wrap = GetGameObject()->FindChild("Mask/InsertBatteryListWrap");
    if(!keeper || !wrap || !engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("InsertBatteryListController: no \"Mask/InsertBatteryListWrap\" or no row template \"" +
                   std::string(rowTemplate) + "\"; the list stays as it is");
        return;
    }
    for(GameObject* row : wrap->GetChildren())
        engine.Destroy(row);
    for(int level : BatteryStock::GetInsertableLevels())
    {
        GameObject* row = engine.Instantiate(rowTemplate, wrap);
        if(!row)
            break;
        row->SetName("InsertBattery" + std::to_string(level));
        if(auto* controller = row->GetComponent<InsertedBatteryController>())
        {
            controller->batteryLevel = level;
            // This count is for display; on a press the row asks the keeper for the current one.
            controller->batteryAmount = keeper->GetBatteryAmount(level);
            controller->itemLevel = itemLevel;
            // Handed on so that the row can close the popup when its battery is inserted.
            controller->popupInsertBattery = popupInsertBattery;
            controller->UpdateRow();
        }
    }
}

void InsertBatteryListController::ClosePopup()
{
    // Closes the object this component sits on, so it works even when popupInsertBattery was not
    // set.
    CloseLabPopup(GetEngine(), GetGameObject(), true);
}

} // namespace crypta

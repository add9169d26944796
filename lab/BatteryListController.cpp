/*
 * Rebuilds the lab's battery rows from the stock whenever the list is enabled or the stock reports
 * a change. A draw first completes the due upgrades, then destroys the old rows and fills a new
 * one per listed level. The drawing flag ties these together, as completing upgrades can call back
 * into the draw.
 */
#include "lab/BatteryListController.h"

#include "batteries/BatteryStock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lab/BatteryController.h"

#include <string>

namespace crypta {

void BatteryListController::OnEnable()
{
    Handle<BatteryListController> self(this);
    stockListener = BatteryStock::onBatteryListChanged().AddListener([self] {
        if(BatteryListController* list = self.Get())
            list->DrawBatteryList();
    });
    DrawBatteryList();
}

void BatteryListController::OnDisable()
{
    // Ends the redraws while the list is disabled; OnEnable draws it afresh and so catches up.
    stockListener.Reset();
}

void BatteryListController::DrawBatteryList()
{
    if(drawing)
        return;
    drawing = true;
    Engine& engine = GetEngine();
    if(GameObject* notice = noBatteriesToUpgrade.Get())
        notice->SetActive(false);
    // Must come before the levels are read, so that the new rows count the upgrades finished here.
    BatteryStock::CheckUpgradeList();
    GameObject* wrap = GetGameObject()->FindChild("Mask/BatteryListWrap");
    if(!wrap || !engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("BatteryListController: no \"Mask/BatteryListWrap\" or no row template \"" +
                   std::string(rowTemplate) + "\"; the list stays as it is");
        // Cleared on this exit too; left set, it would make each later draw return at once.
        drawing = false;
        return;
    }
    for(GameObject* row : wrap->GetChildren())
        engine.Destroy(row);
    bool any = false;
    for(int level : BatteryStock::GetListedLevels())
    {
        GameObject* row = engine.Instantiate(rowTemplate, wrap);
        if(!row)
            break;
        // A name of its own, so scripts reach the row of a level by its path.
        row->SetName("BatteryRow" + std::to_string(level));
        if(auto* controller = row->GetComponent<BatteryController>())
        {
            // Set before UpdateRow, which reads the level to choose the picture, count and upgrade
            // part.
            controller->batteryLevel = level;
            controller->popupLessThenTen = popupLessThenTen;
            controller->batteryListController = this;
            // Filled now, so the first frame drawn already shows the row as it is.
            controller->UpdateRow();
        }
        any = true;
    }
    if(GameObject* notice = noBatteriesToUpgrade.Get())
        notice->SetActive(!any);
    drawing = false;
}

} // namespace crypta

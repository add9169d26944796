/*
 * Rebuilds the rows of the battery sets from the catalogue on each draw. Every new row gets its
 * set, price and popups from the list and is then filled at once.
 */
#include "lab/BatterySetListController.h"

#include "batteries/BatterySets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lab/BatterySetController.h"

#include <string>

namespace crypta {

void BatterySetListController::OnEnable()
{
    DrawBatterySetList();
}

void BatterySetListController::DrawBatterySetList()
{
    Engine& engine = GetEngine();
    GameObject* wrap = GetGameObject()->FindChild("Mask/BatterySetListWrap");
    // Checked before the old rows are destroyed, so a failure here keeps them instead of leaving
    // an empty list.
    if(!wrap || !engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("BatterySetListController: no \"Mask/BatterySetListWrap\" or no row template \"" +
                   std::string(rowTemplate) + "\"; the list stays as it is");
        return;
    }
    for(GameObject* row : wrap->GetChildren())
        engine.Destroy(row);
    for(const BatterySet& set : BatterySets::GetSets())
    {
        GameObject* row = engine.Instantiate(rowTemplate, wrap);
        if(!row)
            return;
        row->SetName("BatterySet" + std::to_string(set.setId));
        if(auto* controller = row->GetComponent<BatterySetController>())
        {
            controller->setId = set.setId;
            controller->setPrice = set.price;
            controller->popupNotEnoughCrystals = popupNotEnoughCrystals;
            controller->popupSetBuyResult = popupSetBuyResult;
            // Comes last because it reads the id and price set above; it also marks the row as
            // drawn, so its Start skips the drawing.
            controller->UpdateBatterySetData();
        }
    }
}

} // namespace crypta

/*
 * Redraws the lab's cooler list: the old cards are destroyed, then one card per entry of the
 * cooler catalogue is made from the template, given its index and told to draw itself. OnEnable
 * goes through the same DrawCoolers that other code can call, and both the parent object and the
 * template are checked before anything is removed.
 */
#include "lab/CoolerListController.h"

#include "catalogues/CoolerData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lab/CoolerController.h"

#include <string>

namespace crypta {

void CoolerListController::OnEnable()
{
    DrawCoolers();
}

void CoolerListController::DrawCoolers()
{
    Engine& engine = GetEngine();
    GameObject* wrap = GetGameObject()->FindChild("Mask/CoolerListWrap");
    if(!wrap || !engine.GetResources().FindTemplate(cardTemplate))
    {
        Log::Error("CoolerListController: no \"Mask/CoolerListWrap\" or no card template \"" +
                   std::string(cardTemplate) + "\"; the list stays as it is");
        return;
    }
    for(GameObject* card : wrap->GetChildren())
        engine.Destroy(card);
    for(const auto& [index, cooler] : CoolerData::GetCoolerList())
    {
        GameObject* card = engine.Instantiate(cardTemplate, wrap);
        if(!card)
            return;
        card->SetName("Cooler" + std::to_string(index));
        if(auto* controller = card->GetComponent<CoolerController>())
        {
            // The index goes in before the update, so that the card already knows its cooler.
            controller->coolerId = index;
            controller->UpdateCoolerData();
        }
    }
}

} // namespace crypta

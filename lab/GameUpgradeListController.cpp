/*
 * Builds the rows of the game upgrade shop and shows the popups those rows ask for. Each redraw
 * replaces all rows, and each new row gets its key and a handle back to this list, through which
 * its buttons trigger the next redraw or a popup.
 */
#include "lab/GameUpgradeListController.h"

#include "catalogues/GameUpgradeData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lab/GameUpgradeControllerNew.h"
#include "lab/LabPopups.h"

#include <string>

namespace crypta {

void GameUpgradeListController::OnEnable()
{
    DrawGameUpgrades();
}

void GameUpgradeListController::DrawGameUpgrades()
{
    Engine& engine = GetEngine();
    GameObject* wrap = GetGameObject()->FindChild("Mask/GameUpgradeList");
    // Checked before the old rows go, so a missing part leaves the previous list standing instead
    // of an empty one.
    if(!wrap || !engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("GameUpgradeListController: no \"Mask/GameUpgradeList\" or no row template \"" +
                   std::string(rowTemplate) + "\"; the list stays as it is");
        return;
    }
    for(GameObject* row : wrap->GetChildren())
        engine.Destroy(row);
    for(const auto& [key, upgrade] : GameUpgradeData::GetDefaultGameUpgradeList())
    {
        GameObject* row = engine.Instantiate(rowTemplate, wrap);
        if(!row)
            return;
        row->SetName("GameUpgrade" + std::to_string(key));
        if(auto* controller = row->GetComponent<GameUpgradeControllerNew>())
        {
            // Both fields are set before UpdateRow, which looks up the upgrade by this key; the
            // row reads level and price itself.
            controller->upgradeId = key;
            controller->gameUpgradeListController = this;
            controller->UpdateRow();
        }
    }
}

void GameUpgradeListController::ShowPopupNotEnoughCrystals()
{
    ShowLabPopup(GetEngine(), popupNotEnoughCrystals.Get(), true);
}

void GameUpgradeListController::ShowPopupMaxUpgradeReached()
{
    ShowLabPopup(GetEngine(), popupMaxUpgradeReached.Get(), true);
}

} // namespace crypta

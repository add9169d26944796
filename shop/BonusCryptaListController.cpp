/*
 * Rebuilds the rows of the bonus mining list from the listed coins. The old row objects are
 * destroyed, and each new one receives its coin, the step and a handle back to this list before it
 * draws itself, so a change of step means a full redraw.
 */
#include "shop/BonusCryptaListController.h"

#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "shop/BonusCryptaControllerNew.h"
#include "upgrades/BonusMiningUpgrade.h"

#include <string>

namespace crypta {

void BonusCryptaListController::OnEnable()
{
    DrawList(1);
}

void BonusCryptaListController::DrawList(int newStep)
{
    step = newStep;
    Engine& engine = GetEngine();
    // Checked before the old rows are destroyed, so a missing template leaves the rows on screen
    // as they were.
    if(!engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("BonusCryptaListController: no row template \"" + std::string(rowTemplate) + "\"");
        return;
    }
    for(GameObject* row : GetGameObject()->GetChildren())
        engine.Destroy(row);
    rows.clear();
    for(int coin : BonusMiningUpgrade::GetListedCoins())
    {
        Crypta* crypta = CryptaData::FindCoinData(coin);
        // A listed number without coin data gets no row, and the remaining coins are still drawn.
        if(!crypta)
            continue;
        GameObject* object = engine.Instantiate(rowTemplate, GetGameObject());
        auto* row = object ? object->GetComponent<BonusCryptaControllerNew>() : nullptr;
        if(!row)
            return;
        object->SetName("BonusCrypta_" + crypta->GetCode());
        row->crypta = crypta;
        row->step = step;
        row->list = Handle<BonusCryptaListController>(this);
        row->UpdateBonusCryptaData();
        rows.emplace_back(row);
    }
}

} // namespace crypta

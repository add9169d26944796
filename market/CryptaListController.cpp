/*
 * Builds the rows from the mining coin list and keeps their amounts current without rebuilding
 * them. Start draws first and subscribes second, so an amount event finds rows to update; the
 * event carries a crypta index, which UpdateCryptaRow matches against the record held by each row.
 * OnDestroy drops the subscription.
 */
#include "market/CryptaListController.h"

#include "economy/Crypta.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "market/CryptaController.h"

namespace crypta {

void CryptaListController::Start()
{
    DrawCryptaList();
    // The callback captures a handle instead of the raw pointer, so a call made after the list is
    // gone finds nothing and returns.
    Handle<CryptaListController> self(this);
    amountListener = MiningEngineController::onCryptaAmountChanged.AddListener([self](int cryptaId) {
        if(CryptaListController* list = self.Get())
            list->UpdateCryptaRow(cryptaId);
    });
}

void CryptaListController::OnDestroy()
{
    amountListener.Reset();
}

void CryptaListController::DrawCryptaList()
{
    Engine& engine = GetEngine();
    GameObject* list = GetGameObject();
    // Checked before the old rows are destroyed, so a missing template does not empty a list
    // already on screen.
    if(!engine.GetResources().FindTemplate(cryptaPrefab))
    {
        Log::Error("CryptaListController: no row template \"" + cryptaPrefab + "\"; the list stays as it is");
        return;
    }
    for(GameObject* row : list->GetChildren())
        engine.Destroy(row);
    for(const auto& [index, inPlay] : MiningData::GetMiningCoinsList())
    {
        // An index without a catalogue record gets no row, so the controllers filled below have a
        // crypta to show.
        Crypta* crypta = CryptaData::FindCoinData(index);
        if(!crypta)
            continue;
        GameObject* row = engine.Instantiate(cryptaPrefab, list);
        if(!row)
            return;
        if(auto* controller = row->GetComponent<CryptaController>())
        {
            controller->crypta = crypta;
            // Filled now as well as when the row starts, so the first frame drawn already shows the amounts.
            controller->UpdateCryptaData();
        }
    }
}

void CryptaListController::UpdateCryptaRow(int cryptaId)
{
    for(GameObject* row : GetGameObject()->GetChildren())
        if(auto* controller = row->GetComponent<CryptaController>();
           controller && controller->crypta && controller->crypta->GetIndex() == cryptaId)
        {
            controller->UpdateMiningAmount();
            return;
        }
}

} // namespace crypta

/*
 * Makes the bank's rows from the coins in play and runs the sell-all button. Enabling builds the
 * rows; later frames touch only the button and its label, while each row refreshes its own
 * numbers. A row is given a pointer to the catalogue record found by the coin's index. Bitcoin is
 * left out both of the rows and of the test for something to sell.
 */
#include "market/BankCryptaListController.h"

#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "market/BankCryptaController.h"
#include "ui/GameSoundsController.h"

#include <string>

namespace crypta {

void BankCryptaListController::OnEnable()
{
    DrawBankCryptaList();
    // Called directly so that the button has the right state as soon as the list is active,
    // without waiting for a frame.
    Update();
}

void BankCryptaListController::Update()
{
    Selectable* button = sellAllButton.Get();
    if(!button)
        return;
    button->interactable = AnythingToSell();
    if(Text* label = sellAllLabel.Get())
    {
        // The label's own opacity is read once, before the first fade. Read every frame, it would
        // fade further each time: with 0.8 and a disabled alpha of 0.5, the label should stay at
        // 0.4 and not go on to 0.2 and 0.1.
        if(labelAlpha < 0.f)
            labelAlpha = label->color.a;
        label->color.a = button->interactable ? labelAlpha : labelAlpha * button->disabledColor.a;
    }
}

// Walks the whole catalogue and not the rows, so a held coin that has no row yet still enables the
// button.
bool BankCryptaListController::AnythingToSell()
{
    // The same cryptas as the engine's sale of everything.
    for(const auto& [index, crypta] : CryptaData::GetCryptaList())
        if(index != CryptaData::bitcoinIndex && crypta.GetAmount() > 0.)
            return true;
    return false;
}

void BankCryptaListController::DrawBankCryptaList()
{
    Engine& engine = GetEngine();
    GameObject* list = GetGameObject();
    // Checked before the old rows are destroyed, so a missing template leaves the previous list
    // standing instead of an empty one.
    if(!engine.GetResources().FindTemplate(rowTemplate))
    {
        Log::Error("BankCryptaListController: no row template \"" + std::string(rowTemplate) +
                   "\"; the list stays as it is");
        return;
    }
    for(GameObject* row : list->GetChildren())
        engine.Destroy(row);
    // Advances only when a row is made. If the second of three coins is Bitcoin, the other two are
    // numbered 1 and 2, without a gap.
    int counter = 1;
    for(const auto& [index, inPlay] : MiningData::GetMiningCoinsList())
    {
        if(index == CryptaData::bitcoinIndex)
            continue;
        Crypta* crypta = CryptaData::FindCoinData(index);
        if(!crypta)
            continue;
        GameObject* row = engine.Instantiate(rowTemplate, list);
        if(!row)
            return;
        if(auto* controller = row->GetComponent<BankCryptaController>())
        {
            controller->crypta = crypta;
            controller->counter = counter;
            // Filled now as well as when the row starts, so the first frame drawn already shows the numbers.
            controller->UpdateCryptaData();
        }
        ++counter;
    }
}

void BankCryptaListController::SellAllCrypta()
{
    GameSoundsController::PlayClick();
    if(MiningEngineController* miner = MiningEngineController::miner)
        miner->SellAllCrypta();
    else
        Log::Error("BankCryptaListController: no mining engine to sell with");
}

} // namespace crypta

/*
 * Keeps three things in step for the auto-sale choice: the visible tick, the saved AutoSale and
 * the mining engine's timer. Start only restores the tick from the saved state, while a press goes
 * through CheckboxSelected, which changes all three.
 */
#include "market/SellCryptaCheckboxController.h"

#include "economy/MiningEngineController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "state/AutoSale.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"

namespace crypta {

void SellCryptaCheckboxController::Start()
{
    UpdateCheckboxes();
}

// Compares each mark with the chosen one, so the same pass shows one and hides the others. Unset
// marks are skipped, and a null tick hides every mark that is set.
void SellCryptaCheckboxController::ShowOnly(GameObject* tick)
{
    for(GameObject* mark : {sellGoodPrice.Get(), sellAnyPrice.Get(), dontSellAtAll.Get()})
        if(mark)
            mark->SetActive(mark == tick);
}

void SellCryptaCheckboxController::UpdateCheckboxes()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
    {
        Log::Warning("SellCryptaCheckboxController: no game state keeper; the auto-sale choice shows nothing");
        return;
    }
    AutoSale saved = keeper->GetAutoSale();
    if(saved.isSellByGoodPrice)
        ShowOnly(sellGoodPrice.Get());
    else if(saved.isSellByAnyPrice)
        ShowOnly(sellAnyPrice.Get());
    else
        ShowOnly(dontSellAtAll.Get());
}

void SellCryptaCheckboxController::CheckboxSelected(std::string_view checkboxName)
{
    GameSoundsController::PlayClick();
    GameDataController* keeper = GameDataController::engine;
    MiningEngineController* miner = MiningEngineController::miner;
    // Both are required before anything changes; otherwise a tick could show a choice that was not
    // saved or has no timer behind it.
    if(!keeper || !miner)
    {
        Log::Error("SellCryptaCheckboxController: the auto-sale choice needs the game state keeper and the mining "
                   "engine; nothing changed");
        return;
    }
    // A local copy: the calls below edit it, and the change reaches the keeper only through
    // SetAutoSale.
    AutoSale choice = keeper->GetAutoSale();
    if(checkboxName == goodPrice)
    {
        ShowOnly(sellGoodPrice.Get());
        choice.EnableByGoodPrice();
        keeper->SetAutoSale(choice);
        miner->DisableInvokeAutoSale();
        miner->InvokeAutoSaleGoodPrice();
    }
    else if(checkboxName == anyPrice)
    {
        ShowOnly(sellAnyPrice.Get());
        choice.EnableByAnyPrice();
        keeper->SetAutoSale(choice);
        miner->DisableInvokeAutoSale();
        miner->InvokeAutoSaleAnyPrice();
    }
    else
    {
        ShowOnly(dontSellAtAll.Get());
        choice.DisableAutoSale();
        keeper->SetAutoSale(choice);
        miner->DisableInvokeAutoSale();
    }
}

} // namespace crypta

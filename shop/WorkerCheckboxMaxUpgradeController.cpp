/*
 * Mirrors a saved option in a tick: the game state keeper holds the value, and the tick is redrawn
 * from it at start and after each flip.
 */
#include "shop/WorkerCheckboxMaxUpgradeController.h"

#include "engine/GameObject.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"

namespace crypta {

void WorkerCheckboxMaxUpgradeController::SetTickle()
{
    GameDataController* keeper = GameDataController::engine;
    if(GameObject* tick = tickle.Get(); tick && keeper)
        tick->SetActive(keeper->GetIsWorkerMaxUpgradeEnabled() == 1);
}

void WorkerCheckboxMaxUpgradeController::SwitchTickle()
{
    GameSoundsController::PlayClick();
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    // Any stored value but 1 counts as off, so a click on it stores 1.
    keeper->SetIsWorkerMaxUpgradeEnabled(keeper->GetIsWorkerMaxUpgradeEnabled() == 1 ? 0 : 1);
    SetTickle();
}

} // namespace crypta

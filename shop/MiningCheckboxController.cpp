/*
 * Turns the choice between one and ten levels into two exclusive ticks and a redraw of the list.
 */
#include "shop/MiningCheckboxController.h"

#include "engine/GameObject.h"
#include "shop/BonusCryptaListController.h"
#include "ui/GameSoundsController.h"

namespace crypta {

void MiningCheckboxController::OnEnable()
{
    // Only the ticks are set here; the list draws itself with step 1 when it is enabled.
    ShowTicks(1);
}

void MiningCheckboxController::ShowTicks(int step)
{
    if(GameObject* ten = tickleStep10.Get())
        ten->SetActive(step == 10);
    if(GameObject* one = tickleStep1.Get())
        one->SetActive(step != 10);
}

void MiningCheckboxController::CheckboxSelected(int step)
{
    GameSoundsController::PlayClick();
    ShowTicks(step);
    // Any value but 10 becomes 1, which matches the tick ShowTicks has just set.
    if(BonusCryptaListController* shown = list.Get())
        shown->DrawList(step == 10 ? 10 : 1);
}

} // namespace crypta

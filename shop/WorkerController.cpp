/*
 * Draws one worker's card and moves its pulsing bar. UpdateWorkerData is the full redraw: it reads
 * the level from the game state keeper into workerLevel, and the upgrade button is then drawn from
 * that cached number. The narrower updates can run alone, so between full redraws the button
 * follows the player's money but not a changed level. A press on the button reads the level anew
 * and opens the item popup; it charges nothing itself.
 */
#include "shop/WorkerController.h"

#include "catalogues/ItemData.h"
#include "catalogues/Worker.h"
#include "catalogues/WorkerData.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "i18n/Localize.h"
#include "i18n/LocalizationManager.h"
#include "shop/PopupSelectUpgradeItemController.h"
#include "shop/ShopText.h"
#include "shop/WorkerListController.h"
#include "state/GameDataController.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

#include <algorithm>
#include <string>

namespace crypta {

void WorkerController::Start()
{
    // Every card pulses at its own phase.
    if(Image* bar = progress.Get() ? progress.Get()->GetComponent<Image>() : nullptr)
        bar->SetFillAmount(GetEngine().GetRandom().Range(0.f, 0.99f));
    const float miningTime = MiningData::GetWorkerMiningTime();
    // One step lasts a hundredth of the mining time, so a full sweep takes about that time: 20
    // gives a step every 0.2 s. A time of zero or less would step on every frame, hence the fixed
    // 0.1.
    progressRate = miningTime > 0.f ? miningTime / 100.f : 0.1f;
    nextStep = GetEngine().GetClock().Time() + progressRate;
    UpdateWorkerData();
}

void WorkerController::Update()
{
    ProgressBar();
}

int WorkerController::GetLevel() const
{
    GameDataController* keeper = GameDataController::engine;
    return keeper && worker ? keeper->GetWorkerLevel(worker->GetId()) : 1;
}

void WorkerController::UpdateWorkerData()
{
    if(!worker)
        return;
    // Must come before UpdateUpgradeBtn, which draws from this cached level.
    workerLevel = GetLevel();
    ShopText::SetText(idNameText.Get(), std::to_string(worker->GetId()) + ". " + worker->GetName());
    UpdateMinedData();
    ShopText::SetPicture(workerAvatar.Get(), "Images/Workers/worker" + std::to_string(worker->GetPicId()));
    UpdateUpgradeBtn();
}

void WorkerController::UpdateMinedData()
{
    if(worker)
        ShopText::SetParameter(totalMined.Get(), "workertotalmined",
                               Util::FormatNumber(WorkerData::GetMinedAmount(worker->GetId())) + "$");
}

void WorkerController::UpdateUpgradeBtn()
{
    GameObject* button = upgradeBtn.Get();
    const int current = workerLevel;
    GameObject* label = levelText.Get();
    Localize* levelLine = label ? label->GetComponent<Localize>() : nullptr;
    if(current >= maxLevel)
    {
        ShopText::SetPicture(button, "Images/home_upgrade_player_inactive");
        // "MAX" replaces the level line; its binding rests, so a language switch does not write a level over it.
        if(levelLine)
            levelLine->SetEnabled(false);
        ShopText::SetText(label, LocalizationManager::GetTranslationText("MAX"));
        return;
    }
    if(levelLine && !levelLine->IsEnabled())
        levelLine->SetEnabled(true);
    ShopText::SetParameter(label, "workerlevel", std::to_string(current + 1));
    GameDataController* keeper = GameDataController::engine;
    // The item that brings the next level has that level's number: a worker at level 4 is offered
    // item 5. Without such an item or without a keeper the button stays dim.
    const Item* next = ItemData::GetItem(current + 1);
    const bool affordable = keeper && next && next->GetPrice() <= keeper->GetPlayerMoney();
    ShopText::SetPicture(button, affordable ? "Images/home_upgrade_player" : "Images/home_upgrade_player_inactive");
}

void WorkerController::UpgradeWorker()
{
    if(!worker || GetLevel() >= maxLevel)
    {
        // A worker at the top level has nothing more to buy.
        if(GameSoundsController* sounds = GameSoundsController::sounds)
            sounds->PlayBtnClickFailure();
        return;
    }
    GameSoundsController::PlayClick();
    WorkerListController* owner = list.Get();
    GameObject* popupObject = owner ? owner->popupSelectUpgradeItem.Get() : nullptr;
    if(auto* popup = popupObject ? popupObject->GetComponent<PopupSelectUpgradeItemController>() : nullptr)
        popup->Open(worker->GetId());
}

void WorkerController::ProgressBar()
{
    const double now = GetEngine().GetClock().Time();
    if(now < nextStep)
        return;
    // Counted from now, not from the missed moment, so a long frame costs the bar one step instead
    // of a burst of them.
    nextStep = now + progressRate;
    Image* bar = progress.Get() ? progress.Get()->GetComponent<Image>() : nullptr;
    if(!bar)
        return;
    float fill = bar->GetFillAmount() + 0.01f;
    // A bar at 0.99 would reach 1.00 here and starts again from empty.
    if(fill > 0.99f)
        fill = 0.f;
    bar->SetFillAmount(fill);
}

} // namespace crypta

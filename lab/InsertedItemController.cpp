/*
 * Draws one item of the home with its mined coins and battery slot, and runs the slot's actions.
 * UpdateRow shows one of three states: an empty slot, a battery at rest or a battery being
 * removed, the last with a countdown that calls back into this row. The press methods hand the
 * work to the battery stock, the reward service or a popup and don't redraw the row themselves.
 * The row works from its own copy of insertedBatteryLevel, which has to be set before it is drawn.
 */
#include "lab/InsertedItemController.h"

#include "batteries/BatteryStock.h"
#include "catalogues/InsertBonusData.h"
#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "lab/CountdownController.h"
#include "lab/InsertBatteryListController.h"
#include "lab/LabPopups.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"

#include <string>

namespace crypta {

namespace {
void Show(GameObject* row, std::string_view path, bool shown)
{
    if(GameObject* object = row->FindChild(path))
        object->SetActive(shown);
}

void SetText(GameObject* parent, std::string_view path, std::string text)
{
    if(GameObject* object = parent->FindChild(path))
        if(Text* label = object->GetComponent<Text>())
            label->text = std::move(text);
}

void SetPicture(GameObject* parent, std::string_view path, std::string picture)
{
    if(GameObject* object = parent->FindChild(path))
        if(Image* image = object->GetComponent<Image>())
            image->SetPicture(std::move(picture));
}
}

void InsertedItemController::Start()
{
    // Draws without asking whether the row was drawn before; itemLevel and insertedBatteryLevel
    // must be set by now.
    UpdateRow();
}

void InsertedItemController::UpdateRow()
{
    GameObject* row = GetGameObject();
    GameObject* bg = row->FindChild("Bg");
    GameDataController* keeper = GameDataController::engine;
    if(!bg || !keeper)
        return;
    if(GameObject* level = bg->FindChild("Level"))
        if(Localize* localize = level->GetComponent<Localize>())
            localize->SetStringParameter("itemlevel", std::to_string(itemLevel));
    const Item* item = ItemData::GetItem(itemLevel);
    SetText(bg, "Title", item ? item->GetTitle() : std::string());
    SetPicture(bg, "Icon", "Images/Room/item_" + std::to_string(itemLevel));
    // Level 3 gives "Images/batteries_3"; level 0 is the empty slot.
    SetPicture(bg, "Slot", insertedBatteryLevel > 0 ? "Images/batteries_" + std::to_string(insertedBatteryLevel)
                                                    : std::string("Images/battery_slot"));

    // The multipliers work only while this item is the home's highest.
    const bool working = insertedBatteryLevel > 0 && keeper->GetWorkerLevel(0) == itemLevel;
    Engine& engine = GetEngine();
    if(GameObject* list = bg->FindChild("MiningList"))
    {
        for(GameObject* line : list->GetChildren())
            engine.Destroy(line);
        if(item)
        {
            int position = 0;
            for(const auto& [coin, weight] : item->GetMiningCoins())
            {
                // Counted before Bitcoin is skipped, because the multipliers go by the coin's
                // place in the full list. With Bitcoin second, the coin after it still looks up
                // position 3; counting later would give it the multiplier of position 2.
                ++position;
                if(coin == CryptaData::bitcoinIndex)
                    continue;
                GameObject* line = engine.Instantiate(coinLineTemplate, list);
                if(!line)
                    break;
                const Crypta* crypta = CryptaData::FindCoinData(coin);
                SetText(line, "Name", crypta ? crypta->GetName() : std::string());
                SetPicture(line, "Icon", crypta ? crypta->GetPicturePath() : std::string());
                SetText(line, "Amount", ItemData::FormatWeight(weight) + "%");
                std::string bonus;
                if(working)
                {
                    const auto& multipliers = InsertBonusData::GetInsertBonusAmount(insertedBatteryLevel);
                    if(auto found = multipliers.find(position); found != multipliers.end())
                        bonus = "x" + std::to_string(found->second);
                }
                // Written even when empty, so that a line without a multiplier doesn't keep a text
                // from the template.
                SetText(line, "Bonus", bonus);
            }
        }
    }

    // Everything is hidden first, so each branch below only has to show its own parts.
    Show(bg, "AddBatteryBtn", false);
    Show(bg, "NoBatteryAvailBtn", false);
    Show(bg, "RemoveBatteryBtn", false);
    Show(bg, "RemoveProcess", false);
    Show(bg, "RemoveProcess/InstantBtn", false);
    if(insertedBatteryLevel > 0)
    {
        // The battery stays in its slot while the removal runs; the stored end time is what tells
        // the two states apart. No end time means it can still be removed.
        std::optional<DateTime> end = BatteryStock::GetRemoveEndTime(itemLevel);
        if(!end)
        {
            Show(bg, "RemoveBatteryBtn", true);
            return;
        }
        Show(bg, "RemoveProcess", true);
        Show(bg, "RemoveProcess/InstantBtn", true);
        // The click holds a handle and not the bare pointer, since the row may be gone by the time
        // it runs; the handle is then empty and the press does nothing.
        SetRowClick(bg, "RemoveProcess/InstantBtn", [self = Handle<InsertedItemController>(this)] {
            if(InsertedItemController* controller = self.Get())
                controller->InstantRemove();
        });
        if(GameObject* clock = bg->FindChild("RemoveProcess/Clock/CountdownRemoveBattery"))
            if(auto* countdown = clock->GetComponent<CountdownController>())
            {
                Handle<InsertedItemController> self(this);
                // Must be set before SetEndTime, which ticks at once: if the end has already
                // passed, for instance while the lab was closed, the handler runs inside that
                // call.
                countdown->onTimeUp = [self] {
                    if(InsertedItemController* controller = self.Get())
                        controller->RemoveProcessIsOver();
                };
                // Keep this the last step. The handler it may run ends the removal, which can lead
                // to a redraw that destroys this row.
                countdown->SetEndTime(*end);
            }
        return;
    }
    bool any = BatteryStock::HasAnyBattery();
    Show(bg, "AddBatteryBtn", any);
    Show(bg, "NoBatteryAvailBtn", !any);
}

void InsertedItemController::InstantRemove()
{
    GameSoundsController::PlayClick();
    // Only the ad is started here; the removal keeps running and the countdown goes on.
    GameServices::Rewards().PlayInstantRemoveAdv(itemLevel);
}

void InsertedItemController::ShowInsertPopup()
{
    GameObject* popup = popupInsertBattery.Get();
    if(!popup)
        return;
    if(auto* list = popup->GetComponent<InsertBatteryListController>())
    {
        // The popup's list keeps the item it was last opened for, so the level is set at each
        // opening and before the rows are drawn from it.
        list->itemLevel = itemLevel;
        list->popupInsertBattery = popup;
    }
    ShowLabPopup(GetEngine(), popup, false);
    if(auto* list = popup->GetComponent<InsertBatteryListController>())
        list->DrawInsertBatteryList();
}

void InsertedItemController::NoBatteryAvailable()
{
    ShowLabPopup(GetEngine(), popupNoBatteryAvail.Get(), true);
}

void InsertedItemController::StartBatteryRemoval()
{
    // A second press finds the removal running and changes nothing.
    if(insertedBatteryLevel <= 0 || BatteryStock::IsRemoveRunning(itemLevel))
        return;
    // The stock is given the item's level, not the battery's, and the click sounds only if it
    // reports a start.
    if(BatteryStock::StartBatteryUpgradeProcess(itemLevel))
        GameSoundsController::PlayClick();
}

void InsertedItemController::RemoveProcessIsOver()
{
    // The removal may have ended by another way before the countdown calls; then there is nothing
    // left to finish.
    if(BatteryStock::IsRemoveRunning(itemLevel))
        BatteryStock::RemoveProcessIsOver(itemLevel);
}

} // namespace crypta

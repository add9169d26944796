/*
 * Draws one battery row from the stock and passes its presses on to the stock, the ad service and
 * the popups. UpdateRow hides the upgrade parts, then shows the running upgrade, the offer or the
 * refusal; above the highest upgradable level it shows none of them. A finished countdown goes to
 * the list instead of the row, because the list's redraw completes the upgrade and builds new
 * rows.
 */
#include "lab/BatteryController.h"

#include "batteries/BatteryStock.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "i18n/Localize.h"
#include "lab/BatteryListController.h"
#include "lab/CountdownController.h"
#include "lab/LabPopups.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

#include <string>

namespace crypta {

namespace {
// A row without this child, or a child without Localize, is left as it is.
void SetParameter(GameObject* row, std::string_view path, std::string_view name, std::string_view value)
{
    if(GameObject* object = row->FindChild(path))
        if(Localize* localize = object->GetComponent<Localize>())
            localize->SetStringParameter(name, value);
}

void Show(GameObject* row, std::string_view path, bool shown)
{
    if(GameObject* object = row->FindChild(path))
        object->SetActive(shown);
}
}

void BatteryController::Start()
{
    UpdateRow();
}

void BatteryController::UpdateRow()
{
    GameObject* row = GetGameObject();
    GameDataController* keeper = GameDataController::engine;
    // Without game data the count is 0, so the row still draws.
    const int count = keeper ? keeper->GetBatteryAmount(batteryLevel) : 0;
    const std::string level = std::to_string(batteryLevel);
    if(GameObject* icon = row->FindChild("Icon"))
        if(Image* image = icon->GetComponent<Image>())
            image->SetPicture("Images/batteries_" + level);
    SetParameter(row, "Paragraph/Level", "upgradelevel", level);
    SetParameter(row, "AmountBg/Amount", "crystalupgradeamont", Util::FormatNumber(count));

    // Hidden first because a row can be drawn again: the returns below would otherwise leave a
    // part of its previous state showing.
    Show(row, "UpgradeAvailBtn", false);
    Show(row, "UpgradeNotAvailBtn", false);
    Show(row, "UpgradeProcess", false);
    Show(row, "UpgradeProcess/InstantBtn", false);
    if(batteryLevel > BatteryStock::kHighestUpgradableLevel)
        return;
    if(std::optional<DateTime> end = BatteryStock::GetUpgradeEndTime(batteryLevel))
    {
        Show(row, "UpgradeProcess", true);
        Show(row, "UpgradeProcess/InstantBtn", true);
        // The click holds a handle, not a bare pointer, since a list redraw destroys its rows; a
        // call that comes after that does nothing.
        SetRowClick(row, "UpgradeProcess/InstantBtn", [self = Handle<BatteryController>(this)] {
            if(BatteryController* controller = self.Get())
                controller->InstantUpgrade();
        });
        if(GameObject* clock = row->FindChild("UpgradeProcess/Clock/Countdown"))
            if(auto* countdown = clock->GetComponent<CountdownController>())
            {
                Handle<BatteryController> self(this);
                countdown->onTimeUp = [self] {
                    if(BatteryController* controller = self.Get())
                        controller->UpgradeTimeIsUp();
                };
                // Given last, so the countdown has its handler from the moment it has an end.
                countdown->SetEndTime(*end);
            }
        return;
    }
    // One of the two buttons shows: with 10 batteries the offer, with 9 the refusal.
    bool enough = count >= BatteryStock::kBatteriesPerUpgrade;
    Show(row, "UpgradeAvailBtn", enough);
    Show(row, "UpgradeNotAvailBtn", !enough);
}

void BatteryController::UpgradeBattery()
{
    // A second press in the same frame finds the upgrade running and changes nothing.
    if(!BatteryStock::CanUpgrade(batteryLevel))
    {
        // The row may still show an outdated offer, so it is redrawn, without a click sound.
        UpdateRow();
        return;
    }
    BatteryStock::UpgradeBattery(batteryLevel);
    GameSoundsController::PlayClick();
    UpdateRow();
}

void BatteryController::InstantUpgrade()
{
    GameSoundsController::PlayClick();
    GameServices::Rewards().PlayInstantUpgradeAdv(batteryLevel);
}

void BatteryController::UpgradeNotAvailable()
{
    ShowLabPopup(GetEngine(), popupLessThenTen.Get(), true);
}

void BatteryController::UpgradeTimeIsUp()
{
    // The redraw replaces all rows, this one included.
    if(BatteryListController* list = batteryListController.Get())
        list->DrawBatteryList();
}

} // namespace crypta

/*
 * Draws one battery set row and starts its purchase. UpdateBatterySetData fills the texts, places
 * the price and shows the buy button that fits what the player can afford. BuySet checks that
 * again at the press, then hands the set and its price to the result popup; the row itself takes
 * no payment.
 */
#include "lab/BatterySetController.h"

#include "batteries/BatterySets.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "lab/LabPopups.h"
#include "lab/PopupSetBuyResultController.h"
#include "state/GameDataController.h"
#include "state/Util.h"

#include <string>

namespace crypta {

namespace {
void SetParameter(GameObject* row, std::string_view path, std::string_view name, std::string_view value)
{
    if(GameObject* object = row->FindChild(path))
        if(Localize* localize = object->GetComponent<Localize>())
            localize->SetStringParameter(name, value);
}
}

void BatterySetController::Start()
{
    // A row already filled by the list before Start is not drawn a second time.
    if(!drawn)
        UpdateBatterySetData();
}

void BatterySetController::UpdateBatterySetData()
{
    GameObject* row = GetGameObject();
    const BatterySet& set = BatterySets::GetSet(setId);
    for(const char* button : {"BuyAvailBtn", "BuyNotAvailBtn"})
        if(GameObject* object = row->FindChild(button))
            object->SetActive(false);
    SetParameter(row, "Id", "setid", std::to_string(setId));
    if(GameObject* price = row->FindChild("Price"))
    {
        // Taken at the first draw only, before any shift. With the home at x 100 and a shift of
        // 12, each draw gives 88; taken again, the second would give 76.
        if(!drawn)
            priceHome = price->rect.localPosition;
        price->rect.localPosition = priceHome - Vector3{set.priceShift, 0.f, 0.f};
        if(GameObject* amount = price->FindChild("Amount"))
            if(Text* text = amount->GetComponent<Text>())
                text->text = Util::FormatNumber(setPrice);
    }
    // Set after the price block, which needs the old value to know that this is the first draw.
    drawn = true;
    const bool affordable = BatterySets::CanBuy(setId);
    if(GameObject* button = row->FindChild(affordable ? "BuyAvailBtn" : "BuyNotAvailBtn"))
        button->SetActive(true);
    if(GameObject* description = row->FindChild("RandomDesc"))
        if(Localize* localize = description->GetComponent<Localize>())
        {
            localize->SetStringParameter("totalrandomcrystals", set.totalText);
            localize->SetStringParameter("randomcrystallevel", set.levelText);
        }
}

void BatterySetController::BuySet()
{
    GameObject* popup = popupSetBuyResult.Get();
    auto* result = popup ? popup->GetComponent<PopupSetBuyResultController>() : nullptr;
    // Without a result popup nothing is bought, and bought stays false.
    if(bought || !result)
        return;
    if(!BatterySets::CanBuy(setId))
    {
        BuyNotAvailable();
        return;
    }
    // Set before the popup opens, so a second press stops above. It is not reset here: the next
    // list draw makes new rows, which start with false.
    bought = true;
    result->setId = setId;
    result->setPrice = setPrice;
    ShowLabPopup(GetEngine(), popup, false);
    result->UpdatePopupData();
}

void BatterySetController::BuyNotAvailable()
{
    ShowLabPopup(GetEngine(), popupNotEnoughCrystals.Get(), true);
}

} // namespace crypta

/*
 * Buys the set named by setId and turns the drawn batteries into lines with a picture and a count.
 * The purchase comes before the search for the line list, so it is carried out even when the popup
 * has no place to show the result. Closing the popup redraws the set list.
 */
#include "lab/PopupSetBuyResultController.h"

#include "batteries/BatterySets.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "lab/BatterySetListController.h"
#include "lab/LabPopups.h"

#include <string>

namespace crypta {

void PopupSetBuyResultController::UpdatePopupData()
{
    if(GameObject* header = setHeader.Get())
        if(Localize* localize = header->GetComponent<Localize>())
            localize->SetStringParameter("setid", std::to_string(setId));
    // This call is the purchase itself, so running the method again just to refresh the popup
    // would ask for another set.
    const DrawnBatteries drawn = BatterySets::BuySet(setId);
    Engine& engine = GetEngine();
    GameObject* list = GetGameObject()->FindChild("Mask/BatteryPackList");
    if(!list)
        return;
    for(GameObject* line : list->GetChildren())
        engine.Destroy(line);
    for(const auto& [index, count] : drawn)
    {
        GameObject* line = engine.Instantiate(lineTemplate, list);
        if(!line)
            break;
        // The drawn index counts from 0 and the pictures from 1: index 2 with count 5 shows
        // Images/batteries_3 and "x 5".
        if(GameObject* icon = line->FindChild("Icon"))
            if(Image* image = icon->GetComponent<Image>())
                image->SetPicture("Images/batteries_" + std::to_string(index + 1));
        if(GameObject* total = line->FindChild("Total"))
            if(Text* text = total->GetComponent<Text>())
                text->text = "x " + std::to_string(count);
    }
}

void PopupSetBuyResultController::ClosePopup()
{
    CloseLabPopup(GetEngine(), GetGameObject(), true);
    // The search includes inactive objects, so the list is redrawn even if it is hidden at this
    // moment.
    if(GameObject* object = GetEngine().FindIncludingInactive(BatterySetListController::objectName))
        if(auto* list = object->GetComponent<BatterySetListController>())
            list->DrawBatterySetList();
}

} // namespace crypta

/*
 * Draws one battery level of the insert popup and puts such a battery into the chosen item.
 * UpdateRow works from the fields the list has filled in and matches the item's coins to the
 * battery's multipliers by position. InsertBatteryInItem checks stock and slot afresh, closes the
 * popup and only then changes the stock.
 */
#include "lab/InsertedBatteryController.h"

#include "batteries/BatteryStock.h"
#include "catalogues/InsertBonusData.h"
#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "lab/LabPopups.h"
#include "state/GameDataController.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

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

void InsertedBatteryController::Start()
{
    if(!drawn)
        UpdateRow();
}

void InsertedBatteryController::UpdateRow()
{
    drawn = true;
    GameObject* row = GetGameObject();
    const std::string level = std::to_string(batteryLevel);
    if(GameObject* icon = row->FindChild("Icon"))
        if(Image* image = icon->GetComponent<Image>())
            image->SetPicture("Images/batteries_" + level);
    SetParameter(row, "Level", "crystallevel", level);
    SetParameter(row, "HaveText", "totalcrystals", Util::FormatNumber(batteryAmount));
    GameObject* list = row->FindChild("IncreaseCoinList");
    const Item* item = ItemData::GetItem(itemLevel);
    // Level, picture and count are already drawn here; without a known item only the coin lines
    // are left as they were.
    if(!list || !item)
        return;
    Engine& engine = GetEngine();
    for(GameObject* line : list->GetChildren())
        engine.Destroy(line);
    const auto& multipliers = InsertBonusData::GetInsertBonusAmount(batteryLevel);
    int position = 0;
    for(const auto& [coin, weight] : item->GetMiningCoins())
    {
        // Multipliers are keyed by the coin's place in the item, counted from 1, not by the coin
        // itself. The count therefore rises for skipped coins too: with multipliers at 1 and 3,
        // the second coin gets no line and the third still finds its own.
        ++position;
        auto found = multipliers.find(position);
        if(found == multipliers.end())
            continue;
        GameObject* line = engine.Instantiate(lineTemplate, list);
        if(!line)
            break;
        const Crypta* crypta = CryptaData::FindCoinData(coin);
        if(GameObject* icon = line->FindChild("Icon"))
            if(Image* image = icon->GetComponent<Image>())
                image->SetPicture(crypta ? crypta->GetPicturePath() : std::string());
        if(GameObject* amount = line->FindChild("Amount"))
            if(Text* text = amount->GetComponent<Text>())
                text->text = "x" + std::to_string(found->second);
    }
}

void InsertedBatteryController::InsertBatteryInItem()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper || keeper->GetBatteryAmount(batteryLevel) <= 0)
        return;
    const std::vector<int> inserted = keeper->GetInsertedItemList();
    // Item levels start at 1 and the list at 0, so item 1 is inserted[0]. The range tests must
    // stand before the index, and any value but 0 means the slot is taken.
    if(itemLevel < 1 || itemLevel > static_cast<int>(inserted.size()) || inserted[itemLevel - 1] != 0)
        return;
    // The popup closes first: inserting redraws the items list, and the popup must not return into a list
    // that is being rebuilt.
    CloseLabPopup(GetEngine(), popupInsertBattery.Get(), false);
    // The click sounds only when the insertion is reported as done.
    if(BatteryStock::InsertBatteryInItem(batteryLevel, itemLevel))
        GameSoundsController::PlayClick();
}

} // namespace crypta

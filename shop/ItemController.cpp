/*
 * Draws one shop row and, when the row is selected, fills the details panel the rows share.
 * UpdateItemData chooses the row's background and ends in SelectItem for the owner's active item.
 * SelectItem sets the highlight on all rows of the list, fills the panel and ends in UpdateBuyBtn,
 * which records this row and whether the money covers its price. BuyItem does not rely on that
 * record: it checks ownership and money again before it hands the purchase to ItemPurchase.
 */
#include "shop/ItemController.h"

#include "catalogues/Item.h"
#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "rewards/ShortagePopups.h"
#include "shop/ItemDetailsController.h"
#include "shop/ItemListController.h"
#include "shop/ShopText.h"
#include "staff/ItemPurchase.h"
#include "state/GameDataController.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

#include <string>

namespace crypta {

namespace {
constexpr std::string_view backgroundFolder = "Images/";

std::string PriceText(double price)
{
    return Util::FormatNumber(price) + " $";
}
}

void ItemController::UpdateItemData()
{
    if(!item)
        return;
    const int i = item->GetIndex();
    ShopText::SetPicture(icon.Get(), ItemData::GetItemPicture(i, activeItemId));
    ShopText::SetParameter(levelLabel.Get(), "itemlevel", std::to_string(i));
    GameObject* price = priceLabel.Get();
    // Tested before ownership, because the active item is normally owned as well and would
    // otherwise take the plain "itembg_inactive" background.
    if(i == activeItemId)
    {
        background = "itembg_inactive_selected";
        ShopText::SetText(price, "");
    }
    else if(isPurchased)
    {
        background = "itembg_inactive";
        ShopText::SetText(price, "");
    }
    else
    {
        background = "itembg_active";
        ShopText::SetText(price, PriceText(item->GetPrice()));
    }
    if(price)
        price->SetActive(!isPurchased);
    // The tick marks what the owner has.
    if(GameObject* tick = tickle.Get())
        tick->SetActive(isPurchased);
    // Starts every row without the highlight: "itembg_inactive_selected" is shown as
    // "itembg_inactive" until SelectItem puts the suffix back.
    UpdateItemBg(false);
    if(GameObject* slot = batterySlot.Get())
    {
        const int battery = item->GetInsertedBatteryLevel();
        // Level 0 hides the slot and leaves its picture alone; level 3 shows it with
        // "Images/batteries_3".
        slot->SetActive(battery > 0);
        if(battery > 0)
            ShopText::SetPicture(slot, "Images/batteries_" + std::to_string(battery));
    }
    // When the list draws its rows in order, the rows after this one are still undrawn here. Their
    // background is empty, so UpdateItemBg passes over them and they draw themselves later.
    if(i == activeItemId)
        SelectItem(false);
}

void ItemController::UpdateItemBg(bool selected)
{
    // A row not drawn yet has no background of its own to change.
    if(background.empty())
        return;
    std::string name = background;
    // The stored name may already end in the suffix, so it is cut off before the choice is made.
    // Otherwise a selected "itembg_inactive_selected" would get the suffix twice and name a
    // different picture.
    if(name.ends_with(backgroundSelectedSuffix))
        name.resize(name.size() - backgroundSelectedSuffix.size());
    if(selected)
        name += backgroundSelectedSuffix;
    ShopText::SetPicture(GetGameObject(), std::string(backgroundFolder) + name);
}

void ItemController::SelectItem(bool playBtnClickSound)
{
    if(!item)
        return;
    if(playBtnClickSound)
        GameSoundsController::PlayClick();
    // Passing the comparison to every row moves the highlight in one pass: this row gains it and
    // the others lose it. It happens before the panel is looked up, so the highlight follows the
    // tap even without a panel.
    if(ItemListController* owner = list.Get())
        for(const Handle<ItemController>& row : owner->Rows())
            if(ItemController* other = row.Get())
                other->UpdateItemBg(other == this);
    ItemDetailsController* panel = details.Get();
    if(!panel)
        return;
    const int i = item->GetIndex();
    ShopText::SetPicture(panel->itemIcon.Get(), ItemData::GetItemPicture(i, activeItemId));
    ShopText::SetText(panel->titleText.Get(), ItemData::GetItemDisplayTitle(*item, activeItemId));
    ShopText::SetParameter(panel->levelText.Get(), "itemmininglevel", std::to_string(i));
    if(GameObject* bitcoin = panel->coinBitcoin.Get())
    {
        const float weight = item->GetCoinWeight(CryptaData::bitcoinIndex);
        // Items up to 7 mine no Bitcoin; the line appears with the first that does.
        const bool shown = i >= 8;
        bitcoin->SetActive(shown);
        if(shown)
            ShopText::SetText(bitcoin->FindChild("Amount"), ItemData::FormatWeight(weight) + "%");
    }
    FillCoinLines(*panel);
    UpdateBuyBtn();
}

void ItemController::FillCoinLines(ItemDetailsController& panel)
{
    GameObject* lines = panel.mining.Get();
    if(!lines)
        return;
    Engine& engine = GetEngine();
    // The lines belong to the item selected before, so they go before this item's coins are added.
    for(GameObject* line : lines->GetChildren())
        engine.Destroy(line);
    for(const auto& [coin, weight] : item->GetMiningCoins())
    {
        // Bitcoin has its own fixed line in the panel, which SelectItem fills; a line here would
        // show it twice.
        if(coin == CryptaData::bitcoinIndex)
            continue;
        Crypta* crypta = CryptaData::FindCoinData(coin);
        GameObject* line = engine.Instantiate(ItemListController::coinLineTemplate, lines);
        if(!line || !crypta)
            continue;
        // A hidden coin keeps its line and its real weight; only the name and the picture are
        // replaced.
        const bool hidden = ItemData::IsCoinHidden(coin, availableCoins);
        ShopText::SetText(line->FindChild("Name"), hidden ? std::string(ItemData::hiddenCoinName) : crypta->GetName());
        if(GameObject* coinIcon = line->FindChild("Icon"))
        {
            coinIcon->SetActive(true);
            ShopText::SetPicture(coinIcon, hidden ? std::string(ItemData::hiddenCoinPicture) : crypta->GetPicturePath());
        }
        ShopText::SetText(line->FindChild("Amount"), ItemData::FormatWeight(weight) + "%");
    }
}

void ItemController::UpdateBuyBtn()
{
    ItemDetailsController* panel = details.Get();
    if(!panel || !item)
        return;
    // Recorded before the returns below, so the panel follows the selection even when the item is
    // owned or there is no button to draw.
    panel->shownRow = Handle<ItemController>(this);
    GameObject* button = panel->buyBtn.Get();
    if(!button)
        return;
    if(isPurchased)
    {
        button->SetActive(false);
        panel->buyOffered = false;
        return;
    }
    button->SetActive(true);
    GameDataController* keeper = GameDataController::engine;
    // A price equal to the money is affordable: 500 with 500 in hand can be bought. Without a
    // keeper the button is drawn inactive.
    const bool affordable = keeper && item->GetPrice() <= keeper->GetPlayerMoney();
    ShopText::SetParameter(button->FindChild("PriceText"), "itemprice", PriceText(item->GetPrice()));
    ShopText::SetPicture(button, affordable ? "Images/btn_buyitem" : "Images/btn_buyitem_inactive");
    panel->buyOffered = affordable;
}

void ItemController::BuyItem()
{
    ItemDetailsController* panel = details.Get();
    GameDataController* keeper = GameDataController::engine;
    if(!item || !keeper || isPurchased)
        return;
    if(item->GetPrice() > keeper->GetPlayerMoney())
    {
        // The money fell since the button was drawn: a purchase now would take it below zero.
        Log::Warning("ItemController: item " + std::to_string(item->GetIndex()) +
                     " is no longer affordable; the purchase is refused");
        ShowNotEnoughtPopup();
        return;
    }
    GameSoundsController::PlayClick();
    // The panel is cleared before the purchase because the event that ItemPurchase raises may
    // already redraw the screens; clearing it afterwards could wipe what that redraw has just
    // recorded.
    if(panel)
    {
        if(GameObject* button = panel->buyBtn.Get())
            button->SetActive(false);
        panel->shownRow = {};
        panel->buyOffered = false;
    }
    // Set before the call, so another BuyItem on this row stops at the check above instead of
    // charging again.
    isPurchased = true;
    ItemPurchase::BuyItem(workerId, item->GetIndex());
}

void ItemController::ShowNotEnoughtPopup()
{
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnClickFailure();
    GameObject* popup = popupNotEnoughMoney.Get();
    if(!popup)
        return;
    // The rewards' notice comes above the shop panel without a membrane of its own, as its OK button expects.
    if(auto* notice = popup->GetComponent<PopupNotEnoughMoneyController>())
        notice->Show();
    else if(OverlayController* overlay = OverlayController::InScene(GetEngine()))
        overlay->ShowPopup(popup);
    else
        popup->SetActive(true);
}

} // namespace crypta

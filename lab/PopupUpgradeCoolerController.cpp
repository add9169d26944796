/*
 * Draws the full and the discounted price of the current offer and gives each pay button the
 * action that fits what the player holds. DrawSection reports whether a price is covered, and
 * SetUpButton binds either the payment or the shortage popup on that answer. The full price is
 * paid directly, the discounted one from the callback of the ad. Both payments close the popup and
 * pass their result to Paid, which redraws the cooler list on success. What a button does is
 * decided when the prices are drawn and holds until the next drawing.
 */
#include "lab/PopupUpgradeCoolerController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/GameServices.h"
#include "lab/CoolerListController.h"
#include "lab/LabPopups.h"
#include "state/Util.h"
#include "ui/ButtonAnimated.h"
#include "ui/GameSoundsController.h"

#include <string>

namespace crypta {

namespace {
const Color shortRed{1.f, 0.f, 0.f, 1.f};

// One price item from its template: its icon and "x " + amount, red when not held.
void AddPriceItem(Engine& engine, GameObject* section, std::string_view templatePath, std::string picture,
                  double amount, bool held, std::string levelText)
{
    GameObject* item = engine.Instantiate(templatePath, section);
    if(!item)
        return;
    if(GameObject* icon = item->FindChild("Icon"))
    {
        // Switched on here, so the icon shows whatever state the template keeps it in.
        icon->SetActive(true);
        if(Image* image = icon->GetComponent<Image>())
            image->SetPicture(std::move(picture));
    }
    if(GameObject* amountObject = item->FindChild("Amount"))
        if(Text* text = amountObject->GetComponent<Text>())
        {
            text->text = "x " + Util::FormatNumber(amount);
            // Colour is set only for a shortage; a held amount keeps the colour of its template.
            if(!held)
                text->color = shortRed;
        }
    // The Bitcoin item passes an empty text, which blanks a "Level" child if its template has one.
    if(GameObject* level = item->FindChild("Level"))
        if(Text* text = level->GetComponent<Text>())
            text->text = std::move(levelText);
}
}

void PopupUpgradeCoolerController::OnEnable()
{
    DrawUpgradePrices();
}

// Empties the section and fills it anew, so repeated drawings do not pile up items. A missing
// section counts as not affordable, so its button leads to the shortage popup and never to a
// payment whose price is not on screen.
bool PopupUpgradeCoolerController::DrawSection(GameObject* section, const CoolerPrice& price)
{
    if(!section)
        return false;
    Engine& engine = GetEngine();
    for(GameObject* item : section->GetChildren())
        engine.Destroy(item);
    const bool batteries = CoolerUpgrade::HasBatteries(price);
    const bool bitcoin = CoolerUpgrade::HasBitcoin(price);
    const std::string level = std::to_string(price.batteryLevel);
    AddPriceItem(engine, section, batteryPriceTemplate, "Images/batteries_" + level, price.batteryAmount, batteries,
                 "Lv. " + level);
    AddPriceItem(engine, section, bitcoinPriceTemplate, "Images/Crypta/coin_btc", price.bitcoinAmount, bitcoin, "");
    // Both parts must be held: with enough batteries but too little Bitcoin, only the Bitcoin
    // amount turns red, yet the whole price is refused.
    return batteries && bitcoin;
}

// Takes the payment as a member pointer and swaps it for PriceNotAvail when the price is not held,
// so the button has one action in either case. The picture follows the same flag. Without a
// ButtonAnimated, neither is touched.
void PopupUpgradeCoolerController::SetUpButton(std::string_view name, bool affordable,
                                               void (PopupUpgradeCoolerController::*pay)(),
                                               std::string_view activePicture, std::string_view inactivePicture)
{
    GameObject* button = GetGameObject()->FindChild(name);
    ButtonAnimated* control = button ? button->GetComponent<ButtonAnimated>() : nullptr;
    if(!control)
        return;
    // Each drawing binds the button again. Without this removal, a button drawn first as
    // affordable and then as not would run the payment and the shortage popup on one press.
    control->onClick.RemoveAllListeners();
    Handle<PopupUpgradeCoolerController> self(this);
    auto method = affordable ? pay : &PopupUpgradeCoolerController::PriceNotAvail;
    control->onClick.AddLastingListener([self, method] {
        if(PopupUpgradeCoolerController* popup = self.Get())
            (popup->*method)();
    });
    if(Image* image = button->GetComponent<Image>())
        image->SetPicture(std::string(affordable ? activePicture : inactivePicture));
}

void PopupUpgradeCoolerController::DrawUpgradePrices()
{
    // Cooler 0 means that no card has copied an offer in yet; sections and buttons then stay as
    // they are.
    if(offer.coolerId == 0)
        return;
    GameObject* popup = GetGameObject();
    const bool real = DrawSection(popup->FindChild("PriceRealBg/RealPriceSection"), CoolerUpgrade::GetRealPrice(offer));
    SetUpButton("RealPriceBtn", real, &PopupUpgradeCoolerController::PayRealPrice, "Images/payprice_green",
                "Images/payprice_grey");
    const bool discounted = DrawSection(popup->FindChild("PriceDiscountBg/DiscountPriceSection"),
                                        CoolerUpgrade::GetDiscountPrice(offer));
    SetUpButton("DiscountPriceBtn", discounted, &PopupUpgradeCoolerController::PlayDiscountAd,
                "Images/btn_discount_ad_active", "Images/btn_discount_ad_nonactive");
}

void PopupUpgradeCoolerController::PlayDiscountAd()
{
    GameSoundsController::PlayClick();
    // The ad pays the offer the player saw when pressing, even if another card copied its own in meanwhile.
    Handle<PopupUpgradeCoolerController> self(this);
    // The ad can end long after the press, so the popup is looked up again through its handle; if
    // it is gone by then, nothing is paid. The offer travels in the callback as a copy.
    GameServices::Rewards().PlayAdForDiscount([self, seen = offer] {
        if(PopupUpgradeCoolerController* popup = self.Get())
        {
            popup->offer = seen;
            popup->PayDiscountPrice();
        }
    });
}

void PopupUpgradeCoolerController::PayRealPrice()
{
    // Closed without a sound because Paid plays the click on success; closing with one would click
    // twice.
    CloseLabPopup(GetEngine(), GetGameObject(), false);
    Paid(CoolerUpgrade::PayRealPrice(offer));
}

void PopupUpgradeCoolerController::PayDiscountPrice()
{
    CloseLabPopup(GetEngine(), GetGameObject(), false);
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayRewardSound();
    Paid(CoolerUpgrade::PayDiscountPrice(offer));
}

// Shared end of both payments. A refused payment leaves the list undrawn and plays no click. The
// list is searched among inactive objects too, so it is up to date when it is next shown.
void PopupUpgradeCoolerController::Paid(bool paid)
{
    if(!paid)
        return;
    if(GameObject* list = GetEngine().FindIncludingInactive(CoolerListController::objectName))
        if(auto* controller = list->GetComponent<CoolerListController>())
            controller->DrawCoolers();
    GameSoundsController::PlayClick();
}

void PopupUpgradeCoolerController::PriceNotAvail()
{
    ShowLabPopup(GetEngine(), popupNotEnoughResources.Get(), true);
}

void PopupUpgradeCoolerController::ClosePopup()
{
    CloseLabPopup(GetEngine(), GetGameObject(), true);
}

} // namespace crypta

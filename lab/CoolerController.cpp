/*
 * Draws one cooler card from the catalogue and gives its button the action that fits the cooler's
 * state. UpdateCoolerData asks whether a raise is offered; the answer picks the amount text, the
 * message about what the player lacks, and the button's picture, label and listener. A press then
 * either hands a fresh offer to the purchase popup or plays the failure click. FormatUpgradeText
 * serves both the current and the next amount, as a percentage or, for the price coolers, as a
 * "times cheaper" text.
 */
#include "lab/CoolerController.h"

#include "catalogues/CoolerData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/LocalizationManager.h"
#include "i18n/Localize.h"
#include "lab/LabPopups.h"
#include "lab/PopupUpgradeCoolerController.h"
#include "state/NumberText.h"
#include "state/Util.h"
#include "ui/ButtonAnimated.h"
#include "ui/GameSoundsController.h"
#include "upgrades/CoolerUpgrade.h"

namespace crypta {

namespace {
// The coolers whose amount is a price factor (workers, items): shown as "times cheaper".
bool IsPriceCooler(int coolerId)
{
    return coolerId == 5 || coolerId == 7;
}

void SetText(GameObject* card, std::string_view path, std::string text)
{
    if(GameObject* object = card->FindChild(path))
        if(Text* label = object->GetComponent<Text>())
            label->text = std::move(text);
}
}

std::string CoolerController::FormatUpgradeText(int coolerId, double amount)
{
    if(!IsPriceCooler(coolerId))
        return NumberText::Format(amount) + "%";
    // Handled apart because the factor below divides by the amount.
    if(amount == 0.)
        return LocalizationManager::GetTranslationText("COOLER_REGULAR_PRICE");
    // The factor is kept in single precision, as the price rules read it.
    const float factor = 1.f / static_cast<float>(amount);
    // The factor is the inverse of the amount: 0.25 of the price gives 1 / 0.25 = 4 times cheaper.
    return Util::FormatNumber(factor) + LocalizationManager::GetTranslationText("UPGRADE_TIMESCHEAPER");
}

void CoolerController::Start()
{
    // A card that was drawn before Start keeps that drawing.
    if(!drawn)
        UpdateCoolerData();
}

void CoolerController::UpdateCoolerData()
{
    drawn = true;
    GameObject* card = GetGameObject();
    const Cooler& cooler = CoolerData::GetCooler(coolerId);
    if(GameObject* icon = card->FindChild("Icon"))
        if(Image* image = icon->GetComponent<Image>())
            image->SetPicture("Images/power_station_" + std::to_string(coolerId));
    if(GameObject* level = card->FindChild("Level"))
        if(Localize* localize = level->GetComponent<Localize>())
            localize->SetStringParameter("powerlevel", std::to_string(cooler.GetLevel()));
    SetText(card, "Title", cooler.GetTitle());
    SetText(card, "Effect", cooler.GetEffect());

    // Decides both the texts and the button below, so the two cannot disagree within one draw.
    const bool raise = CoolerUpgrade::IsRaiseOffered(cooler);
    std::string message;
    if(raise)
    {
        const std::string after = FormatUpgradeText(coolerId, cooler.GetAfterUpgradeAmount());
        // A price cooler shows the next amount alone; the others show the current amount, the
        // arrows and the next one.
        SetText(card, "UpgradeAmount", IsPriceCooler(coolerId)
                                           ? after
                                           : FormatUpgradeText(coolerId, cooler.GetCurrentUpgradeData()) + " >>> " +
                                                 after);
        const CoolerUpgradeOffer offer = CoolerUpgrade::MakeOffer(coolerId);
        // What is missing is told against the discounted price: the ad makes that price reachable.
        const CoolerPrice price = CoolerUpgrade::GetDiscountPrice(offer);
        if(!CoolerUpgrade::HasBatteries(price))
            message = LocalizationManager::GetTranslationText("not_enough_crystals");
        if(!CoolerUpgrade::HasBitcoin(price))
        {
            // The line break goes in only when the battery message is already there, so a lack of
            // bitcoin alone starts on the first line.
            if(!message.empty())
                message += "\r\n";
            message += LocalizationManager::GetTranslationText("not_enough_bitcoins");
        }
    }
    else
        SetText(card, "UpgradeAmount", LocalizationManager::GetTranslationText("COOLER_MAX_LEVEL"));
    // Written even when empty, which clears the message of an earlier draw once nothing is lacking
    // or the top level is reached.
    SetText(card, "NotEnoughMessage", message);

    GameObject* button = card->FindChild("UpgradeBtn");
    ButtonAnimated* control = button ? button->GetComponent<ButtonAnimated>() : nullptr;
    if(!control)
        return;
    // Each draw adds a listener below, so the earlier ones are taken off first; otherwise they
    // would pile up and one press would run several.
    control->onClick.RemoveAllListeners();
    Handle<CoolerController> self(this);
    if(raise)
    {
        control->onClick.AddLastingListener([self] {
            if(CoolerController* c = self.Get())
                c->ShowUpgradeCoolerPopup();
        });
        if(Image* image = button->GetComponent<Image>())
            image->SetPicture("Images/upgrademining_btn_green");
        SetText(button, "UpgradeBtnText", LocalizationManager::GetTranslationText("COOLER_UPGRADE"));
        return;
    }
    control->onClick.AddLastingListener([self] {
        if(CoolerController* c = self.Get())
            c->MaxLevelReached();
    });
    if(Image* image = button->GetComponent<Image>())
        image->SetPicture("Images/upgrademining_btn_grey.png");
    SetText(button, "UpgradeBtnText", LocalizationManager::GetTranslationText("MAX"));
}

void CoolerController::ShowUpgradeCoolerPopup()
{
    PopupUpgradeCoolerController* popup = nullptr;
    // The search includes inactive objects because the popup may be hidden until a press shows it.
    if(GameObject* object = GetEngine().FindIncludingInactive(PopupUpgradeCoolerController::objectName))
        popup = object->GetComponent<PopupUpgradeCoolerController>();
    if(!popup)
    {
        GameSoundsController::PlayClick();
        Log::Warning("CoolerController: the scene has no cooler purchase popup");
        return;
    }
    // Made at the press, not kept from the last draw, and set before the popup is shown.
    popup->offer = CoolerUpgrade::MakeOffer(coolerId);
    // Showing the popup draws its prices for this offer.
    ShowLabPopup(GetEngine(), popup->GetGameObject(), false);
}

void CoolerController::MaxLevelReached()
{
    // Without a sounds controller the press does nothing.
    if(GameSoundsController* sounds = GameSoundsController::sounds)
        sounds->PlayBtnClickFailure();
}

} // namespace crypta

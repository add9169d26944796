/*
 * Shows one crypta in a popup that moves between two parents: the holder while closed and the
 * overlay while open. Opening activates the object, which runs OnEnable and through it ShowCrypta
 * for the parts that stay; Update then rewrites the amount and price every frame from the same
 * record. The crypta field has to be set before ShowPopup, because ShowCrypta and Update both do
 * nothing while it is null.
 */
#include "market/CryptaInfoPopupController.h"

#include "economy/Crypta.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "market/PriceMarks.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

#include <string>

namespace crypta {

// Walks the root objects in order and stops at the first match. The true argument matters because
// a closed popup is inactive.
CryptaInfoPopupController* CryptaInfoPopupController::FindInScene(Engine& engine)
{
    for(GameObject* root : engine.RootObjects())
        if(auto* popup = root->GetComponentInChildren<CryptaInfoPopupController>(true))
            return popup;
    return nullptr;
}

void CryptaInfoPopupController::SetParameter(GameObject* object, std::string_view name, std::string_view value)
{
    if(!object)
        return;
    // Update hands the amount over every frame; only a changed value rewrites (and, right to left, re-lays out)
    // the label.
    if(Localize* label = object->GetComponent<Localize>())
        label->SetStringParameterIfChanged(name, value);
}

void CryptaInfoPopupController::ShowPopup()
{
    GameObject* popup = GetGameObject();
    GameObject* overlay = GetEngine().Find("Overlay");
    if(!overlay)
    {
        Log::Warning("CryptaInfoPopupController: the scene has no \"Overlay\"; the popup opens in place");
    }
    else
    {
        popup->SetParent(overlay, true);
        if(GameObject* membrane = overlay->FindChild("Membrane"))
            membrane->SetActive(true);
    }
    // Already open (another row pressed through the membrane by a script): show the new crypta at once.
    bool wasOpen = popup->ActiveSelf();
    // On a closed popup this runs OnEnable, which fills in the crypta. An object that is already
    // active gets no second OnEnable, so wasOpen is read beforehand and ShowCrypta is called
    // directly in that case.
    popup->SetActive(true);
    popup->SetAsLastSibling();
    if(wasOpen)
        ShowCrypta();
}

void CryptaInfoPopupController::ClosePopup()
{
    GameSoundsController::PlayClick();
    GameObject* popup = GetGameObject();
    // Read before the move below; afterwards GetParent would give the holder, and the overlay's
    // membrane would stay visible.
    GameObject* shownUnder = popup->GetParent();
    if(GameObject* holder = GetEngine().FindIncludingInactive(holderName))
        popup->SetParent(holder, true);
    else
        Log::Warning("CryptaInfoPopupController: the scene has no \"CryptaInfo\"; the popup stays where it is");
    if(shownUnder)
        if(GameObject* membrane = shownUnder->FindChild("Membrane"))
            membrane->SetActive(false);
    popup->SetActive(false);
}

void CryptaInfoPopupController::OnEnable()
{
    GetGameObject()->SetAsLastSibling();
    ShowCrypta();
}

void CryptaInfoPopupController::ShowCrypta()
{
    if(!crypta)
        return;
    SetParameter(cryptaName.Get(), "cryptaname", crypta->GetName());
    // Bitcoin is never sold, so its popup shows no price movement.
    if(Image* arrow = priceArrow.Get())
        arrow->GetGameObject()->SetActive(crypta->GetCode() != "btc");
    if(GameObject* logo = cryptaLogo.Get())
    {
        logo->SetActive(true);
        if(Image* image = logo->GetComponent<Image>())
            image->SetPicture(crypta->GetPicturePath());
    }
}

void CryptaInfoPopupController::Update()
{
    if(!crypta)
        return;
    SetParameter(cryptaMined.Get(), "homeminedamount", Util::FormatNumber(crypta->GetAmount()));
    Text* price = priceText.Get();
    if(crypta->GetCode() == "btc")
    {
        if(price)
            price->text = " --- ";
        return;
    }
    const CryptaPrice& prices = crypta->GetCryptaPrice();
    if(price)
        price->text = Util::FormatNumber(prices.GetNewPrice()) + "$";
    Image* arrow = priceArrow.Get();
    if(!arrow)
        return;
    // Each turn of the price flips the marks once. With old price 10, new price 9 and the up arrow
    // showing, picture and colour change to down; the next frame finds the down name and changes
    // nothing. Equal prices count as up, and an arrow with some other picture is left alone.
    std::string shown = arrow->GetPictureName();
    if(prices.GetNewPrice() < prices.GetOldPrice() && shown == PriceMarks::upPictureName)
    {
        arrow->SetPicture(std::string(PriceMarks::downPicture));
        if(price)
            price->color = PriceMarks::down;
    }
    else if(prices.GetNewPrice() >= prices.GetOldPrice() && shown == PriceMarks::downPictureName)
    {
        arrow->SetPicture(std::string(PriceMarks::upPicture));
        if(price)
            price->color = PriceMarks::up;
    }
}

} // namespace crypta

/*
 * Shows a coin's picture, name and held amount, and rewrites the amount only when it has changed.
 * cryptaAmountOld remembers the amount last handled: UpdateCryptaData sets it, and
 * UpdateMiningAmount compares against it and moves it on. CryptaControllerNew makes that
 * comparison every frame.
 */
#include "market/CryptaController.h"

#include "economy/Crypta.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/LocalizationManager.h"
#include "market/CryptaInfoPopupController.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

namespace crypta {

void CryptaController::Start()
{
    UpdateCryptaData();
}

std::string CryptaController::IconPicture() const
{
    return crypta->GetPicturePath();
}

void CryptaController::UpdateCryptaData()
{
    if(!crypta)
        return;
    if(Image* icon = iconImage.Get())
        icon->SetPicture(IconPicture());
    if(Text* title = titleText.Get())
        title->text = crypta->GetName();
    // Old and new start out equal, so the call below finds no change, and a coin that starts at 0
    // shows its number and not the autosale word.
    cryptaAmountOld = cryptaAmountNew = crypta->GetAmount();
    if(Text* text = amountText.Get())
        text->text = Util::FormatNumber(crypta->GetAmount());
    UpdateMiningAmount();
}

void CryptaController::UpdateMiningAmount()
{
    if(!crypta)
        return;
    double a = crypta->GetAmount();
    double o = cryptaAmountOld;
    cryptaAmountNew = a;
    Text* text = amountText.Get();
    // A fall from 12 to 0 writes the translated word and sets the old amount to 0. The following
    // frames then match neither branch, so the word stays until the amount rises, say to 3.
    if(a == 0. && o > 0.)
    {
        if(text)
            text->text = LocalizationManager::GetTranslationText("AUTOSALE");
        cryptaAmountOld = 0.;
    }
    else if(a != o && a != 0.)
    {
        cryptaAmountOld = a;
        if(text)
            text->text = Util::FormatNumber(a);
    }
}

void CryptaController::ShowCryptaInfo()
{
    GameSoundsController::PlayClick();
    if(!crypta)
        return;
    if(CryptaInfoPopupController* popup = CryptaInfoPopupController::FindInScene(GetEngine()))
    {
        // The record is set before the popup opens, so it is already in place when ShowPopup runs.
        popup->crypta = crypta;
        popup->ShowPopup();
    }
}

void CryptaControllerNew::Update()
{
    UpdateMiningAmount();
}

std::string CryptaControllerNew::IconPicture() const
{
    return crypta->GetFlatPicturePath();
}

void CryptaListItemController::Start()
{
    // The base start fills the picture, the title and the amount; cryptaName is a further label
    // that it does not know.
    CryptaControllerNew::Start();
    if(crypta)
        if(Text* name = cryptaName.Get())
            name->text = crypta->GetName();
}

} // namespace crypta

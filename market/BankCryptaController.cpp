/*
 * Fills one bank row from its crypta record and keeps the price and the held amount current.
 * UpdateCryptaData writes the whole row, while the per-frame update repeats only the two parts
 * that change. The optional texts and pictures are checked one by one, so a row that lacks some
 * still fills the rest. Selling passes the record's index to the mining engine; the row changes no
 * amount itself and shows the outcome at its next update.
 */
#include "market/BankCryptaController.h"

#include "economy/Crypta.h"
#include "economy/MiningEngineController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "market/PriceMarks.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

#include <string>

namespace crypta {

namespace {
void SetChildText(GameObject* row, std::string_view child, std::string value)
{
    if(GameObject* object = row->FindChild(child))
        if(Text* text = object->GetComponent<Text>())
            text->text = std::move(value);
}
}

void BankCryptaController::Start()
{
    UpdateCryptaData();
}

void BankCryptaController::Update()
{
    UpdateCryptaSellPrice();
    UpdateCryptaMinedAmount();
}

// Reads the record without a null check, here and in the derived row, because UpdateCryptaData has
// already returned when there is none. Any new caller must check first.
std::string BankCryptaController::IconPicture() const
{
    return crypta->GetPicturePath();
}

std::string BankCryptaControllerNew::IconPicture() const
{
    return crypta->GetFlatPicturePath();
}

void BankCryptaController::UpdateCryptaData()
{
    if(!crypta)
        return;
    GameObject* row = GetGameObject();
    SetChildText(row, "Title", crypta->GetName());
    SetChildText(row, "Counter", std::to_string(counter) + ".");
    if(GameObject* icon = row->FindChild("Icon"))
        if(Image* image = icon->GetComponent<Image>())
            image->SetPicture(IconPicture());
    UpdateCryptaSellPrice();
    UpdateCryptaMinedAmount();
}

void BankCryptaController::UpdateCryptaSellPrice()
{
    if(!crypta)
        return;
    const CryptaPrice& price = crypta->GetCryptaPrice();
    // One flag picks both the colour and the arrow, so the two marks cannot disagree.
    bool rose = price.GetNewPrice() > price.GetOldPrice();
    if(Text* text = cryptaPriceText.Get())
    {
        text->text = Util::FormatNumber(price.GetNewPrice()) + "$";
        text->color = rose ? PriceMarks::up : PriceMarks::down;
    }
    if(Image* arrow = sellStatusIcon.Get())
        arrow->SetPicture(std::string(rose ? PriceMarks::upPicture : PriceMarks::downPicture));
}

void BankCryptaController::UpdateCryptaMinedAmount()
{
    if(!crypta)
        return;
    if(Text* text = cryptaAmountText.Get())
        text->text = Util::FormatNumber(crypta->GetAmount());
    // Tests the amount itself and not its shortened text, so the button does not depend on how a
    // very small holding is written.
    if(Selectable* sell = sellButton.Get())
        sell->interactable = crypta->GetAmount() > 0.;
}

void BankCryptaController::SellCrypta()
{
    // Played before the checks, so the press is heard even when nothing can be sold.
    GameSoundsController::PlayClick();
    if(!crypta)
        return;
    MiningEngineController* miner = MiningEngineController::miner;
    if(!miner)
    {
        Log::Error("BankCryptaController: no mining engine to sell " + crypta->GetCode() + " with");
        return;
    }
    miner->SellCryptaById(crypta->GetIndex());
}

} // namespace crypta

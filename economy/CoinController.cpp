/*
 * Dresses a pooled coin for its next fall: one lookup decides between a real crypta and the empty
 * look, and label and picture both follow from that choice.
 */
#include "economy/CoinController.h"

#include "economy/CryptaData.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/LocalizationManager.h"
#include "state/Util.h"

#include <string>

namespace crypta {

void CoinController::UpdateCrypta(double amount, int cryptaId)
{
    std::string label;
    std::string pictureName;
    // A zero amount skips the lookup, so an empty draw logs nothing, whatever index comes with it.
    const Crypta* crypta = amount != 0. ? CryptaData::FindCoinData(cryptaId) : nullptr;
    if(amount != 0. && !crypta)
        Log::Error("CoinController: a drop of " + Util::FormatNumber(amount) + " names crypta " +
                   std::to_string(cryptaId) + ", which does not exist; the coin is shown empty");
    if(crypta)
    {
        label = Util::FormatNumber(amount);
        pictureName = "coin_" + crypta->GetCode();
    }
    else
    {
        label = LocalizationManager::GetTranslationText("empty");
        pictureName = "coin_empty";
    }
    // Text and image are checked separately, so a coin lacking one still gets the other.
    if(Text* text = coinText.Get())
        text->text = label;
    if(Image* image = coinImage.Get(); image && image->GetPictureName() != pictureName)
        image->SetPicture("Images/Crypta/" + pictureName);
}

} // namespace crypta

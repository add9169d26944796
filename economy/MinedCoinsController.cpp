/*
 * Fills one row of the offline haul panel from coinId and coinAmount, which have to be set before
 * the row starts, since Start is the one place here that reads them.
 */
#include "economy/MinedCoinsController.h"

#include "economy/CryptaData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/Util.h"

#include <string>

namespace crypta {

void MinedCoinsController::Start()
{
    GameObject* row = GetGameObject();
    const Crypta* crypta = CryptaData::FindCoinData(coinId);
    // An unknown index ends the setup here, so the children, the amount text included, keep what
    // they had.
    if(!crypta)
    {
        Log::Error("MinedCoinsController: an offline haul row names crypta " + std::to_string(coinId) +
                   ", which does not exist");
        return;
    }
    if(GameObject* coin = row->FindChild("Coin"))
    {
        coin->SetActive(true);
        if(Image* picture = coin->GetComponent<Image>())
            picture->SetPicture(crypta->GetPicturePath());
    }
    if(GameObject* amount = row->FindChild("AmountText"))
        if(Text* label = amount->GetComponent<Text>())
            label->text = Util::FormatNumber(coinAmount);
}

} // namespace crypta

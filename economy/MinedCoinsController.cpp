#include "economy/MinedCoinsController.h"

#include "economy/CryptaData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "state/Util.h"

void MinedCoinsController::Start()
{
    GameObject* row = GetGameObject();
    const Crypta* crypta = CryptaData::FindCoinData(coinId);
    if(!crypta)
    {
        Log::Error("MinedCoinsController: no crypta " + std::to_string(coinId) + " for an offline haul row");
        return;
    }
    if(GameObject* coin = row->FindChild("Coin"))
        coin->SetActive(true);
    (void)Util::FormatNumber(coinAmount);
}

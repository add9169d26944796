/*
 * Prices and carries out purchases of bonus mining levels. BuyUpgrade checks the coin and step,
 * then the money, saves the payment and the new level as one group, and recomputes the derived
 * amounts. The other methods only read, so a screen can call them freely while it draws its rows.
 */
#include "upgrades/BonusMiningUpgrade.h"

#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "engine/Log.h"
#include "state/GameDataController.h"

#include <string>

namespace crypta {

namespace {
bool IsStep(int step)
{
    return step == 1 || step == 10;
}
}

double BonusMiningUpgrade::GetStepPrice(int cryptaId, int step)
{
    const BonusMining& bonus = CryptaData::GetCoinData(cryptaId).GetBonusMining();
    // Any step other than 10 gets the one-level price, which is why BuyUpgrade refuses other steps
    // first: a step of 5 would otherwise add five levels for the price of one.
    return step == 10 ? bonus.step10price : bonus.step1price;
}

bool BonusMiningUpgrade::IsAffordable(int cryptaId, int step)
{
    return GetStepPrice(cryptaId, step) <= GameDataController::engine->GetPlayerMoney();
}

double BonusMiningUpgrade::GetMultiplicatorGain(double level, int step)
{
    // The difference between two values of n (n + 1) / 2 + 1: from level 3, ten levels go from 7
    // to 92, a gain of 85 = 10 x 3 + 55.
    return step == 10 ? 10. * level + 55. : level + 1.;
}

std::vector<int> BonusMiningUpgrade::GetListedCoins()
{
    std::vector<int> coins;
    for(const auto& [cryptaId, inPlay] : MiningData::GetMiningCoinsList())
        if(inPlay && cryptaId != CryptaData::bitcoinIndex)
            coins.push_back(cryptaId);
    return coins;
}

bool BonusMiningUpgrade::BuyUpgrade(int cryptaId, int step)
{
    // The coin is looked up before the price is asked for, since GetStepPrice reads its record
    // without a check.
    if(cryptaId == CryptaData::bitcoinIndex || !CryptaData::FindCoinData(cryptaId) || !IsStep(step))
    {
        Log::Error("BonusMiningUpgrade: no bonus mining of " + std::to_string(step) + " levels for crypta " +
                   std::to_string(cryptaId) + ".");
        return false;
    }
    // The row offers the purchase only when affordable; checking again keeps a repeated press from driving the
    // money below zero.
    if(!IsAffordable(cryptaId, step))
    {
        Log::Error("BonusMiningUpgrade: the money does not cover bonus mining of crypta " + std::to_string(cryptaId) +
                   "; nothing bought.");
        return false;
    }
    GameDataController& keeper = *GameDataController::engine;
    const double price = GetStepPrice(cryptaId, step);
    const double level = CryptaData::GetCoinData(cryptaId).GetBonusMining().level;
    auto group = keeper.Transaction();
    keeper.UpdatePlayerMoneyBy(-price);
    keeper.UpdateBonusMiningLevelList(cryptaId, level + step);
    group.Commit();
    // Recomputed after the commit, so that the records are built from the saved level.
    CryptaData::RecalculateBonusMiningAmounts();
    CryptaData::RecalculateMiningAmounts();
    return true;
}

} // namespace crypta

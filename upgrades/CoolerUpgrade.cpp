#include "upgrades/CoolerUpgrade.h"

#include "catalogues/CoolerData.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "engine/Log.h"
#include "state/GameDataController.h"
#include "state/Rounding.h"

#include <cmath>
#include <string>

namespace crypta {

namespace {
// The cooler whose price factor applies to room items / to workers.
constexpr int kItemPriceCooler = 7;
constexpr int kWorkerPriceCooler = 5;

double DiscountPercent()
{
    return static_cast<double>(GameDataController::GetCoolerUpgradeDiscountSize());
}
}

int CoolerUpgrade::GetBatteryDiscount(int priceInBatteries)
{
    return static_cast<int>(RoundHalfToEven(static_cast<double>(priceInBatteries) * DiscountPercent() / 100.));
}

double CoolerUpgrade::GetBitcoinDiscount(double priceInBitcoin)
{
    return RoundHalfToEven(priceInBitcoin * DiscountPercent() / 100.);
}

CoolerUpgradeOffer CoolerUpgrade::MakeOffer(int coolerId)
{
    const Cooler& cooler = CoolerData::GetCooler(coolerId);
    CoolerUpgradeOffer offer;
    offer.coolerId = coolerId;
    offer.coolerLevel = cooler.GetLevel();
    offer.batteryLevel = cooler.GetBatteryLevel();
    offer.priceInBatteries = cooler.GetPriceInBattery();
    offer.priceInBitcoin = cooler.GetPriceInBitcoin();
    return offer;
}

CoolerPrice CoolerUpgrade::GetRealPrice(const CoolerUpgradeOffer& offer)
{
    return CoolerPrice{offer.batteryLevel, offer.priceInBatteries, offer.priceInBitcoin};
}

CoolerPrice CoolerUpgrade::GetDiscountPrice(const CoolerUpgradeOffer& offer)
{
    return CoolerPrice{offer.batteryLevel, offer.priceInBatteries - GetBatteryDiscount(offer.priceInBatteries),
                       offer.priceInBitcoin - GetBitcoinDiscount(offer.priceInBitcoin)};
}

bool CoolerUpgrade::HasBatteries(const CoolerPrice& price)
{
    return GameDataController::engine->GetBatteryAmount(price.batteryLevel) >= price.batteryAmount;
}

bool CoolerUpgrade::HasBitcoin(const CoolerPrice& price)
{
    return CryptaData::GetBitcoinAmount() >= price.bitcoinAmount;
}

bool CoolerUpgrade::IsAffordable(const CoolerPrice& price)
{
    return HasBatteries(price) && HasBitcoin(price);
}

bool CoolerUpgrade::IsRaiseOffered(const Cooler& cooler)
{
    return cooler.GetLevel() < cooler.GetMaxLevel() - 1;
}

bool CoolerUpgrade::PayRealPrice(const CoolerUpgradeOffer& offer)
{
    return Pay(offer, GetRealPrice(offer));
}

bool CoolerUpgrade::PayDiscountPrice(const CoolerUpgradeOffer& offer)
{
    return Pay(offer, GetDiscountPrice(offer));
}

bool CoolerUpgrade::Pay(const CoolerUpgradeOffer& offer, const CoolerPrice& price)
{
    if(offer.coolerId < 1 || offer.coolerId > CoolerData::kCoolerCount)
    {
        Log::Error("CoolerUpgrade: there is no cooler " + std::to_string(offer.coolerId) + ".");
        return false;
    }
    // The screens offer a purchase only when it is affordable, but a second press in the same frame, or a stock
    // spent elsewhere while the discount ad ran, must not pay with batteries or Bitcoin the player does not have.
    if(offer.coolerLevel < 1 || offer.coolerLevel >= CoolerData::kMaxReachableLevel)
    {
        Log::Error("CoolerUpgrade: cooler " + std::to_string(offer.coolerId) + " cannot be raised from level " +
                   std::to_string(offer.coolerLevel) + ".");
        return false;
    }
    // An offer made at an earlier level (a second press on a popup that already paid) would pay again for the
    // level just bought.
    if(offer.coolerLevel != CoolerData::GetCooler(offer.coolerId).GetLevel())
    {
        Log::Error("CoolerUpgrade: the offer for cooler " + std::to_string(offer.coolerId) + " was made at level " +
                   std::to_string(offer.coolerLevel) + ", which the cooler has left; nothing paid.");
        return false;
    }
    if(!IsAffordable(price))
    {
        Log::Error("CoolerUpgrade: the raise of cooler " + std::to_string(offer.coolerId) +
                   " is not covered by the batteries and Bitcoin held; nothing paid.");
        return false;
    }

    GameDataController& keeper = *GameDataController::engine;
    // Batteries, the Bitcoin held (saved with the other held amounts) and the new level are one group of writes.
    auto group = keeper.Transaction();
    keeper.UpdateBatteryList(price.batteryLevel, -price.batteryAmount);
    CryptaData::UpdateBitcoinAmount(-price.bitcoinAmount);
    CryptaData::SaveCryptaMiningData();
    keeper.SetCoolerUpgradeLevel(offer.coolerId, offer.coolerLevel + 1);
    group.Commit();
    CoolerData::UpdateCoolerUpgradeListLevel();
    CryptaData::RecalculateMiningAmounts();
    CryptaData::RecalculateCryptaSellRates(1.);
    if(offer.coolerId == kItemPriceCooler)
        ItemData::UpdateItemsListDataPrice();
    else if(offer.coolerId == kWorkerPriceCooler)
        WorkerData::UpdateWorkerListPrice();
    return true;
}

} // namespace crypta

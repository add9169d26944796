#pragma once
// Raising a cooler by one level: the price with and without the ad discount, affordability, and the two
// purchases with their effects on mining, prices, items and workers.

#include "catalogues/Cooler.h"

namespace crypta {

// What the purchase popup captured when it was opened: the cooler, its level then and the price of the raise.
struct CoolerUpgradeOffer {
    int coolerId = 0;
    int coolerLevel = 0;
    int batteryLevel = 0;
    int priceInBatteries = 0;
    double priceInBitcoin = 0.;
};

// A price in batteries of one level plus mined Bitcoin.
struct CoolerPrice {
    int batteryLevel = 0;
    int batteryAmount = 0;
    double bitcoinAmount = 0.;
};

// Contract: GameDataController::engine exists. Sounds are the screens' part.
class CoolerUpgrade {
public:
    // The discount (30 %) of a battery price: B x 30 / 100 to the nearest whole number, halves to the even
    // neighbour (5 -> 2, 15 -> 4, 25 -> 8).
    static int GetBatteryDiscount(int priceInBatteries);
    // The discount of a Bitcoin price: X x 30 / 100 in double precision, to the nearest whole number, halves to
    // the even neighbour (5 -> 2, 1e21 -> 3e20).
    static double GetBitcoinDiscount(double priceInBitcoin);

    // The offer of a raise from the cooler's current level (what the card hands the purchase popup).
    static CoolerUpgradeOffer MakeOffer(int coolerId);
    // The full price of an offer.
    static CoolerPrice GetRealPrice(const CoolerUpgradeOffer& offer);
    // The price after the ad discount.
    static CoolerPrice GetDiscountPrice(const CoolerUpgradeOffer& offer);
    // Whether the battery stock and the mined Bitcoin cover the price.
    static bool IsAffordable(const CoolerPrice& price);
    // Whether the battery part of the price is in stock / the Bitcoin part is held (the card's two messages).
    static bool HasBatteries(const CoolerPrice& price);
    static bool HasBitcoin(const CoolerPrice& price);
    // Whether a raise is offered: below level 80.
    static bool IsRaiseOffered(const Cooler& cooler);

    // The purchase at the full price (PopupUpgradeCoolerController.PayRealPrice), in this order: batteries and
    // Bitcoin taken, level + 1 saved, the catalogue takes the level, mining amounts and selling prices are
    // recomputed, then item prices (cooler 7) or worker prices (cooler 5). The caller redraws the cooler list.
    // Returns false (nothing changed) when the raise is not offered or the price is not covered.
    static bool PayRealPrice(const CoolerUpgradeOffer& offer);
    // The same at the discounted price, after the discount ad was watched (PayDiscountPrice).
    static bool PayDiscountPrice(const CoolerUpgradeOffer& offer);

private:
    static bool Pay(const CoolerUpgradeOffer& offer, const CoolerPrice& price);
};

} // namespace crypta

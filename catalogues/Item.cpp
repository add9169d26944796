/*
 * Stores one item row and answers for its coin weights and its price.
 */
#include "catalogues/Item.h"

#include <utility>

namespace crypta {

Item::Item(int index, std::string nameKey, std::string title, double priceBase, double price,
           int insertedBatteryLevel, ItemMiningCoins miningCoins)
    : index(index), level(index), insertedBatteryLevel(insertedBatteryLevel), price(price), priceBase(priceBase),
      title(std::move(title)), nameKey(std::move(nameKey)), miningCoins(std::move(miningCoins))
{
}

float Item::GetCoinWeight(int coinIndex) const
{
    for(const auto& [coin, weight] : miningCoins)
        if(coin == coinIndex)
            return weight;
    return 0.f;
}

// Starts from priceBase and not from the present price, so repeated updates do not add up: base
// 2500 with factor 0.5 gives 1250 each time.
void Item::UpdatePrice(double newDiscount)
{
    price = priceBase * newDiscount;
}

} // namespace crypta

/*
 * Builds crypta records and applies changes to the held amount.
 */
#include "economy/Crypta.h"

#include "engine/Log.h"

#include <cmath>
#include <utility>

namespace crypta {

Crypta::Crypta(std::string code, std::string nameKey, std::string name, double amount, int index,
               CryptaPrice cryptaPrice, BonusMining bonusMining)
    : code(std::move(code)), nameKey(std::move(nameKey)), name(std::move(name)), amount(amount), index(index),
      bonusMining(bonusMining), cryptaPrice(cryptaPrice)
{
}

void Crypta::UpdateAmount(double amountData)
{
    // The sum is checked before it is stored, so an overflow to infinity or a NaN leaves the old
    // amount in place.
    double result = amount + amountData;
    if(!std::isfinite(result))
    {
        Log::Error("Crypta " + code + ": refused to change the held amount to a value that is not a finite number");
        return;
    }
    amount = result;
}

} // namespace crypta

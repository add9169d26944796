#include "economy/BonusMining.h"

#include <cmath>

namespace crypta {

BonusMining::BonusMining(double level, double startPrice) : startPrice(startPrice)
{
    ApplyLevel(level);
}

void BonusMining::ApplyLevel(double newLevel)
{
    level = newLevel;
    step1price = Step1Price(startPrice, level);
    step10price = Step10Price(startPrice, level);
    multiplicator = Multiplicator(level);
}

double BonusMining::Step1Price(double startPrice, double level)
{
    return startPrice * std::pow(1.5, level);
}

double BonusMining::Step10Price(double startPrice, double level)
{
    // 112.33 rather than the 113.33 the next ten single prices add up to: buying ten at once is a little cheaper.
    return startPrice * std::pow(1.5, level) * 112.33;
}

double BonusMining::Multiplicator(double level)
{
    return level * (level + 1.) * 0.5 + 1.;
}

} // namespace crypta

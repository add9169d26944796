#pragma once
namespace crypta {

// The bonus mining record of one crypta: levels bought with money and what they cost and give.

// Levels raise the crypta's mining multiplicator; each further level costs half as much again as the last.
// With S = startPrice and n = level: step1price = S × 1.5^n, step10price = S × 1.5^n × 112.33,
// multiplicator = n × (n + 1) × 0.5 + 1.
class BonusMining {
public:
    BonusMining() = default;
    // A record at that level, its prices and multiplicator set by the law.
    BonusMining(double level, double startPrice);

    double level = 0.;          // bonus mining levels bought (whole numbers from 0)
    double startPrice = 0.;     // money price of the first level
    double step1price = 0.;     // money price of the next single level
    double step10price = 0.;    // money price of the next ten levels
    double multiplicator = 1.;  // factor on the crypta's mining amounts

    // Sets the level and recomputes the two prices and the multiplicator from this record's own start price.
    void ApplyLevel(double newLevel);

    // The law, for any start price and level.
    static double Step1Price(double startPrice, double level);
    static double Step10Price(double startPrice, double level);
    static double Multiplicator(double level);

    double GetLevel() const { return level; }
    void SetLevel(double value) { level = value; }
    double GetStartPrice() const { return startPrice; }
    void SetStartPrice(double value) { startPrice = value; }
    double GetStep1Price() const { return step1price; }
    void SetStep1Price(double value) { step1price = value; }
    double GetStep10Price() const { return step10price; }
    void SetStep10Price(double value) { step10price = value; }
    double GetMultiplicator() const { return multiplicator; }
    void SetMultiplicator(double value) { multiplicator = value; }
};

} // namespace crypta

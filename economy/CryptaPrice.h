#pragma once
namespace crypta {

// The sell price record of one crypta.

// The price a crypta sells for: its fixed default, the centre it drifts around and the last two drift results.
// All four start at the default price.
class CryptaPrice {
public:
    CryptaPrice() = default;
    explicit CryptaPrice(double defaultPrice)
        : defaultPrice(defaultPrice), upgradedPrice(defaultPrice), oldPrice(defaultPrice), newPrice(defaultPrice)
    {
    }

    double defaultPrice = 0.;   // money per unit from the crypta table; never changes
    double upgradedPrice = 0.;  // centre of the drift: the default raised by coolers, active crystals and boost
    double oldPrice = 0.;       // the sell price before the last drift step
    double newPrice = 0.;       // the current sell price, paid per unit when selling

    double GetDefaultPrice() const { return defaultPrice; }
    void SetDefaultPrice(double value) { defaultPrice = value; }
    double GetUpgradedPrice() const { return upgradedPrice; }
    void SetUpgradedPrice(double value) { upgradedPrice = value; }
    double GetOldPrice() const { return oldPrice; }
    void SetOldPrice(double value) { oldPrice = value; }
    double GetNewPrice() const { return newPrice; }
    void SetNewPrice(double value) { newPrice = value; }
};

} // namespace crypta

#pragma once
// The game's number conversions, one helper each, so every rule that rounds or widens does it the same way.

#include <cmath>
#include <concepts>

namespace crypta {

// Nearest whole number; a value exactly halfway goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Used where the game rounds the way its original platform's default rounding does (banker's rounding).
// Computed in the argument's own type: a float stays a float holding a whole number, a double a double.
template<std::floating_point Real>
inline Real RoundHalfToEven(Real value)
{
    // Computed explicitly rather than with std::nearbyint, whose result depends on the current rounding mode.
    const Real half = Real(0.5);
    Real floor = std::floor(value);
    Real diff = value - floor;
    if(diff > half)
        return floor + Real(1);
    if(diff < half)
        return floor;
    return std::fmod(floor, Real(2)) == Real(0) ? floor : floor + Real(1);
}

// Nearest whole number; a value exactly halfway goes away from zero (2.5 -> 3, -2.5 -> -3).
inline double RoundHalfAwayFromZero(double value)
{
    return std::round(value);
}

// A 32-bit float used in double arithmetic: the exact value of the float, not the decimal it was written as
// (1.3f widens to 1.2999999523162842).
inline double WidenFloat(float value)
{
    return static_cast<double>(value);
}

// A double narrowed to a 32-bit float (to nearest), as the rules do where they say "converted to a 32-bit float".
inline float NarrowToFloat(double value)
{
    return static_cast<float>(value);
}

} // namespace crypta

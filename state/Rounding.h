#pragma once
// The game's number conversions, one helper each, so every rule that rounds or widens does it the same way.

#include <cmath>

// Nearest whole number; a value exactly halfway goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Used where the game rounds the way its original platform's default rounding does (banker's rounding).
inline double RoundHalfToEven(double value)
{
    // Computed explicitly rather than with std::nearbyint, whose result depends on the current rounding mode.
    double floor = std::floor(value);
    double diff = value - floor;
    if(diff > 0.5)
        return floor + 1.;
    if(diff < 0.5)
        return floor;
    return std::fmod(floor, 2.) == 0. ? floor : floor + 1.;
}

// The same for a 32-bit float, computed in float (the result is a float holding a whole number).
inline float RoundHalfToEven(float value)
{
    float floor = std::floor(value);
    float diff = value - floor;
    if(diff > 0.5f)
        return floor + 1.f;
    if(diff < 0.5f)
        return floor;
    return std::fmod(floor, 2.f) == 0.f ? floor : floor + 1.f;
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

#pragma once
// The saved text form of a double (money, crystals, totals): 15 significant digits, period as separator.

#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// Writes and reads number text. The written form keeps 15 significant digits, so a value written and read back
// is the value rounded to 15 digits (amounts above 10^15 lose their low digits at each write). Both directions
// ignore the device's locale.
class NumberText {
public:
    // A finite value as at most 15 significant decimal digits: value = ±d1.d2d3… × 10^exponent.
    struct Digits {
        char digits[15];
        int count = 0;      // 1 to 15; no trailing zeros; the single digit '0' for zero
        int exponent = 0;
        bool negative = false;
    };

    // The value rounded to 15 significant digits, halves (exact ties of the binary value) away from zero.
    // Contract: value is finite.
    static Digits SignificantDigits(double value);

    // Adds one unit in the last of the first `count` digit characters (rounding a shortened form up). True when
    // the carry ran out of digits: they then read "10…0" and the caller raises the exponent.
    static bool IncrementDigits(char* digits, int count);

    // "0", "0.5", "1234.5", "250000", "-3.25"; scientific from 10^15 and below 10^-4: "1E+15",
    // "1.23456789012346E+17", "1.5E-05". Negative zero is written "0". NaN and infinities are written "NaN",
    // "Infinity" and "-Infinity" (the game never stores them, and Parse rejects these texts).
    static std::string Format(double value);

    // Reads "[ws][+|-]digits[.digits][(e|E)[+|-]digits][ws]" (digits may be missing on one side of the
    // point, not both). Nothing for any other text, for "NaN"/"Infinity" and for magnitudes beyond the double
    // range; magnitudes too small for a double read as zero.
    static std::optional<double> Parse(std::string_view text);
};

} // namespace crypta

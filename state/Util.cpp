/*
 * Turns large quantities into short display text and starts the popups' fade. FormatNumber settles
 * NaN and infinities first, then picks a unit by size and passes the quotient to one of two digit
 * formatters. Both round on the decimal digits, where a carry through all nines raises the
 * exponent.
 */
#include "state/Util.h"

#include "state/NumberText.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace crypta {

namespace {
// The "0.#" pattern followed by the suffix: at least one integer digit, at most one fraction digit.
std::string OneFractionDigit(double value, std::string_view suffix)
{
    NumberText::Digits number = NumberText::SignificantDigits(value);
    char* digits = number.digits;
    int count = number.count;
    int exponent = number.exponent;

    // Digits down to the tenths place; the next one decides the rounding.
    const int keep = exponent + 2;
    // For 12.35 the exponent is 1 and keep is 3, so the fourth digit, 5, rounds 12.3 up to 12.4.
    if(keep < count)
    {
        bool up = keep >= 0 && digits[keep] >= '5';
        count = keep < 0 ? 0 : keep;
        if(up)
        {
            // No digit is kept but the first dropped one rounds up: 0.05 becomes a single 1 in the
            // tenths place, giving "0.1".
            if(count == 0)
            {
                digits[0] = '1';
                count = 1;
                exponent = -1;
            }
            else if(NumberText::IncrementDigits(digits, count))
                ++exponent;
        }
    }
    bool zero = true;
    for(int i = 0; i < count; ++i)
        zero = zero && digits[i] == '0';
    // Returning before the sign is written keeps a small negative value from printing as "-0".
    if(count == 0 || zero)
        return std::string("0").append(suffix);

    std::string out;
    out.reserve(static_cast<size_t>(exponent > 0 ? exponent : 0) + 4 + suffix.size());
    if(number.negative)
        out += '-';
    if(exponent < 0)
        out += '0';
    // Fills with zeros when the digits end before the units place.
    for(int i = 0; i <= exponent; ++i)
        out += i < count ? digits[i] : '0';
    const int tenths = exponent + 1;
    if(tenths >= 0 && tenths < count && digits[tenths] != '0')
    {
        out += '.';
        out += digits[tenths];
    }
    out.append(suffix);
    return out;
}

// The "0.0e+0" pattern: one integer digit, exactly one fraction digit, the exponent's sign always shown.
std::string Scientific(double value)
{
    NumberText::Digits number = NumberText::SignificantDigits(value);
    char* digits = number.digits;
    int exponent = number.exponent;
    // 9.96e12 carries here, giving "1.0e+13".
    if(number.count > 2 && digits[2] >= '5' && NumberText::IncrementDigits(digits, 2))
        ++exponent;
    // Sign, two digits, point, e and exponent sign take six characters and a double's exponent at
    // most three more, so the text fits.
    char text[16];
    char* out = text;
    if(number.negative)
        *out++ = '-';
    *out++ = digits[0];
    *out++ = '.';
    *out++ = number.count > 1 ? digits[1] : '0';
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    out = std::to_chars(out, text + sizeof text, exponent < 0 ? -exponent : exponent).ptr;
    return std::string(text, out);
}
}

std::string Util::FormatNumber(double number)
{
    // NaN fails every comparison below, so it has to be caught before them.
    if(std::isnan(number))
        return "NaN";
    if(std::isinf(number))
        return number > 0. ? "\u221E" : "-\u221E";
    if(number >= 1e12)
        return Scientific(number);
    if(number >= 1e9)
        return OneFractionDigit(number / 1e9, "B");
    if(number >= 1e6)
        return OneFractionDigit(number / 1e6, "M");
    if(number >= 1000.)
        return OneFractionDigit(number / 1000., "K");
    return OneFractionDigit(number, "");
}

void Util::PopupFadeIn(GameObject* fadeObject, float startValue, float endValue, float endDuration)
{
    if(!fadeObject || fadeObject->IsDestroyed())
        return;
    // Set before the object is shown, so that it does not appear at its earlier opacity.
    fadeObject->groupOpacity = startValue;
    fadeObject->SetActive(true);
    DoFade(fadeObject, endValue, endDuration).SetEase(Ease::OutCirc);
}

} // namespace crypta

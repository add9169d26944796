#include "state/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace crypta {

namespace {
// Reads the "d.ddd…e±xx" output of to_chars(scientific) into its digits and exponent.
int ReadScientific(const char* begin, const char* end, char* digits)
{
    int count = 0;
    const char* p = begin;
    for(; p != end && *p != 'e'; ++p)
        if(*p != '.')
            digits[count++] = *p;
    int exponent = 0;
    // to_chars always writes the exponent's sign and digits after 'e'.
    std::from_chars(p + 2, end, exponent);
    return p[1] == '-' ? -exponent : exponent;
}

// Whether the binary value is exactly the 16-digit decimal ending in 5 that to_chars printed, a midpoint between
// two 15-digit neighbours. Such a decimal is a double only between about 10^-7 and 10^17; there the first 46
// digits of the value's expansion are enough to show any difference from it.
bool IsExactTie(double magnitude, const char* sixteen, int exponent)
{
    if(exponent < -8 || exponent > 17)
        return false;
    char text[80];
    char expansion[48];
    auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 45);
    if(ReadScientific(text, written.ptr, expansion) != exponent || std::memcmp(expansion, sixteen, 16) != 0)
        return false;
    for(int i = 16; i < 46; ++i)
        if(expansion[i] != '0')
            return false;
    return true;
}

// The decimal exponent of the first non-zero digit of "integer.fraction" (zero when there is none).
long long LeadingExponent(const char* integerStart, const char* integerEnd, const char* fractionStart,
                          const char* fractionEnd)
{
    for(const char* q = integerStart; q != integerEnd; ++q)
        if(*q != '0')
            return (integerEnd - q) - 1;
    for(const char* q = fractionStart; q != fractionEnd; ++q)
        if(*q != '0')
            return -((q - fractionStart) + 1);
    return 0;
}

// Whether an overflowing decimal is at most 1.79769313486232E+308, the text the largest doubles are written as
// (their 15-digit rounding lies just past the double range).
bool IsWithinFifteenDigitsOfLargest(const char* mantissaStart, const char* mantissaEnd, long long exponent)
{
    std::string scaled(mantissaStart, mantissaEnd);
    scaled += 'e';
    scaled += std::to_string(exponent - 300);
    double reduced = 0.;
    auto read = std::from_chars(scaled.data(), scaled.data() + scaled.size(), reduced);
    return read.ec == std::errc{} && reduced <= 1.79769313486232e8;
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
}

bool NumberText::IncrementDigits(char* digits, int count)
{
    for(int i = count - 1; i >= 0; --i)
    {
        if(digits[i] != '9')
        {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits[0] = '1';
    return true;
}

NumberText::Digits NumberText::SignificantDigits(double value)
{
    Digits result;
    result.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if(magnitude == 0.)
    {
        result.digits[0] = '0';
        result.count = 1;
        result.negative = false;
        return result;
    }

    // Sixteen correctly rounded digits decide the fifteenth unless the sixteenth is a 5: only then can the
    // first rounding have carried the value across the midpoint.
    char text[80];
    char sixteen[16];
    auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 15);
    int exponent = ReadScientific(text, written.ptr, sixteen);
    std::memcpy(result.digits, sixteen, 15);
    if(sixteen[15] != '5')
    {
        if(sixteen[15] > '5' && IncrementDigits(result.digits, 15))
            ++exponent;
    }
    else if(IsExactTie(magnitude, sixteen, exponent))
    {
        if(IncrementDigits(result.digits, 15))
            ++exponent;
    }
    else
    {
        written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14);
        exponent = ReadScientific(text, written.ptr, result.digits);
    }

    int count = 15;
    while(count > 1 && result.digits[count - 1] == '0')
        --count;
    result.count = count;
    result.exponent = exponent;
    return result;
}

std::string NumberText::Format(double value)
{
    if(std::isnan(value))
        return "NaN";
    if(std::isinf(value))
        return value > 0. ? "Infinity" : "-Infinity";

    Digits number = SignificantDigits(value);
    char text[32];
    char* out = text;
    if(number.negative)
        *out++ = '-';
    const int exponent = number.exponent;
    if(exponent >= 15 || exponent < -4)
    {
        *out++ = number.digits[0];
        if(number.count > 1)
        {
            *out++ = '.';
            for(int i = 1; i < number.count; ++i)
                *out++ = number.digits[i];
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        if(magnitude < 10)
            *out++ = '0';
        out = std::to_chars(out, text + sizeof text, magnitude).ptr;
    }
    else if(exponent >= 0)
    {
        for(int i = 0; i <= exponent; ++i)
            *out++ = i < number.count ? number.digits[i] : '0';
        if(number.count > exponent + 1)
        {
            *out++ = '.';
            for(int i = exponent + 1; i < number.count; ++i)
                *out++ = number.digits[i];
        }
    }
    else
    {
        *out++ = '0';
        *out++ = '.';
        for(int i = -1; i > exponent; --i)
            *out++ = '0';
        for(int i = 0; i < number.count; ++i)
            *out++ = number.digits[i];
    }
    return std::string(text, out);
}

std::optional<double> NumberText::Parse(std::string_view text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while(p != end && IsSpace(*p))
        ++p;
    while(end != p && IsSpace(end[-1]))
        --end;

    bool negative = false;
    if(p != end && (*p == '+' || *p == '-'))
    {
        negative = *p == '-';
        ++p;
    }
    // Check the shape here: from_chars alone would also take "inf", "nan" and a second sign.
    const char* numberStart = p;
    const char* integerStart = p;
    while(p != end && IsDigit(*p))
        ++p;
    const char* integerEnd = p;
    const char* fractionStart = p;
    const char* fractionEnd = p;
    if(p != end && *p == '.')
    {
        fractionStart = ++p;
        while(p != end && IsDigit(*p))
            ++p;
        fractionEnd = p;
    }
    if(integerStart == integerEnd && fractionStart == fractionEnd)
        return std::nullopt;
    long long exponent = 0;
    if(p != end && (*p == 'e' || *p == 'E'))
    {
        ++p;
        bool negativeExponent = false;
        if(p != end && (*p == '+' || *p == '-'))
        {
            negativeExponent = *p == '-';
            ++p;
        }
        if(p == end || !IsDigit(*p))
            return std::nullopt;
        for(; p != end && IsDigit(*p); ++p)
            if(exponent < 1'000'000'000)
                exponent = exponent * 10 + (*p - '0');
        if(negativeExponent)
            exponent = -exponent;
    }
    if(p != end)
        return std::nullopt;

    double magnitude = 0.;
    auto read = std::from_chars(numberStart, end, magnitude, std::chars_format::general);
    if(read.ptr != end)
        return std::nullopt;
    if(read.ec == std::errc::result_out_of_range)
    {
        // Too small for a double reads as zero.
        if(LeadingExponent(integerStart, integerEnd, fractionStart, fractionEnd) + exponent < 0)
            magnitude = 0.;
        else if(IsWithinFifteenDigitsOfLargest(numberStart, fractionEnd, exponent))
            magnitude = std::numeric_limits<double>::max();
        else
            return std::nullopt;
    }
    else if(read.ec != std::errc{} || !std::isfinite(magnitude))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

} // namespace crypta

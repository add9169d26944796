/*
 * Pins how doubles turn into text and how text turns back into doubles. A table for each direction
 * runs through its own parameterised test, with Format checked against exact strings and Parse
 * against an optional that is empty when the text is refused. The plain tests below chain the two,
 * because Format keeps at most 15 significant digits and the value read back can differ from the
 * one written. The last test looks at the split into sign, digits and exponent.
 */
#include "state/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace crypta;

namespace {
// A row keeps a bare pointer, so its text has to be a literal or something else that outlives the
// test run.
struct FormatCase {
    double value;
    const char* text;
};

class NumberTextFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberTextFormat, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(NumberText::Format(GetParam().value), GetParam().text) << "value " << GetParam().value;
}

// Plain notation covers decimal exponents from -4 to 14: 0.0001 stays plain but 0.00001 turns into
// 1E-05, and 999999999999999 stays plain but 1e15 turns into 1E+15. The exponent has a sign and at
// least two digits. Zeros at the end of the fraction go after rounding: 2.2250738585072014e-308
// rounds to 2.22507385850720 and loses its last digit. Negative zero prints without its sign.
INSTANTIATE_TEST_SUITE_P(Table, NumberTextFormat, testing::Values(
    FormatCase{0., "0"},
    FormatCase{-0., "0"},
    FormatCase{0.5, "0.5"},
    FormatCase{1234.5, "1234.5"},
    FormatCase{250000., "250000"},
    FormatCase{-250000., "-250000"},
    FormatCase{-3.25, "-3.25"},
    FormatCase{10000000., "10000000"},
    FormatCase{0.1, "0.1"},
    FormatCase{0.1 + 0.2, "0.3"},
    FormatCase{1. / 3., "0.333333333333333"},
    FormatCase{2. / 3., "0.666666666666667"},
    FormatCase{-2. / 3., "-0.666666666666667"},
    FormatCase{123456789012345., "123456789012345"},
    FormatCase{999999999999999., "999999999999999"},
    // Rounding to 15 digits can reach the next power of ten and so the scientific form.
    FormatCase{999999999999999.9, "1E+15"},
    FormatCase{1e15, "1E+15"},
    FormatCase{-1e15, "-1E+15"},
    FormatCase{1234567890123456., "1.23456789012346E+15"},
    FormatCase{1.23456789012345678e17, "1.23456789012346E+17"},
    FormatCase{1e100, "1E+100"},
    FormatCase{1.7976931348623157e308, "1.79769313486232E+308"},
    FormatCase{0.0001, "0.0001"},
    FormatCase{0.00012345, "0.00012345"},
    FormatCase{0.00001, "1E-05"},
    FormatCase{1.5e-5, "1.5E-05"},
    FormatCase{-1.5e-5, "-1.5E-05"},
    FormatCase{1e-10, "1E-10"},
    FormatCase{2.2250738585072014e-308, "2.2250738585072E-308"},
    FormatCase{4.9406564584124654e-324, "4.94065645841247E-324"},
    // Exact midpoints between two 15-digit neighbours go away from zero.
    FormatCase{100000000000000.5, "100000000000001"},
    FormatCase{100000000000001.5, "100000000000002"},
    FormatCase{-100000000000000.5, "-100000000000001"},
    FormatCase{12345678901234.25, "12345678901234.3"},
    FormatCase{12345678901234.75, "12345678901234.8"},
    // Just off a midpoint, the nearer neighbour wins.
    FormatCase{100000000000000.484375, "100000000000000"},
    FormatCase{100000000000000.515625, "100000000000001"},
    FormatCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
    FormatCase{std::numeric_limits<double>::infinity(), "Infinity"},
    FormatCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

// The text is owned here, unlike in FormatCase, because two rows build theirs at run time from 15
// digits and 294 zeros.
struct ParseCase {
    std::string text;
    std::optional<double> value;
};

class NumberTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberTextParse, ReadsLenientDecimalText)
{
    std::optional<double> read = NumberText::Parse(GetParam().text);
    // A fatal check: going on after a mismatch could dereference the empty optional of a row that
    // expects a refusal.
    ASSERT_EQ(read.has_value(), GetParam().value.has_value()) << '"' << GetParam().text << '"';
    if(read)
    {
        EXPECT_EQ(*read, *GetParam().value) << '"' << GetParam().text << '"';
        // -0. and 0. compare equal, so the sign needs its own check. The row "-1E-400" depends on
        // it: the number is too small for a double and must read as negative zero.
        EXPECT_EQ(std::signbit(*read), std::signbit(*GetParam().value)) << '"' << GetParam().text << '"';
    }
}

// Space around the number, a leading sign, a bare point on either side and both cases of the
// exponent letter are accepted. Space inside, commas, hexadecimal and words are refused, among
// them the NaN and Infinity that Format itself writes. Too small reads as zero, too large is
// refused, with one exception: 1.79769313486232E+308 is above the largest double,
// 1.7976931348623157E+308, yet reads as that double. One unit more in the 15th digit, and it is
// refused.
INSTANTIATE_TEST_SUITE_P(Table, NumberTextParse, testing::Values(
    ParseCase{"0", 0.},
    ParseCase{"0.5", 0.5},
    ParseCase{"250000", 250000.},
    ParseCase{"-5000", -5000.},
    ParseCase{"+12.5", 12.5},
    ParseCase{".5", 0.5},
    ParseCase{"-.5", -0.5},
    ParseCase{"5.", 5.},
    ParseCase{"1E+15", 1e15},
    ParseCase{"1e15", 1e15},
    ParseCase{"1.5E-05", 1.5e-5},
    ParseCase{"1.23456789012346E+17", 1.23456789012346e17},
    ParseCase{"  42 ", 42.},
    ParseCase{"\t\r\n7\n", 7.},
    ParseCase{"0001.2500", 1.25},
    ParseCase{"1E-400", 0.},
    ParseCase{"-1E-400", -0.},
    ParseCase{"0.000000000000000000000000001e-300", 0.},
    // The 15-digit text of the largest doubles lies just past the double range.
    ParseCase{"1.79769313486232E+308", std::numeric_limits<double>::max()},
    ParseCase{"-1.79769313486232E+308", -std::numeric_limits<double>::max()},
    ParseCase{"179769313486232" + std::string(294, '0'), std::numeric_limits<double>::max()},
    ParseCase{"179769313486233" + std::string(294, '0'), std::nullopt},
    ParseCase{"1.79769313486233E+308", std::nullopt},
    ParseCase{"1.7976931348623157E+308", 1.7976931348623157e308},
    ParseCase{"4.94065645841247E-324", 4.9406564584124654e-324},
    ParseCase{"1E+400", std::nullopt},
    ParseCase{"", std::nullopt},
    ParseCase{"   ", std::nullopt},
    ParseCase{"-", std::nullopt},
    ParseCase{".", std::nullopt},
    ParseCase{"1e", std::nullopt},
    ParseCase{"1e+", std::nullopt},
    ParseCase{"e5", std::nullopt},
    ParseCase{"--5", std::nullopt},
    ParseCase{"+-5", std::nullopt},
    ParseCase{"- 5", std::nullopt},
    ParseCase{"5 5", std::nullopt},
    ParseCase{"1,5", std::nullopt},
    ParseCase{"1,000", std::nullopt},
    ParseCase{"0x10", std::nullopt},
    ParseCase{"12abc", std::nullopt},
    ParseCase{"NaN", std::nullopt},
    ParseCase{"nan", std::nullopt},
    ParseCase{"Infinity", std::nullopt},
    ParseCase{"-Infinity", std::nullopt},
    ParseCase{"inf", std::nullopt},
    ParseCase{"1.5.2", std::nullopt}));

// Rounding to 15 digits lifts the largest double to 1.79769313486232E+308, outside the range, so
// without the exception in Parse this text could not be read back.
TEST(NumberText, LargestDoubleSurvivesItsOwnText)
{
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(NumberText::Parse(NumberText::Format(largest)), largest);
    EXPECT_EQ(NumberText::Parse(NumberText::Format(-largest)), -largest);
}

TEST(NumberText, ReadsBackTheValueRoundedToFifteenDigits)
{
    const double values[] = {0.5, 1234.5, 1.23456789012345678e17, 1. / 3., 987654321.123456789, 1e-7, 6.02214076e23,
                             -42.4242424242424242, 4.9406564584124654e-324, 1e308};
    for(double value : values)
    {
        std::string text = NumberText::Format(value);
        std::optional<double> read = NumberText::Parse(text);
        ASSERT_TRUE(read) << text;
        // Rounding happens once: writing the value that was read gives the same text, so repeated
        // saving and loading does not drift.
        EXPECT_EQ(NumberText::Format(*read), text);
        // Rounding to 15 digits moves a value by at most 5e-15 of its size, which 1e-14 covers.
        // For 4.9406564584124654e-324 the product underflows to 0, so that value has to come back
        // exactly.
        EXPECT_NEAR(*read, value, std::fabs(value) * 1e-14) << text;
    }
    // The digits after the 15th are lost for good: the value read is the rounded one, not the one
    // written.
    EXPECT_EQ(*NumberText::Parse(NumberText::Format(1.23456789012345678e17)), 1.23456789012346e17);
}

TEST(NumberText, SignificantDigitsDropTrailingZeros)
{
    // 1200 is 1.2 x 10^3: the exponent belongs to the first digit, not to the last one kept, so
    // dropping the two zeros leaves it at 3.
    NumberText::Digits digits = NumberText::SignificantDigits(-1200.);
    EXPECT_TRUE(digits.negative);
    EXPECT_EQ(std::string(digits.digits, digits.count), "12");
    EXPECT_EQ(digits.exponent, 3);
    // Zero keeps a single digit, although dropping its trailing zeros would leave none.
    digits = NumberText::SignificantDigits(0.);
    EXPECT_EQ(std::string(digits.digits, digits.count), "0");
    EXPECT_EQ(digits.exponent, 0);
}
}

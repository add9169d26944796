/*
 * Checks the short form of a number: one fraction digit, a K, M or B from a thousand up, and
 * scientific form from 10^12. One table holds the cases and one parameterised test compares the
 * texts.
 */
#include "state/Util.h"

#include <gtest/gtest.h>

#include <limits>

using namespace crypta;

namespace {
// NumberTextTest.cpp has a struct of this name too. The unnamed namespace keeps the two apart when
// both are linked into one program.
struct FormatCase {
    double number;
    const char* text;
};

class UtilFormatNumber : public testing::TestWithParam<FormatCase> {};

TEST_P(UtilFormatNumber, ShortensWithSuffixOrScientificForm)
{
    EXPECT_EQ(Util::FormatNumber(GetParam().number), GetParam().text) << "number " << GetParam().number;
}

// The suffix follows the value before rounding: 999999 is 999.999 thousand and shows as 1000K, not
// 1M. Scientific form instead carries over, 9.96e12 giving 1.0e+13, and keeps its ".0" where the
// suffixed form drops it. Halves go away from zero, as 1050 to 1.1K and -0.05 to -0.1, but a
// result of zero has no sign. A long negative value is cut to 15 digits and filled with zeros.
INSTANTIATE_TEST_SUITE_P(Table, UtilFormatNumber, testing::Values(
    // Below 1000: one fraction digit at most.
    FormatCase{0., "0"},
    FormatCase{-0., "0"},
    FormatCase{12.34, "12.3"},
    FormatCase{12.35, "12.4"},  // the double is 12.3499999…, its 15-digit form 12.35
    FormatCase{1.45, "1.5"},
    FormatCase{0.15, "0.2"},
    FormatCase{0.25, "0.3"},
    FormatCase{0.04, "0"},
    FormatCase{0.05, "0.1"},
    FormatCase{0.0049, "0"},
    FormatCase{1e-300, "0"},
    FormatCase{5., "5"},
    FormatCase{5.04, "5"},
    FormatCase{999.9, "999.9"},
    FormatCase{999.94, "999.9"},
    FormatCase{999.96, "1000"},
    // Negative values never take a suffix.
    FormatCase{-2500., "-2500"},
    FormatCase{-5000., "-5000"},
    FormatCase{-1234.56, "-1234.6"},
    FormatCase{-0.05, "-0.1"},
    FormatCase{-0.04, "0"},
    FormatCase{-1e15, "-1000000000000000"},
    FormatCase{-1.23456789012345678e17, "-123456789012346000"},
    // Thousands.
    FormatCase{1000., "1K"},
    FormatCase{1049., "1K"},
    FormatCase{1050., "1.1K"},
    FormatCase{1500., "1.5K"},
    FormatCase{999999., "1000K"},
    FormatCase{999949., "999.9K"},
    // Millions.
    FormatCase{1e6, "1M"},
    FormatCase{1234567., "1.2M"},
    FormatCase{999999999., "1000M"},
    // Billions.
    FormatCase{1e9, "1B"},
    FormatCase{1.5e9, "1.5B"},
    FormatCase{2e9, "2B"},
    FormatCase{999999999999., "1000B"},
    // From 10^12 always scientific, whatever the size.
    FormatCase{1e12, "1.0e+12"},
    FormatCase{1.5e12, "1.5e+12"},
    FormatCase{2.25e12, "2.3e+12"},
    FormatCase{9.94e12, "9.9e+12"},
    FormatCase{9.96e12, "1.0e+13"},
    FormatCase{9.95e12, "1.0e+13"},
    FormatCase{2.345e20, "2.3e+20"},
    FormatCase{1e100, "1.0e+100"},
    FormatCase{std::numeric_limits<double>::max(), "1.8e+308"},
    // Values the game must never show, still a stable text.
    FormatCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
    FormatCase{std::numeric_limits<double>::infinity(), "\u221E"},
    FormatCase{-std::numeric_limits<double>::infinity(), "-\u221E"}));
}

/*
 * Checks the text form in which instants are saved, month/day/year with a 24-hour time, and its
 * reader. Format drops fractions of a second and clamps instants outside the years 1 to 9999 with
 * a log entry, so it always gives text that fits the form. Parse accepts that form and some looser
 * ones, including a 12-hour clock, and returns an empty optional for the rest. A round trip
 * therefore yields the instant floored to whole seconds.
 */
#include "state/DateTimeText.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace crypta;

namespace {
using namespace std::chrono;

// The fraction is added to the given second, so before 1970 as well it points forward in time:
// 23:59:59 with 500000 microseconds is half a second before the epoch.
DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s, int micro = 0)
{
    return DateTime{sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} + microseconds{micro}};
}

struct FormatCase {
    DateTime instant;
    const char* text;
};

// Fields are padded with zeros, the year to four digits, so 999 becomes 0999. A fraction is cut
// off and not rounded: 999999 microseconds still give second 04.
TEST(DateTimeText, WritesMonthDayYearAndTwentyFourHourTime)
{
    const FormatCase cases[] = {
        {At(2019, 5, 8, 8, 45, 4), "05/08/2019 08:45:04"},
        {At(2019, 5, 8, 8, 45, 4, 750000), "05/08/2019 08:45:04"},
        {At(2019, 5, 8, 20, 45, 4, 999999), "05/08/2019 20:45:04"},
        {At(2024, 12, 31, 23, 59, 59), "12/31/2024 23:59:59"},
        {At(2024, 2, 29, 0, 0, 0), "02/29/2024 00:00:00"},
        {At(1970, 1, 1, 0, 0, 0), "01/01/1970 00:00:00"},
        // Before 1970 the fraction still goes towards the earlier second.
        {At(1969, 12, 31, 23, 59, 59, 500000), "12/31/1969 23:59:59"},
        {At(1, 1, 1, 0, 0, 0), "01/01/0001 00:00:00"},
        {At(999, 3, 4, 5, 6, 7), "03/04/0999 05:06:07"},
        {At(9999, 12, 31, 23, 59, 59, 999999), "12/31/9999 23:59:59"},
    };
    for(const FormatCase& c : cases)
        EXPECT_EQ(DateTimeText::Format(c.instant), c.text);
}

// The second instant is one second below the lower end, as the chrono calendar has a year 0. The
// largest and smallest DateTime must be clamped too, without overflowing on the way.
TEST(DateTimeText, InstantsOutsideTheTextRangeAreWrittenAsItsEnds)
{
    LogCapture log;
    EXPECT_EQ(DateTimeText::Format(At(10000, 1, 1, 0, 0, 0)), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTimeText::Format(At(0, 12, 31, 23, 59, 59)), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTimeText::Format(DateTime::max()), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTimeText::Format(DateTime::min()), "01/01/0001 00:00:00");
    EXPECT_TRUE(log.Contains("outside the years 1 to 9999"));
}

struct ParseCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<DateTime> instant;
};

// The month comes first; month, day, hour, minute and second take one or two digits, the year
// exactly four. Seconds may be missing and blanks around the text are ignored. With AM or PM, in
// either case, the hour must be 1 to 12: 1 PM gives 13, 12 PM stays 12 and 12 AM becomes 0.
// Anything after that, such as a fraction or a zone, refuses the text.
TEST(DateTimeText, ReadsTheWrittenFormAndTheLenientForms)
{
    const DateTime morning = At(2019, 5, 8, 8, 45, 4);
    const ParseCase cases[] = {
        {"05/08/2019 08:45:04", morning},
        {"5/8/2019 08:45:04 AM", morning},
        {"5/8/2019 08:45:04 PM", At(2019, 5, 8, 20, 45, 4)},
        {"5/8/2019 8:45:04", morning},
        {"5/8/2019 8:45:04am", morning},
        {"5/8/2019 8:45:04 pm", At(2019, 5, 8, 20, 45, 4)},
        {"  05/08/2019   08:45:04 \n", morning},
        {"05/08/2019 08:45", At(2019, 5, 8, 8, 45, 0)},
        {"05/08/2019 8:5:4", At(2019, 5, 8, 8, 5, 4)},
        {"12/31/2024 23:59:59", At(2024, 12, 31, 23, 59, 59)},
        {"1/1/0001 00:00:00", At(1, 1, 1, 0, 0, 0)},
        {"12/31/9999 23:59:59", At(9999, 12, 31, 23, 59, 59)},
        // The 12-hour clock: 12 AM is midnight, 12 PM noon.
        {"5/8/2019 12:00:00 AM", At(2019, 5, 8, 0, 0, 0)},
        {"5/8/2019 12:30:00 PM", At(2019, 5, 8, 12, 30, 0)},
        {"5/8/2019 1:00:00 PM", At(2019, 5, 8, 13, 0, 0)},
        {"5/8/2019 11:59:59 PM", At(2019, 5, 8, 23, 59, 59)},
        // Leap years.
        {"02/29/2024 10:00:00", At(2024, 2, 29, 10, 0, 0)},
        {"02/29/2000 10:00:00", At(2000, 2, 29, 10, 0, 0)},
        {"02/29/2023 10:00:00", std::nullopt},
        {"02/29/1900 10:00:00", std::nullopt},
        {"04/31/2019 10:00:00", std::nullopt},
        {"13/01/2019 10:00:00", std::nullopt},
        {"00/01/2019 10:00:00", std::nullopt},
        {"01/00/2019 10:00:00", std::nullopt},
        {"01/32/2019 10:00:00", std::nullopt},
        {"01/01/0000 10:00:00", std::nullopt},
        {"01/01/2019 24:00:00", std::nullopt},
        {"01/01/2019 23:60:00", std::nullopt},
        {"01/01/2019 23:59:60", std::nullopt},
        {"01/01/2019 13:00:00 PM", std::nullopt},
        {"01/01/2019 00:30:00 AM", std::nullopt},
        {"01/01/2019 00:30:00 PM", std::nullopt},
        // Shapes the game never writes.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"05/08/2019", std::nullopt},
        {"05/08/19 08:45:04", std::nullopt},
        {"05/08/20190 08:45:04", std::nullopt},
        {"005/08/2019 08:45:04", std::nullopt},
        {"05/08/2019 008:45:04", std::nullopt},
        {"05/08/2019 08:45:004", std::nullopt},
        {"05/08/201908:45:04", std::nullopt},
        {"05-08-2019 08:45:04", std::nullopt},
        {"2019-05-08T08:45:04Z", std::nullopt},
        {"05/08/2019 08:45:04.750", std::nullopt},
        {"05/08/2019 08:45:04 Z", std::nullopt},
        {"05/08/2019 08:45:04 AMX", std::nullopt},
        {"05/08/2019 08:45:04 A", std::nullopt},
        {"05/08/2019 08:45:", std::nullopt},
        {"05/08/2019 08", std::nullopt},
        {"-5/08/2019 08:45:04", std::nullopt},
        {"+5/08/2019 08:45:04", std::nullopt},
    };
    for(const ParseCase& c : cases)
        EXPECT_EQ(DateTimeText::Parse(c.text), c.instant) << '"' << c.text << '"';
}

TEST(DateTimeText, StoredInstantReadsBackTruncatedToWholeSeconds)
{
    EXPECT_EQ(DateTimeText::Parse(DateTimeText::Format(At(2019, 5, 8, 8, 45, 4, 750000))), At(2019, 5, 8, 8, 45, 4));
    // Covers both ends of the range, the first second beyond a signed 32-bit time, and an instant
    // before 1970 with a fraction. There floor matters: 20:17:40 plus a microsecond must give
    // second 40, while rounding towards zero would give 41.
    for(DateTime instant : {At(1, 1, 1, 0, 0, 0), At(2038, 1, 19, 3, 14, 8), At(1969, 7, 20, 20, 17, 40, 1),
                            At(9999, 12, 31, 23, 59, 59)})
        EXPECT_EQ(DateTimeText::Parse(DateTimeText::Format(instant)), floor<seconds>(instant));
}

// Both spellings can stand for the same saved time, so they have to compare equal as instants
// though their texts differ.
TEST(DateTimeText, DefaultFarPastAndWrittenFormAreTheSameInstant)
{
    EXPECT_EQ(DateTimeText::Parse("5/8/2019 08:45:04 AM"), DateTimeText::Parse("05/08/2019 08:45:04"));
}
}

#pragma once
// The saved text form of an instant: "MM/dd/yyyy HH:mm:ss" in UTC, without a zone marker.

#include "engine/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// Writes and reads date-time text. Stored instants are always UTC; fractions of a second are not written, so an
// instant read back is the written one truncated to whole seconds. Both directions ignore the device's locale.
class DateTimeText {
public:
    // "05/08/2019 08:45:04" for 8 May 2019 08:45:04.750 UTC (24-hour clock, every field zero-padded). The date
    // range of the text is the years 1 to 9999; an instant outside it is logged and written as the nearest end
    // (01/01/0001 00:00:00 or 12/31/9999 23:59:59), so whatever is written can be read back.
    static std::string Format(DateTime instant);

    // Reads "M/d/yyyy H:mm[:ss][ AM|PM]", surrounded by optional whitespace: month, day, hour, minutes and
    // seconds of one or two digits, a four-digit year, the seconds optional, and an optional AM/PM designator
    // (any case, space before it optional) that switches to the 12-hour clock (hour 1 to 12; 12 AM is 00,
    // 12 PM is 12). Every field is range-checked, the day against its month and leap years. Nothing for any
    // other text (fractions of a second, zone markers, a date without a time included).
    static std::optional<DateTime> Parse(std::string_view text);
};

} // namespace crypta

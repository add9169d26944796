/*
 * Converts instants to fixed-width text and back with integer arithmetic on calendar fields, so no
 * locale or time zone setting takes part. Format floors to a whole second, clamps to the supported
 * range, then splits the result into date and time fields. Parse walks the text once with a Reader
 * whose position moves forward only. It checks the field ranges after the whole text has matched,
 * so no instant is built from a partly valid text.
 */
#include "state/DateTimeText.h"

#include "engine/Log.h"

namespace crypta {

namespace {
using namespace std::chrono;

constexpr sys_seconds earliest = sys_days{year{1} / January / 1};
constexpr sys_seconds latest = sys_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59};

// Fills the buffer from the right, so short values get leading zeros: 5 with width 2 gives "05".
// Needs a non-negative value and a width of at most 8; digits beyond the width are dropped.
void AppendDigits(std::string& out, int value, int width)
{
    char digits[8];
    for(int i = width - 1; i >= 0; --i)
    {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads between minDigits and maxDigits decimal digits.
class Reader {
public:
    explicit Reader(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}

    // Takes digits greedily up to maxDigits. With a maximum of 2, "123" stops after "12" and fails
    // on the "3". Callers ask for at most 4 digits, so value cannot overflow.
    bool Number(int minDigits, int maxDigits, int& value)
    {
        int count = 0;
        value = 0;
        while(p != end && count < maxDigits && *p >= '0' && *p <= '9')
        {
            value = value * 10 + (*p++ - '0');
            ++count;
        }
        // A further digit would make the field too long.
        return count >= minDigits && !(p != end && *p >= '0' && *p <= '9');
    }
    bool Literal(char c)
    {
        if(p == end || *p != c)
            return false;
        ++p;
        return true;
    }
    bool Peek(char c) const { return p != end && *p == c; }
    int SkipSpaces()
    {
        int count = 0;
        while(p != end && IsSpace(*p))
        {
            ++p;
            ++count;
        }
        return count;
    }
    // Reads "AM" or "PM" in any case; 0 for none (nothing consumed), 1 for AM, 2 for PM.
    int Designator()
    {
        // The second letter is tested first; the position moves only once both letters match.
        if(end - p < 2 || (p[1] != 'M' && p[1] != 'm'))
            return 0;
        int kind = (p[0] == 'A' || p[0] == 'a') ? 1 : (p[0] == 'P' || p[0] == 'p') ? 2 : 0;
        if(kind)
            p += 2;
        return kind;
    }
    bool AtEnd() const { return p == end; }

private:
    const char* p;
    const char* end;
};
}

std::string DateTimeText::Format(DateTime instant)
{
    // Floor rounds towards the past for instants before 1970 too, where a plain cast would round
    // up. A fraction after the last supported second still counts as in range.
    sys_seconds whole = floor<seconds>(instant);
    if(whole < earliest || whole > latest)
    {
        Log::Warning("DateTimeText: an instant outside the years 1 to 9999 is written as the nearest end of that range");
        whole = whole < earliest ? earliest : latest;
    }
    sys_days day = floor<days>(whole);
    year_month_day date{day};
    hh_mm_ss<seconds> time{whole - day};

    std::string out;
    out.reserve(19);
    AppendDigits(out, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    out += '/';
    AppendDigits(out, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    out += '/';
    AppendDigits(out, static_cast<int>(date.year()), 4);
    out += ' ';
    AppendDigits(out, static_cast<int>(time.hours().count()), 2);
    out += ':';
    AppendDigits(out, static_cast<int>(time.minutes().count()), 2);
    out += ':';
    AppendDigits(out, static_cast<int>(time.seconds().count()), 2);
    return out;
}

std::optional<DateTime> DateTimeText::Parse(std::string_view text)
{
    Reader in(text);
    int monthValue = 0, dayValue = 0, yearValue = 0, hour = 0, minute = 0, second = 0;
    in.SkipSpaces();
    if(!in.Number(1, 2, monthValue) || !in.Literal('/') || !in.Number(1, 2, dayValue) || !in.Literal('/') ||
       !in.Number(4, 4, yearValue))
        return std::nullopt;
    if(in.SkipSpaces() == 0)
        return std::nullopt;
    if(!in.Number(1, 2, hour) || !in.Literal(':') || !in.Number(1, 2, minute))
        return std::nullopt;
    if(in.Peek(':') && (!in.Literal(':') || !in.Number(1, 2, second)))
        return std::nullopt;
    in.SkipSpaces();
    int designator = in.Designator();
    in.SkipSpaces();
    // An unrecognised designator or trailing text was left unconsumed and is rejected here.
    if(!in.AtEnd())
        return std::nullopt;

    if(designator)
    {
        if(hour < 1 || hour > 12)
            return std::nullopt;
        // The remainder turns 12 into 0 before the PM shift: 12 AM gives 0, 12 PM gives 12, 3 PM
        // gives 15.
        hour %= 12;
        if(designator == 2)
            hour += 12;
    }
    if(yearValue < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Month and day have at most two digits, so they fit the calendar types; ok() then rejects
    // values such as month 13 or 29 February 2019.
    year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)}, day{static_cast<unsigned>(dayValue)}};
    if(!date.ok())
        return std::nullopt;
    return DateTime{sys_days{date} + hours{hour} + minutes{minute} + seconds{second}};
}

} // namespace crypta

/*
 * Checks and normalises the text fields of a leaderboard entry: device id, money, country and
 * player name. The checks keep no state and answer false or nothing on refusal, with a reason
 * written through an optional pointer by Fail. CleanName decodes to code points first, so that
 * Space and Invisible judge whole characters instead of bytes, and encodes what is left.
 */
#include "server/LeaderboardRules.h"

#include "server/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace crypta::server {
namespace {
// The constant false lets a caller refuse in a single return statement; why may be null.
bool Fail(std::string* why, const char* reason)
{
    if (why)
        *why = reason;
    return false;
}

// Characters that show nothing or change how the text around them is shown: stripped from names so that two
// rows cannot look alike, and a name cannot reverse or hide the rows after it.
bool Invisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

bool Space(char32_t c)
{
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}
} // namespace

bool ValidDeviceId(std::string_view id, std::string* why)
{
    if (id.empty())
        return Fail(why, "the device id is missing");
    if (id.size() > kMaxDeviceIdBytes)
        return Fail(why, "the device id is too long");
    for (unsigned char c : id)
        if (c <= 0x20 || c >= 0x7F)
            return Fail(why, "the device id holds a character other than printable ASCII");
    return true;
}

std::optional<double> ParseMoney(std::string_view text, std::string* why)
{
    auto fail = [&](const char* reason) -> std::optional<double> {
        Fail(why, reason);
        return std::nullopt;
    };
    if (text.empty())
        return fail("the money is missing");
    if (text.size() > 64)
        return fail("the money is too long");
    // Only the decimal form: from_chars in general mode takes no sign '+', no hex, but it takes "nan" and "inf".
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-'))
            return fail("the money is not a decimal number");
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        return fail("the money is out of range");
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end has to be compared: "1e5-3" passes the character filter, is read as 1e5 and is refused
    // for the "-3" left over.
    if (error != std::errc{} || end != text.data() + text.size())
        return fail("the money is not a decimal number");
    if (!std::isfinite(value))
        return fail("the money is not finite");
    // signbit catches negative zero, which is not less than 0. "-0" is answered as plain 0, so
    // FormatMoney cannot print it as "-0" later, while "-5" is refused.
    if (value < 0 || std::signbit(value))
        return value == 0 ? std::optional<double>(0.0) : fail("the money is negative");
    return value;
}

std::string FormatMoney(double money)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, money);
    std::string text(buffer, error == std::errc{} ? end : buffer);
    // to_chars writes 1.5e30 as "1.5e+30". A '+' can only be the exponent's sign, so "1.5e30"
    // still reads back as the same double.
    std::erase(text, '+');
    return text;
}

std::optional<std::string> CleanCountry(std::string_view text, std::string* why)
{
    if (text.size() != 2) {
        Fail(why, text.empty() ? "the country is missing" : "the country is not a two-letter code");
        return std::nullopt;
    }
    std::string code;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') {
            Fail(why, "the country is not a two-letter code");
            return std::nullopt;
        }
        code += c;
    }
    return code;
}

std::optional<std::string> CleanName(std::string_view text, std::string* why)
{
    std::u32string points;
    if (!DecodeUtf8(text, points)) {
        Fail(why, "the name is not valid UTF-8");
        return std::nullopt;
    }
    std::u32string kept;
    bool pendingSpace = false;
    for (char32_t c : points) {
        // Tested before Invisible because tab and line breaks are also below 0x20; in the other
        // order "a", tab, "b" would become "ab". A space is merely noted here and written once a
        // kept character follows, so "  Al   B " becomes "Al B", with nothing at either end.
        if (Space(c) || c == '\t' || c == '\n' || c == '\r') {
            pendingSpace = !kept.empty();
            continue;
        }
        if (Invisible(c))
            continue;
        if (pendingSpace)
            kept += U' ';
        pendingSpace = false;
        kept += c;
        if (kept.size() >= kMaxNameCodePoints)
            break;
    }
    if (kept.empty()) {
        Fail(why, "the name is empty once cleaned");
        return std::nullopt;
    }
    return EncodeUtf8(kept);
}

} // namespace crypta::server

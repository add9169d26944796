/*
 * Converts between UTF-8 bytes and code points. Decoding takes from the lead byte the length and
 * the smallest value that length may carry, folds in six bits per following byte, and gives up at
 * the first bad sequence; the validity check is the same decoding with its result dropped.
 * Encoding picks the length from the value and checks nothing.
 */
#include "server/Utf8.h"

namespace crypta::server {

bool DecodeUtf8(std::string_view text, std::u32string& out)
{
    // After a false return, out holds the points decoded before the bad sequence.
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t point;
        int extra;
        char32_t minimum;
        if (c < 0x80) {
            out += c;
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            point = c & 0x1F, extra = 1, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            point = c & 0x0F, extra = 2, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            point = c & 0x07, extra = 3, minimum = 0x10000;
        } else {
            return false;
        }
        // C3 A9 passes (0 + 1 < 2); C3 alone stops here (0 + 1 >= 1), before text[i + k] could
        // read past the end.
        if (i + extra >= text.size())   // the sequence is cut
            return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below the two-byte minimum 0x80, and is refused as overlong.
        if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        out += point;
        i += extra + 1;
    }
    return true;
}

bool ValidUtf8(std::string_view text)
{
    std::u32string ignored;
    return DecodeUtf8(text, ignored);
}

std::string EncodeUtf8(std::u32string_view points)
{
    std::string out;
    for (char32_t c : points) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC: its top 4 bits, then 6, then 6.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace crypta::server

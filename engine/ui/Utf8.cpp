/*
 * Converts between UTF-8 bytes and code points. Next holds all the decoding rules; decoding,
 * counting, prefixes and removal from the end step through the text with it, so they agree on
 * where a code point ends, even in malformed text. Append is its counterpart for writing.
 */
#include "engine/ui/Utf8.h"

namespace crypta {

char32_t Utf8::Next(std::string_view text, size_t& at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller must ensure at < text.size(); the loops below test this before each call.
    unsigned char lead = byte(at);
    if(lead < 0x80)
    {
        ++at;
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    }
    else if((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    }
    else if((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        ++at;
        return replacement;
    }
    // A sequence cut off by the end costs one byte only: for the two bytes E2 82, extra is 2 and 0
    // + 2 >= 2, so E2 gives one replacement and 82 the next.
    if(at + static_cast<size_t>(extra) >= text.size())
    {
        ++at;
        return replacement;
    }
    for(int i = 1; i <= extra; ++i)
    {
        unsigned char next = byte(at + static_cast<size_t>(i));
        if((next & 0xC0) != 0x80)
        {
            ++at;
            return replacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, so it does not pass as a
    // NUL character.
    if(value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    {
        ++at;
        return replacement;
    }
    at += static_cast<size_t>(extra) + 1;
    return value;
}

std::vector<char32_t> Utf8::Decode(std::string_view text)
{
    std::vector<char32_t> out;
    // Each code point takes at least one byte, so the byte count is an upper bound and the vector
    // never regrows.
    out.reserve(text.size());
    size_t at = 0;
    while(at < text.size())
        out.push_back(Next(text, at));
    return out;
}

void Utf8::Append(std::string& out, char32_t c)
{
    if(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = replacement;
    if(c < 0x80)
        out.push_back(static_cast<char>(c));
    else if(c < 0x800)
    {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else if(c < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for(char32_t c : codePoints)
        Append(out, c);
    return out;
}

size_t Utf8::Length(std::string_view text)
{
    size_t count = 0;
    size_t at = 0;
    while(at < text.size())
    {
        Next(text, at);
        ++count;
    }
    return count;
}

void Utf8::PopBack(std::string& text)
{
    if(text.empty())
        return;
    // Find the start of the last code point as the decoder sees it.
    size_t at = 0;
    size_t last = 0;
    // Walks from the start instead of backing over continuation bytes, so a stray trailing byte is
    // removed alone, as the one replacement it decodes to.
    while(at < text.size())
    {
        last = at;
        Next(text, at);
    }
    text.erase(last);
}

std::string Utf8::Prefix(std::string_view text, size_t count)
{
    size_t at = 0;
    for(size_t i = 0; i < count && at < text.size(); ++i)
        Next(text, at);
    // Copies the original bytes, so malformed ones stay as they were; a count beyond the length
    // gives the whole text.
    return std::string(text.substr(0, at));
}

} // namespace crypta

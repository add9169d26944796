#pragma once
// Case folding for the names the game compares ignoring case: scene names, language codes, translation keys.
// Only ASCII capitals fold; every other byte (UTF-8 included) stays as it is. That is what std::tolower does in
// the "C" locale the game runs in, done inline because name lookups are frequent enough for a call per character
// to show.

#include <string>
#include <string_view>

namespace crypta {

// The byte in lower case when it is an ASCII capital, else the byte unchanged.
constexpr char ToLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with its ASCII capitals in lower case.
inline std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    for(char& c : lower)
        c = ToLowerAscii(c);
    return lower;
}

// Whether the two texts are the same once their ASCII capitals are folded.
constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if(a.size() != b.size())
        return false;
    for(size_t i = 0; i < a.size(); ++i)
        if(ToLowerAscii(a[i]) != ToLowerAscii(b[i]))
            return false;
    return true;
}

} // namespace crypta

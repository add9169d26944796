/*
 * Decodes a line of UTF-8 to code points, drops vowel marks and swaps digits, lets FriBidi reorder
 * and join what is left, then encodes it again; without the window backend the text comes back
 * unchanged.
 */
#include "app/FribidiArabicShaper.h"

#include "engine/ui/Utf8.h"

#ifdef CRYPTA_HAS_WINDOW
#include <fribidi.h>
#endif

#include <vector>

namespace {
// The Arabic vowel marks (harakat, superscript alef), left out of displayed labels.
bool IsVowelMark(uint32_t c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}
}

std::string ShapeArabicLine(std::string_view text)
{
#ifdef CRYPTA_HAS_WINDOW
    if(text.empty())
        return {};
    // A UTF-8 character takes at least one byte, so the byte count is enough room for the code
    // points.
    std::vector<FriBidiChar> logical(text.size() + 1);
    FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                        static_cast<FriBidiStrIndex>(text.size()), logical.data());
    std::vector<FriBidiChar> filtered;
    filtered.reserve(static_cast<size_t>(length));
    for(FriBidiStrIndex i = 0; i < length; ++i)
    {
        FriBidiChar c = logical[static_cast<size_t>(i)];
        if(IsVowelMark(c))
            continue;
        if(c >= '0' && c <= '9')
            c = 0x0660 + (c - '0');
        filtered.push_back(c);
    }
    if(filtered.empty())
        return {};
    std::vector<FriBidiChar> visual(filtered.size() + 1);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // If FriBidi fails, the caller gets the original line, with its vowel marks and Western digits
    // still in it.
    if(!fribidi_log2vis(filtered.data(), static_cast<FriBidiStrIndex>(filtered.size()), &base, visual.data(),
                        nullptr, nullptr, nullptr))
        return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for(size_t i = 0; i < filtered.size(); ++i)
        if(visual[i] != 0xFEFF)
            Utf8::Append(out, visual[i]);
    return out;
#else
    return std::string(text);
#endif
}

/*
 * Wraps FriBidi for text layout and for ready-to-draw Arabic labels. Levels and
 * ShapeArabicForDisplay share one analysis of character types and embedding levels, while
 * ParagraphDirection needs only the types. A plain scan of code point ranges lets left-to-right
 * text skip FriBidi. No state is kept between calls.
 */
#include "backend/sdl/Bidi.h"

#include "engine/ui/Utf8.h"

#include <fribidi.h>

#include <algorithm>

namespace crypta {

namespace {
// The types and levels hold one entry per character, index for index. When ok is false the levels
// are all 0.
struct Analysis {
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType base = FRIBIDI_PAR_ON;
    bool ok = false;
};

// Character types and embedding levels with the given base (FRIBIDI_PAR_ON: found from the text).
Analysis Analyse(std::u32string_view chars, FriBidiParType base)
{
    Analysis analysis;
    const auto n = static_cast<FriBidiStrIndex>(chars.size());
    const auto* text = reinterpret_cast<const FriBidiChar*>(chars.data());
    // The cast above reads the char32_t text in place, which needs both types to be the same size.
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    analysis.types.resize(chars.size());
    analysis.levels.assign(chars.size(), 0);
    std::vector<FriBidiBracketType> brackets(chars.size());
    fribidi_get_bidi_types(text, n, analysis.types.data());
    // Bracket lookup reads the character types, so it has to follow the call that fills them.
    fribidi_get_bracket_types(text, n, analysis.types.data(), brackets.data());
    analysis.base = base;
    // The base is passed by address: FriBidi replaces a neutral request with the direction it
    // resolved, and reordering later needs that value.
    analysis.ok = fribidi_get_par_embedding_levels_ex(analysis.types.data(), brackets.data(), n, &analysis.base,
                                                      analysis.levels.data()) != 0;
    if(!analysis.ok)
        std::fill(analysis.levels.begin(), analysis.levels.end(), FriBidiLevel{0});
    return analysis;
}

// The Arabic vowel marks (harakat, superscript alef), left out of displayed labels.
bool IsVowelMark(char32_t c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}
}

bool Bidi::AnyRightToLeft(std::u32string_view chars)
{
    for(char32_t c : chars)
        if((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC) ||
           (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return true;
    return false;
}

std::vector<uint8_t> Bidi::Levels(std::u32string_view chars, TextDirection direction)
{
    // These cases need no reordering. A right-to-left line is analysed even when it is all Latin,
    // because its base direction still raises the levels.
    if(direction == TextDirection::AsWritten || chars.empty() ||
       (direction == TextDirection::LeftToRight && !AnyRightToLeft(chars)))
        return std::vector<uint8_t>(chars.size(), 0);
    Analysis analysis =
        Analyse(chars, direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR);
    return {analysis.levels.begin(), analysis.levels.end()};
}

TextDirection Bidi::ParagraphDirection(std::u32string_view chars)
{
    if(!AnyRightToLeft(chars))
        return TextDirection::LeftToRight;
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(chars.data()),
                           static_cast<FriBidiStrIndex>(chars.size()), types.data());
    // With no strong character the result is neutral, which the test below turns into left to
    // right.
    FriBidiParType base = fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
    return FRIBIDI_IS_RTL(base) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

std::string Bidi::ShapeArabicForDisplay(std::string_view text)
{
    std::u32string chars;
    for(size_t at = 0; at < text.size();)
    {
        char32_t c = Utf8::Next(text, at);
        if(IsVowelMark(c))
            continue;
        // Digits are swapped before the analysis, so they are classed as Arabic numbers: '7'
        // becomes U+0660 + 7 = U+0667.
        if(c >= U'0' && c <= U'9')
            c = 0x0660 + (c - U'0');
        chars.push_back(c);
    }
    if(chars.empty())
        return {};
    Analysis analysis = Analyse(chars, FRIBIDI_PAR_RTL);
    if(!analysis.ok)
        return std::string(text);
    // Joining and shaping on the logical text with its levels, then the line in visual order: the steps of
    // fribidi_log2vis, on the same analysis the layout uses.
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    const auto n = static_cast<FriBidiStrIndex>(chars.size());
    // This aliases chars, so shaping and reordering below rewrite that string in place.
    auto* visual = reinterpret_cast<FriBidiChar*>(chars.data());
    std::vector<FriBidiArabicProp> joining(chars.size());
    fribidi_get_joining_types(visual, n, joining.data());
    // Refines each letter's joining type from its neighbours; the shaping call then picks the
    // letter form from the result.
    fribidi_join_arabic(analysis.types.data(), n, analysis.levels.data(), joining.data());
    // The length stays the same: lam-alef becomes one ligature plus a U+FEFF filler, so the levels
    // still match the characters by index.
    fribidi_shape(flags, analysis.levels.data(), n, joining.data(), visual);
    // Reordering comes last because joining depends on logical neighbours. On failure chars is
    // already altered, so the untouched input is returned.
    if(fribidi_reorder_line(flags, analysis.types.data(), n, 0, analysis.base, analysis.levels.data(), visual,
                            nullptr) == 0)
        return std::string(text);
    std::string out;
    // Arabic letters take two bytes in UTF-8 and their presentation forms three, so the output can
    // outgrow the input.
    out.reserve(text.size() * 2);
    for(char32_t c : chars)
        if(c != 0xFEFF)
            Utf8::Append(out, c);
    return out;
}

} // namespace crypta

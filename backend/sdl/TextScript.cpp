/*
 * Sorts single characters into writing systems by fixed Unicode ranges, and maps the result to a
 * shaping tag and to a yes/no for Chinese and Japanese scripts. Nothing is stored and no
 * neighbouring character is looked at, so the caller must settle Common and Inherited from the
 * surrounding text.
 */
#include "backend/sdl/TextScript.h"

namespace crypta {

namespace {
bool In(char32_t c, char32_t low, char32_t high)
{
    return c >= low && c <= high;
}
}

TextScript ScriptOf(char32_t c)
{
    // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61, while '['
    // (0x5B) becomes 0x7B, just past 'z', and stays Common.
    if(c < 0x80)
        return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? TextScript::Latin : TextScript::Common;
    // The two joiners, 0x200C and 0x200D, count as marks so that they don't split a word's run.
    if(In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x20D0, 0x20FF) ||
       In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) || c == 0x200C || c == 0x200D)
        return TextScript::Inherited;
    // 0xD7 and 0xF7 are the multiplication and division signs, so they fall through to Common.
    if(c == 0xAA || c == 0xBA || (In(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || In(c, 0x1E00, 0x1EFF) ||
       In(c, 0x2C60, 0x2C7F) || In(c, 0xA720, 0xA7FF))
        return TextScript::Latin;
    if(In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF))
        return TextScript::Greek;
    if(In(c, 0x0400, 0x052F) || In(c, 0x1C80, 0x1C8F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F))
        return TextScript::Cyrillic;
    // The Arabic comma, semicolon and question mark lie inside these ranges but are returned as
    // Common.
    if(In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
       In(c, 0xFE70, 0xFEFC))
        return c == 0x060C || c == 0x061B || c == 0x061F ? TextScript::Common : TextScript::Arabic;
    if(In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF) || In(c, 0x1CD0, 0x1CFF))
        return TextScript::Devanagari;
    if(In(c, 0x3040, 0x309F))
        return TextScript::Hiragana;
    if(In(c, 0x30A0, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9D))
        return TextScript::Katakana;
    if(In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7AF))
        return TextScript::Hangul;
    if(In(c, 0x2E80, 0x2FDF) || c == 0x3005 || c == 0x3007 || In(c, 0x3021, 0x3029) || In(c, 0x3038, 0x303B) ||
       In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x3FFFF))
        return TextScript::Han;
    // Characters of scripts not listed above also end here.
    return TextScript::Common;
}

const char* ScriptTag(TextScript script)
{
    switch(script)
    {
    case TextScript::Greek: return "Grek";
    case TextScript::Cyrillic: return "Cyrl";
    case TextScript::Arabic: return "Arab";
    case TextScript::Devanagari: return "Deva";
    case TextScript::Han: return "Hani";
    case TextScript::Hiragana: return "Hira";
    case TextScript::Katakana: return "Kana";
    case TextScript::Hangul: return "Hang";
    // Covers Latin, Common and Inherited.
    default: return "Latn";
    }
}

bool IsCjkIdeographic(TextScript script)
{
    return script == TextScript::Han || script == TextScript::Hiragana || script == TextScript::Katakana;
}

} // namespace crypta

#pragma once
// The writing system of a character, as the text layout needs it: which font covers it and how HarfBuzz shapes it.

#include <cstdint>

namespace crypta {

// Scripts the game's languages are written in; Common (spaces, digits, punctuation) and Inherited (combining
// marks) take the script of the text around them.
enum class TextScript : uint8_t {
    Common,
    Inherited,
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Devanagari,
    Han,
    Hiragana,
    Katakana,
    Hangul,
};

TextScript ScriptOf(char32_t c);
// The ISO 15924 tag HarfBuzz shapes a run with ("Arab", "Deva", "Hani", "Latn"...); Common reads as "Latn".
const char* ScriptTag(TextScript script);
// Han, kana: the scripts of Chinese and Japanese, drawn with the CJK faces and broken between any two characters.
bool IsCjkIdeographic(TextScript script);

} // namespace crypta

#pragma once
// The bidirectional algorithm of the text layout, through FriBidi: line levels, a paragraph's direction, and the
// Arabic display shaping of the localized labels, all from the same character types and levels.

#include "engine/ui/TextMeasurer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

namespace Bidi {
// Whether any character is written right to left (Hebrew, Arabic and their presentation forms, explicit marks).
bool AnyRightToLeft(std::u32string_view chars);
// The embedding levels (odd: right to left) of a line laid out in direction, one per character. All 0 for text in
// display order, and for a left-to-right line without right-to-left characters (FriBidi is not called then).
std::vector<uint8_t> Levels(std::u32string_view chars, TextDirection direction);
// A paragraph's base direction, from its first strongly directed character (left to right without one).
TextDirection ParagraphDirection(std::u32string_view chars);
// The Arabic text shaper of right-to-left labels: one line of UTF-8 in logical order to Arabic presentation forms
// (the joined letter shapes) in visual order, read left to right as drawn; vowel marks left out, Western digits
// as Eastern Arabic ones, and without the zero-width no-break spaces joining leaves after lam-alef. Other scripts
// come out in the order the bidirectional algorithm gives them, a paragraph read right to left. Never fails:
// text FriBidi cannot take comes back as it was.
std::string ShapeArabicForDisplay(std::string_view text);
}

} // namespace crypta

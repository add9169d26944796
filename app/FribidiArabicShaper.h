#pragma once
// The Arabic shaper of the game's builds with the window backend: FriBidi's reordering and Arabic joining.

#include <string>
#include <string_view>

// One line of UTF-8 in logical order -> presentation forms in visual order, vowel marks removed, Western digits
// turned into Eastern Arabic ones, and the zero-width no-break spaces FriBidi leaves after lam-alef removed.
std::string ShapeArabicLine(std::string_view text);

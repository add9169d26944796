#pragma once
// UTF-8 text as code points: decoding, encoding and counting, for text measurement and typed input.

#include <string>
#include <string_view>
#include <vector>

namespace crypta {

// Contract: decoding never fails: a byte that does not start a valid sequence (overlong forms, surrogates and
// values above U+10FFFF included) reads as U+FFFD and decoding goes on with the next byte.
class Utf8 {
public:
    static constexpr char32_t replacement = U'\uFFFD';

    static std::vector<char32_t> Decode(std::string_view text);
    // Decodes the code point starting at text[at] and moves `at` past it.
    static char32_t Next(std::string_view text, size_t& at);
    // Appends one code point (invalid ones as U+FFFD).
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    // The number of code points.
    static size_t Length(std::string_view text);
    // Removes the last code point (a whole multi-byte sequence); nothing on an empty text.
    static void PopBack(std::string& text);
    // The first `count` code points.
    static std::string Prefix(std::string_view text, size_t count);
};

} // namespace crypta

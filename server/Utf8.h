// Strict UTF-8 decoding and encoding for the texts players send.
#pragma once

#include <string>
#include <string_view>

namespace crypta::server {

// Decodes text into code points; false on any invalid sequence (overlong forms, surrogates, values beyond
// U+10FFFF, cut sequences), so that such bytes are refused rather than stored.
bool DecodeUtf8(std::string_view text, std::u32string& out);
bool ValidUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view points);

} // namespace crypta::server

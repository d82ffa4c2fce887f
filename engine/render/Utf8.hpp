#pragma once
// UTF-8 decoding for text layout; malformed bytes become U+FFFD, never a crash.
#include <string>
#include <string_view>
#include <vector>

namespace sf {

std::vector<char32_t> DecodeUtf8(std::string_view s);
void AppendUtf8(std::string& out, char32_t cp);
// Scripts written without spaces (CJK, kana) may break a line between any two characters.
bool BreaksAnywhere(char32_t cp);

}  // namespace sf

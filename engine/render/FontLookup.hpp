#pragma once
// Finds font files the way the desktop does: by family name through fontconfig, so the
// game starts on any distribution whatever its font paths. A font asks for the text it
// must show (Latin, Cyrillic and Chinese for the default): a face that lacks any of it
// does not count.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

struct FontFile {
    std::filesystem::path file;
    int index = 0;
    std::string family;  // as fontconfig names it
};

// The installed face of one of these families (in order) that covers every code point
// of `covers`; none when fontconfig knows none of them.
std::optional<FontFile> FindFontFamily(const std::vector<std::string>& families, std::string_view covers);
// Any installed face that covers every code point of `covers` (the fallback when the
// named families are missing), the same one on every run of one machine.
std::optional<FontFile> FindFontCovering(std::string_view covers);

}  // namespace sf

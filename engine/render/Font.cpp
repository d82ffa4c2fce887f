/*
 * Opens SDL_ttf faces on demand and caches them under their size, boldness and outline. The
 * constructor's check leaves one face open; later requests go through Face, which either renews a
 * cached entry's use stamp or opens a new face after making room. The glyph queries take the same
 * path, so they too can open or close faces although they are const. The registry owns the fonts
 * by name and tracks the default.
 */
#include "engine/render/Font.hpp"

#include <SDL_ttf.h>

#include "engine/core/AssetReader.hpp"
#include "engine/render/Utf8.hpp"

namespace sf {

Font::Font(std::string n, std::filesystem::path f, int index) : name(std::move(n)), file(std::move(f)), faceIndex(index) {
    const std::string where = file.string();
    if (!std::filesystem::is_regular_file(file)) throw AssetError(where, name, "font file is missing");
    if (!TTF_WasInit() && TTF_Init() != 0) throw AssetError(where, name, std::string("SDL_ttf: ") + TTF_GetError());
    TTF_Font* probe = TTF_OpenFontIndex(where.c_str(), 16, index);
    if (!probe) throw AssetError(where, name, std::string("font cannot be read: ") + TTF_GetError());
    // Kept under the key that Face(16) looks up, so a glyph query can reuse it. clock counts uses,
    // not time.
    faces[{16, false, 0}] = {probe, ++clock};
    ++opened;
}

Font::~Font() {
    // Faces close only while SDL_ttf is up; Graphics closes fonts before TTF_Quit.
    if (TTF_WasInit())
        for (auto& [k, f] : faces) TTF_CloseFont(f.face);
}

void Font::EvictOldest() const {
    auto oldest = faces.begin();
    for (auto it = faces.begin(); it != faces.end(); ++it)
        if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    if (oldest == faces.end()) return;
    TTF_CloseFont(oldest->second.face);
    faces.erase(oldest);
}

_TTF_Font* Font::Face(int px, bool bold, int outline) const {
    // Clamped before the key is built, so a request for 600 shares the entry for 512.
    px = px < 1 ? 1 : (px > 512 ? 512 : px);
    const auto key = std::make_tuple(px, bold, outline);
    if (auto it = faces.find(key); it != faces.end()) {
        it->second.lastUsed = ++clock;
        return it->second.face;
    }
    TTF_Font* f = TTF_OpenFontIndex(file.string().c_str(), px, faceIndex);
    // The file was readable at start-up; if it vanished since, fall back to any open face.
    if (!f) return faces.empty() ? nullptr : faces.begin()->second.face;
    ++opened;
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    while (faces.size() >= MaxFaces) EvictOldest();
    // Added after the eviction loop, so the new face cannot be the one closed.
    faces[key] = {f, ++clock};
    return f;
}

bool Font::HasGlyph(char32_t cp) const {
    TTF_Font* f = Face(16);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

bool Font::Covers(std::string_view utf8) const {
    for (char32_t cp : DecodeUtf8(utf8))
        if (cp != ' ' && cp != '\n' && cp != '\t' && !HasGlyph(cp)) return false;
    return true;
}

const Font& FontRegistry::Load(const std::string& name, const std::filesystem::path& file, int faceIndex) {
    // The name alone decides: file and faceIndex are ignored for a name already loaded.
    if (auto it = fonts.find(name); it != fonts.end()) return *it->second;
    auto font = std::make_unique<Font>(name, file, faceIndex);
    const Font& ref = *font;
    fonts[name] = std::move(font);
    // The first font loaded serves as default until one named "Default" is loaded, which takes
    // over even after SetDefault.
    if (!current || name == "Default") current = &ref;
    return ref;
}

const Font* FontRegistry::Find(const std::string& name) const {
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second.get();
}

std::vector<std::string> FontRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [n, f] : fonts) out.push_back(n);
    return out;
}

}  // namespace sf

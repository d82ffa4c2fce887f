#pragma once
// Fonts by name. "Default" covers Latin, Cyrillic and Simplified Chinese; the
// localisation room may register one font per language and make it the default.
// A Font opens its face lazily per pixel size (and bold/outline variant) and keeps
// at most MaxFaces of them open, closing the one used longest ago: a face is a few
// hundred kilobytes with its glyph cache, and texts drawn at many sizes would
// otherwise open one per size for ever. It needs SDL_ttf initialised, which
// Graphics does.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace sf {

class Font {
public:
    static constexpr size_t MaxFaces = 48;

    // Opens the face once to check it; throws AssetError naming the file if it is
    // missing or unreadable.
    Font(std::string name, std::filesystem::path file, int faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return file; }
    int FaceIndex() const { return faceIndex; }
    // Whether the face has a real glyph (not the missing-glyph box) for a code point.
    bool HasGlyph(char32_t codePoint) const;
    // Every code point of a UTF-8 text has a glyph (spaces and line breaks excepted).
    bool Covers(std::string_view utf8) const;

    // The SDL_ttf face at a pixel size; outline > 0 gives the outline-only face.
    // The pointer stays valid until MaxFaces other faces have been asked for.
    _TTF_Font* Face(int pixelSize, bool bold = false, int outline = 0) const;
    size_t OpenFaces() const { return faces.size(); }
    // Faces opened over the font's life (a measure of churn, for tests and benchmarks).
    uint64_t FacesOpened() const { return opened; }

private:
    struct Open {
        _TTF_Font* face = nullptr;
        uint64_t lastUsed = 0;
    };
    void EvictOldest() const;

    std::string name;
    std::filesystem::path file;
    int faceIndex;
    mutable std::map<std::tuple<int, bool, int>, Open> faces;
    mutable uint64_t clock = 0;
    mutable uint64_t opened = 0;
};

class FontRegistry {
public:
    // Loads a font by name; throws AssetError like Font's constructor. Loading a name
    // again returns the font already loaded (pointers to fonts never dangle).
    const Font& Load(const std::string& name, const std::filesystem::path& file, int faceIndex = 0);
    const Font* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    // The font used by texts whose style names none; "Default" unless set.
    const Font* Default() const { return current; }
    void SetDefault(const Font* f) { current = f; }
    // Closes every font (pointers to them dangle afterwards).
    void Clear() { current = nullptr; fonts.clear(); }

private:
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    const Font* current = nullptr;
};

}  // namespace sf

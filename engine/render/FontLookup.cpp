/*
 * Picks an installed font file by asking fontconfig for its faces, sorting them into a fixed order
 * and taking the first that shows the wanted text. Both searches share this path; one also filters
 * by family name. The patterns belong to the listed set, so results are copied out as a FontFile
 * before the set is freed, and only then is fontconfig shut down.
 */
#include "engine/render/FontLookup.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/render/Utf8.hpp"

namespace sf {
namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;
using FontSet = std::unique_ptr<FcFontSet, FontSetFree>;

// Folds case byte by byte; the cast matters because tolower is undefined for negative char values,
// which UTF-8 names can hold.
bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool Covers(FcCharSet* set, std::string_view text) {
    if (!set) return false;
    // Spaces and control characters up to 0x20 need no glyph, so "Aa Жж" asks for four characters,
    // not five.
    for (char32_t cp : DecodeUtf8(text))
        if (cp > 0x20 && !FcCharSetHasChar(set, static_cast<FcChar32>(cp))) return false;
    return true;
}

// Only the file is required: a missing index stays 0 and a missing family stays empty. The family
// is the first one listed, which may differ from the name that matched in HasFamily.
std::optional<FontFile> Describe(FcPattern* p) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontFile out;
    out.file = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(p, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch && family)
        out.family = reinterpret_cast<const char*>(family);
    return out;
}

bool HasFamily(FcPattern* p, std::string_view wanted) {
    FcChar8* family = nullptr;
    // A face can carry several family names, for instance in different languages; the loop ends
    // when fontconfig has no entry at i.
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (family && SameNoCase(reinterpret_cast<const char*>(family), wanted)) return true;
    return false;
}

// Every face fontconfig knows, with what the search needs of each.
FontSet AllFaces() {
    if (!FcInit()) return nullptr;
    Pattern any(FcPatternCreate());
    // The listed patterns carry only these properties, so anything a helper here reads from a
    // pattern has to be named in this call.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_CHARSET, FC_STYLE, nullptr);
    FontSet set(FcFontList(nullptr, any.get(), objects));
    FcObjectSetDestroy(objects);
    return set;
}

// Regular faces first, then by file and index, so the choice never depends on the
// order fontconfig happened to list them in.
std::vector<FcPattern*> Ordered(FcFontSet* set) {
    // These pointers are borrowed: the vector must not outlive the set.
    std::vector<FcPattern*> out(set->fonts, set->fonts + set->nfont);
    auto regular = [](FcPattern* p) {
        FcChar8* style = nullptr;
        if (FcPatternGetString(p, FC_STYLE, 0, &style) != FcResultMatch || !style) return false;
        const std::string s = reinterpret_cast<const char*>(style);
        return s == "Regular" || s == "Book" || s == "Normal";
    };
    std::stable_sort(out.begin(), out.end(), [&](FcPattern* a, FcPattern* b) {
        if (regular(a) != regular(b)) return regular(a);
        const auto fa = Describe(a), fb = Describe(b);
        // Patterns without a file sort behind those with one; two without compare equal, which
        // keeps the ordering valid for the sort.
        if (!fa || !fb) return static_cast<bool>(fa);
        return std::tie(fa->file, fa->index) < std::tie(fb->file, fb->index);
    });
    return out;
}

bool PatternCovers(FcPattern* p, std::string_view text) {
    FcCharSet* set = nullptr;
    return FcPatternGetCharSet(p, FC_CHARSET, 0, &set) == FcResultMatch && Covers(set, text);
}

}  // namespace

std::optional<FontFile> FindFontFamily(const std::vector<std::string>& families, std::string_view covers) {
    std::optional<FontFile> found;
    {
        // The inner scope frees the set before FcFini tears down the library that made it.
        FontSet set = AllFaces();
        if (set) {
            const std::vector<FcPattern*> faces = Ordered(set.get());
            for (const std::string& family : families) {
                // The family order outweighs style: an italic face of the first family that covers
                // the text wins over a regular face of the second.
                for (FcPattern* p : faces)
                    if (HasFamily(p, family) && PatternCovers(p, covers)) {
                        found = Describe(p);
                        break;
                    }
                if (found) break;
            }
        }
    }
    // The look-up is all the game asks of fontconfig (the fonts open by file): its
    // configuration and caches go back once the answer is in.
    FcFini();
    return found;
}

std::optional<FontFile> FindFontCovering(std::string_view covers) {
    std::optional<FontFile> found;
    {
        FontSet set = AllFaces();
        // With no family to filter by, the order from Ordered alone decides, so a regular face
        // that covers the text is preferred.
        if (set)
            for (FcPattern* p : Ordered(set.get()))
                if (PatternCovers(p, covers)) {
                    found = Describe(p);
                    break;
                }
    }
    // As FindFontFamily: fontconfig's caches go back once the answer is in.
    FcFini();
    return found;
}

}  // namespace sf

/*
 * Renders lines of text into SDL textures and keeps them for later frames. Get looks a line up by
 * a key made of text and look, and on a miss renders, uploads and stores it; StandIn finds the
 * same text at another size through families. That index points at the keys inside lines, so Trim
 * and EndFrame remove lines through Erase, which keeps lines, families and the pixel total in
 * step. Get and StandIn stamp a line with the caller's frame number, and Trim and EndFrame choose
 * what to drop by that stamp.
 */
#include "engine/render/TextCache.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/render/Font.hpp"

namespace sf {
namespace {

// Everything of the key but the size (and the outline's width, which follows it).
std::string FamilyOf(const std::string& text, const TextCache::Look& l) {
    auto packed = [](SDL_Color c) {
        return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | uint32_t{c.a};
    };
    std::string key;
    key.reserve(text.size() + 40);
    key.append(std::to_string(reinterpret_cast<uintptr_t>(l.font))).append(l.bold ? "b" : "r");
    // Only the presence of an outline counts here: its width would put sizes of one label into
    // different families.
    key.append(l.outline > 0 ? "o:" : ":").append(std::to_string(packed(l.fill))).append(":");
    key.append(std::to_string(packed(l.edge))).append(":");
    return key.append(text);
}

// The text comes last, so a colon inside it cannot be mistaken for a separator. The font is told
// apart by its address.
std::string KeyOf(const std::string& text, const TextCache::Look& l) {
    auto packed = [](SDL_Color c) {
        return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | uint32_t{c.a};
    };
    std::string key;
    key.reserve(text.size() + 48);
    key.append(std::to_string(reinterpret_cast<uintptr_t>(l.font))).append(":");
    key.append(std::to_string(l.pixelSize)).append(l.bold ? "b" : "r").append(std::to_string(l.outline)).append(":");
    key.append(std::to_string(packed(l.fill))).append(":").append(std::to_string(packed(l.edge))).append(":");
    return key.append(text);
}

// Multiplies the alpha of an ARGB8888 surface by a (0..255).
void ScaleAlpha(SDL_Surface* s, Uint8 a) {
    if (a == 255) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            // Adding 127 rounds to nearest: 200 scaled by 200 is 40127 / 255 = 157, where plain
            // division would give 156.
            const Uint32 pa = ((p >> 24) * a + 127) / 255;
            row[x] = (pa << 24) | (p & 0x00FFFFFFu);
        }
    }
    SDL_UnlockSurface(s);
}

// Takes over s: hands it back when it is already ARGB8888, otherwise frees it and returns the
// converted copy. Null passes through, so a failed render can be wrapped directly.
SDL_Surface* Argb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [k, l] : lines) SDL_DestroyTexture(l.texture);
}

SDL_Surface* TextCache::Render(const std::string& text, const Look& look) const {
    TTF_Font* face = look.font->Face(look.pixelSize, look.bold);
    if (!face) return nullptr;
    // Rendered opaque, with the fill's alpha applied at the end; a translucent fill blended here
    // would let the outline's colour show through the letters.
    SDL_Surface* fill = Argb(TTF_RenderUTF8_Blended(face, text.c_str(), {look.fill.r, look.fill.g, look.fill.b, 255}));
    if (!fill) return nullptr;
    if (look.outline <= 0 || look.edge.a == 0) {
        ScaleAlpha(fill, look.fill.a);
        return fill;
    }
    TTF_Font* edgeFace = look.font->Face(look.pixelSize, look.bold, look.outline);
    SDL_Surface* edge =
        edgeFace ? Argb(TTF_RenderUTF8_Blended(edgeFace, text.c_str(), {look.edge.r, look.edge.g, look.edge.b, 255}))
                 : nullptr;
    if (!edge) {
        ScaleAlpha(fill, look.fill.a);
        return fill;
    }
    ScaleAlpha(edge, look.edge.a);
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    // The outlined picture is larger by the outline on each side, so the fill moves in by that
    // much to line up with it.
    SDL_Rect at{look.outline, look.outline, fill->w, fill->h};
    SDL_BlitSurface(fill, nullptr, edge, &at);
    SDL_FreeSurface(fill);
    // The fill's alpha fades the finished picture, outline included: edge and fill alphas of 128
    // leave a solid outline pixel at 64.
    ScaleAlpha(edge, look.fill.a);
    return edge;
}

const TextCache::Line* TextCache::Get(const std::string& text, const Look& look, uint64_t frame) {
    if (!look.font || text.empty()) return nullptr;
    std::string key = KeyOf(text, look);
    if (auto it = lines.find(key); it != lines.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    SDL_Surface* surf = Render(text, look);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, surf);
    Line line{tex, surf->w, surf->h, frame};
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    line.pixelSize = look.pixelSize;
    line.family = FamilyOf(text, look);
    pixels += int64_t{line.w} * line.h;
    // The new line's pixels are already counted but it is not in lines yet, so Trim makes room for
    // it and cannot drop it.
    if (lines.size() >= MaxLines || pixels > MaxPixels) Trim(frame);
    auto [it, added] = lines.try_emplace(std::move(key), std::move(line));
    // Elements of an unordered_map stay where they are when it rehashes, so this pointer holds
    // until the line is erased.
    families[it->second.family].push_back(&it->first);
    return &it->second;
}

bool TextCache::Has(const std::string& text, const Look& look) const {
    return look.font && !text.empty() && lines.count(KeyOf(text, look)) > 0;
}

const TextCache::Line* TextCache::StandIn(const std::string& text, const Look& look, uint64_t frame) {
    if (!look.font || text.empty()) return nullptr;
    auto fam = families.find(FamilyOf(text, look));
    if (fam == families.end()) return nullptr;
    Line* best = nullptr;
    for (const std::string* key : fam->second) {
        Line& l = lines.at(*key);
        if (!best || std::abs(l.pixelSize - look.pixelSize) < std::abs(best->pixelSize - look.pixelSize)) best = &l;
    }
    // The stamp keeps Trim from destroying this texture while the current frame still uses it.
    if (best) best->lastUsed = frame;
    return best;
}

void TextCache::Erase(std::unordered_map<std::string, Line>::iterator it) {
    if (auto fam = families.find(it->second.family); fam != families.end()) {
        // Compares addresses, not text, and has to run before lines.erase destroys the key.
        std::erase(fam->second, &it->first);
        if (fam->second.empty()) families.erase(fam);
    }
    pixels -= int64_t{it->second.w} * it->second.h;
    SDL_DestroyTexture(it->second.texture);
    lines.erase(it);
}

// Drops the lines used longest ago (never one of this frame's) until the cache is
// within its bounds again.
void TextCache::Trim(uint64_t frame) {
    std::vector<std::pair<uint64_t, const std::string*>> old;
    for (const auto& [k, l] : lines)
        if (l.lastUsed < frame) old.emplace_back(l.lastUsed, &k);
    std::sort(old.begin(), old.end());
    // Going down to three quarters, fewer than 768 lines, leaves room for many new lines before
    // the next sort.
    const size_t keepLines = MaxLines * 3 / 4;
    const int64_t keepPixels = MaxPixels * 3 / 4;
    std::vector<std::string> drop;
    size_t count = lines.size();
    int64_t px = pixels;
    for (const auto& [used, key] : old) {
        if (count < keepLines && px <= keepPixels) break;
        const Line& l = lines.at(*key);
        px -= int64_t{l.w} * l.h;
        --count;
        drop.push_back(*key);
    }
    for (const std::string& k : drop) Erase(lines.find(k));
}

void TextCache::EndFrame(uint64_t frame) {
    if (frame % 60 != 0) return;
    for (auto it = lines.begin(); it != lines.end();) {
        // A line last used in frame 100 survives the check at 180 and goes at 240, as 220 < 240.
        // Adding to the stamp avoids the unsigned wrap that frame - 120 would have in early
        // frames.
        if (it->second.lastUsed + 120 < frame) {
            auto gone = it++;
            Erase(gone);
        } else {
            ++it;
        }
    }
}

}  // namespace sf

/*
 * Builds and caches pixel copies of sprites and plain rectangles, one for each combination of
 * sprite, size, mirroring and tint. Get finds or creates the entry, refills it when the sprite's
 * version has changed, and stamps it with the frame number that EndFrame later uses to drop old
 * copies. The cache owns the textures, and totalPixels must change with every texture added or
 * destroyed.
 */
#include "engine/render/ScaledSprites.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.hpp"

namespace sf {
namespace {

// At four bytes a pixel, these allow 1 MiB for one copy and 32 MiB for all before EndFrame drops
// copies sooner.
constexpr int64_t MaxPixelsEach = 512 * 512;
constexpr int64_t MaxPixelsAll = 8 * 1024 * 1024;

// Box-filtered resample in premultiplied alpha (no dark fringes at soft edges);
// written as ARGB8888, the software renderer's own format.
std::vector<uint32_t> Resample(const Bitmap& src, int w, int h, bool flipX, SDL_Color tint) {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    const float tr = tint.r / 255.0f, tg = tint.g / 255.0f, tb = tint.b / 255.0f, ta = tint.a / 255.0f;
    const float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
    for (int y = 0; y < h; ++y) {
        const int y0 = std::min(static_cast<int>(y * sy), src.height - 1);
        // At least one source row is read even when enlarging. Shrinking 10 rows to 4 gives a step
        // of 2.5, so output row 1 averages source rows 2 to 4.
        const int y1 = std::clamp(static_cast<int>(std::ceil((y + 1) * sy)), y0 + 1, src.height);
        for (int x = 0; x < w; ++x) {
            const int dx = flipX ? w - 1 - x : x;
            const int x0 = std::min(static_cast<int>(dx * sx), src.width - 1);
            const int x1 = std::clamp(static_cast<int>(std::ceil((dx + 1) * sx)), x0 + 1, src.width);
            float r = 0, g = 0, b = 0, a = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const uint8_t* p = &src.rgba[(static_cast<size_t>(yy) * src.width + xx) * 4];
                    const float pa = p[3];
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                }
            const float n = static_cast<float>((y1 - y0) * (x1 - x0));
            // Dividing by the summed alpha returns to straight colour: an opaque red pixel
            // averaged with a clear one stays 255 red, with alpha 128. A fully clear box would
            // divide by zero, hence the test.
            const auto ch = [&](float v, float t) { return static_cast<uint32_t>(a > 0 ? v / a * t + 0.5f : 0); };
            const auto alpha = static_cast<uint32_t>(a / n * ta + 0.5f);
            out[static_cast<size_t>(y) * w + x] = (alpha << 24) | (ch(r, tr) << 16) | (ch(g, tg) << 8) | ch(b, tb);
        }
    }
    return out;
}

std::vector<uint32_t> Solid(int w, int h, SDL_Color c) {
    const uint32_t px = (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
    return std::vector<uint32_t>(static_cast<size_t>(w) * h, px);
}

}  // namespace

size_t ScaledSprites::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.sprite);
    for (uint64_t v : {uint64_t(uint32_t(k.w)), uint64_t(uint32_t(k.h)), uint64_t(k.flip), uint64_t(k.tint)})
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Must run while the renderer still exists, since destroying an SDL renderer frees its textures
// too.
ScaledSprites::~ScaledSprites() {
    for (auto& [k, e] : cache) SDL_DestroyTexture(e.texture);
}

SDL_Texture* ScaledSprites::Get(const Sprite* s, int w, int h, bool flipX, SDL_Color tint, uint64_t frame) {
    const int64_t px = static_cast<int64_t>(w) * h;
    if (w <= 0 || h <= 0 || px > MaxPixelsEach || (s && (s->Width() <= 0 || s->Height() <= 0))) return nullptr;
    const uint32_t packed = (uint32_t{tint.r} << 24) | (uint32_t{tint.g} << 16) | (uint32_t{tint.b} << 8) | tint.a;
    // A plain rectangle looks the same mirrored, so its flip is dropped and both share one entry.
    const Key key{s, w, h, flipX && s, packed};
    // This inserts an empty entry when none exists, which is why a failed texture creation below
    // erases it again.
    Entry& e = cache[key];
    e.lastUsed = frame;
    const uint64_t version = s ? s->Version() : 1;
    // On a version mismatch the texture is kept and only its pixels are replaced; the size is part
    // of the key, so it still fits.
    if (e.texture && e.version == version) return e.texture;
    if (!e.texture) {
        e.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) {
            cache.erase(key);
            return nullptr;
        }
        e.pixels = px;
        totalPixels += px;
    }
    const auto pixels = s ? Resample(s->Image(), w, h, flipX, tint) : Solid(w, h, tint);
    SDL_UpdateTexture(e.texture, nullptr, pixels.data(), w * 4);
    // An opaque copy is copied row by row instead of blended pixel by pixel.
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 255; });
    SDL_SetTextureBlendMode(e.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    e.version = version;
    return e.texture;
}

// The key holds the bare address, so a copy left behind could be matched by a new sprite allocated
// in the same place.
void ScaledSprites::Forget(const Sprite* s) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->first.sprite == s) {
            totalPixels -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void ScaledSprites::EndFrame(uint64_t frame) {
    const bool full = totalPixels > MaxPixelsAll;
    if (frame % 60 != 0 && !full) return;
    // Over the limit, only copies used in this frame or the previous one stay: at frame 100, one
    // last used at 99 survives and one from 98 goes. Otherwise a copy last used at frame 100 goes
    // in the sweep at 240.
    const uint64_t keep = full ? 1 : 120;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.lastUsed + keep < frame) {
            totalPixels -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sf

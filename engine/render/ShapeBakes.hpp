#pragma once
// Pictures of code-drawn shapes, made once and then drawn as one textured rectangle:
// a stack of flat coloured polygons (a dragon, an object, a booster) costs the
// software rasteriser far more as dozens of triangles each frame than as one copy.
// A drawable that can describe its look by a key (its parts, its on-screen size and
// slant, quantised) asks Find(key) and, on a miss, Bake(key, polygons) with the
// polygons in screen pixels around its anchor. Polygons are convex, drawn in order,
// filled where a pixel's centre lies inside (as the triangle path fills them) and
// composited in straight alpha, so the picture drawn over a background gives the same
// pixels as the polygons drawn one by one.
//
// The cache holds at most MaxPixels pixels beyond what the last two frames used; the
// pictures used longest ago go first, and onEvict lets the backend drop their
// textures. Owned by Graphics (Graphics::Bakes()).
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class Sprite;

class ShapeBakes {
    struct Entry;

public:
    static constexpr int64_t MaxPixels = 6 * 1024 * 1024;
    static constexpr int MaxSide = 512;
    static constexpr size_t MaxEntries = 32768;

    struct Polygon {
        std::vector<Vec2> points;  // pixels, relative to the anchor
        Color color;
    };
    struct Baked {
        const Sprite* sprite = nullptr;
        Vec2 anchor;  // where the polygons' (0, 0) lies in the picture, in pixels
    };

    ShapeBakes();
    ~ShapeBakes();
    ShapeBakes(const ShapeBakes&) = delete;
    ShapeBakes& operator=(const ShapeBakes&) = delete;

    // The picture under key, marked used this frame; null when there is none. A key
    // Bake refused comes back with a null sprite: draw the polygons, do not bake again.
    const Baked* Find(uint64_t key);
    // Where a drawable's last Find landed: the same key asked again finds its entry
    // without hashing while nothing has left the cache since.
    struct Hint {
        const ShapeBakes* bakes = nullptr;
        uint64_t key = 0;
        uint64_t generation = 0;
        Entry* entry = nullptr;
    };
    // Find, remembering the entry in hint (kept by the drawable from frame to frame).
    const Baked* Find(uint64_t key, Hint& hint);
    // Paints the polygons into a new picture under key; null when it would be larger
    // than MaxSide on a side or empty (draw the polygons instead; Find remembers).
    const Baked* Bake(uint64_t key, const std::vector<Polygon>& polygons);
    // Evicts beyond the budget; call once a frame.
    void EndFrame();
    // Evicts every picture (hints taken before find nothing).
    void Clear();
    size_t Count() const { return entries.size(); }
    int64_t Pixels() const { return pixels; }
    uint64_t Bakes() const { return bakes; }

    std::function<void(const Sprite*)> onEvict;

private:
    struct Entry {
        std::unique_ptr<Sprite> sprite;
        Baked baked;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, Entry> entries;
    int64_t pixels = 0;
    uint64_t frame = 0;
    uint64_t bakes = 0;
    uint64_t generation = 0;  // counts evictions: a hint of an older one may point at a freed entry
};

// std::lround for the quantised parts of a key, without the library call (a few of
// them per baked drawable per frame); the same result for every float.
inline int RoundKey(float x) {
    if (!(std::fabs(x) < 8388608.0f)) return static_cast<int>(std::lround(x));
    const int t = static_cast<int>(x);
    const float frac = x - static_cast<float>(t);  // exact below 2^23
    return frac >= 0.5f ? t + 1 : frac <= -0.5f ? t - 1 : t;
}

// A picture's size step (1/24 of an octave) and its unit, exp2(step / 24), kept by a
// drawable: while its size stays well inside the last step's range, neither log2 nor
// exp2 is worked out again.
struct SizeStep {
    int step = 0;
    float unit = 1;
    void Of(float size) {
        if (size > low && size < high) return;
        step = RoundKey(24.0f * std::log2(size));
        unit = std::exp2(static_cast<float>(step) / 24.0f);
        low = std::exp2((static_cast<float>(step) - 0.499f) / 24.0f);
        high = std::exp2((static_cast<float>(step) + 0.499f) / 24.0f);
    }

private:
    float low = 1, high = 0;  // sizes that surely round to step
};

// Mixes a value into a running 64-bit key (for ShapeBakes keys).
inline uint64_t MixKey(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

}  // namespace sf

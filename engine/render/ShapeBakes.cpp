/*
 * Rasterises lists of coloured convex polygons into sprites and caches them under a
 * caller-supplied key. A caller tries Find first and calls Bake on a miss; Bake sizes a bitmap to
 * the polygons' bounds, fills them in list order and stores the sprite with the shift that maps
 * polygon coordinates into it. EndFrame advances the frame counter that Find and Bake stamp on
 * entries, and evicts stale ones once the pixel or entry limit is passed. Erasing entries bumps
 * the generation, which invalidates outstanding hints.
 */
#include "engine/render/ShapeBakes.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Sprite.hpp"

namespace sf {
namespace {

// Straight-alpha "over": what drawing c on top of the pixel would show, kept as a
// colour and a coverage of its own.
void Over(uint8_t* px, Color c) {
    // Dividing by outA below keeps the colour unpremultiplied. Red 1 at alpha 0.5 over opaque
    // black gives outA 1 and red 0.5, stored as 128.
    const float sa = c.a, da = px[3] / 255.0f;
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) return;
    for (int i = 0; i < 3; ++i) {
        const float s = i == 0 ? c.r : i == 1 ? c.g : c.b;
        const float d = px[i] / 255.0f;
        px[i] = static_cast<uint8_t>(std::lround(Clamp01((s * sa + d * da * (1 - sa)) / outA) * 255.0f));
    }
    px[3] = static_cast<uint8_t>(std::lround(Clamp01(outA) * 255.0f));
}

// Over for the two cases that make most of a picture, without arithmetic: a pixel
// nothing covers yet takes the colour as it is, an opaque colour replaces the pixel
// (what Over gives for them).
struct Paint {
    Color c;
    uint8_t bytes[4];
    bool opaque;
    explicit Paint(Color col) : c(col), opaque(col.a >= 1) {
        const float v[4] = {col.r, col.g, col.b, col.a};
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(std::lround(Clamp01(v[i]) * 255.0f));
    }
    void Put(uint8_t* px) const {
        if (px[3] == 0 || opaque) {
            std::memcpy(px, bytes, 4);
            return;
        }
        Over(px, c);
    }
};

// Fills a convex polygon: every pixel whose centre lies inside, row by row.
void Fill(Bitmap& b, const std::vector<Vec2>& pts, Vec2 shift, Color c) {
    // The points must form a convex outline: a row is filled from its leftmost to its rightmost
    // crossing, so a notch would be filled too.
    if (pts.size() < 3 || c.a <= 0) return;
    const Paint paint(c);
    float top = 1e30f, bottom = -1e30f;
    for (Vec2 p : pts) {
        top = std::min(top, p.y + shift.y);
        bottom = std::max(bottom, p.y + shift.y);
    }
    // Rows count by their centres, with the bottom edge excluded: a shape from 2.0 to 4.0 covers
    // rows 2 and 3, so one starting at 4.0 doesn't blend over row 3 again.
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(b.height - 1, static_cast<int>(std::ceil(bottom - 0.5f)) - 1);
    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Vec2 a = pts[i] + shift, d = pts[(i + 1) % pts.size()] + shift;
            // The half-open test skips horizontal edges, which keeps the division below from
            // dividing by zero.
            if ((a.y <= cy && d.y > cy) || (d.y <= cy && a.y > cy)) {
                const float x = a.x + (cy - a.y) / (d.y - a.y) * (d.x - a.x);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(b.width, static_cast<int>(std::ceil(right - 0.5f)));
        for (int x = x0; x < x1; ++x) paint.Put(&b.rgba[(static_cast<size_t>(y) * b.width + x) * 4]);
    }
}

}  // namespace

ShapeBakes::ShapeBakes() = default;
ShapeBakes::~ShapeBakes() = default;

const ShapeBakes::Baked* ShapeBakes::Find(uint64_t key) {
    auto it = entries.find(key);
    if (it == entries.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second.baked;
}

const ShapeBakes::Baked* ShapeBakes::Find(uint64_t key, Hint& hint) {
    // Generation is compared before the entry is touched, because an erase may have freed it.
    // Insertions don't matter: unordered_map elements stay put when it rehashes.
    if (hint.entry && hint.bakes == this && hint.key == key && hint.generation == generation) {
        hint.entry->lastUsed = frame;
        return &hint.entry->baked;
    }
    auto it = entries.find(key);
    if (it == entries.end()) {
        hint.entry = nullptr;
        return nullptr;
    }
    it->second.lastUsed = frame;
    hint = {this, key, generation, &it->second};
    return &it->second.baked;
}

const ShapeBakes::Baked* ShapeBakes::Bake(uint64_t key, const std::vector<Polygon>& polygons) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& p : polygons)
        for (Vec2 q : p.points) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
    const float left = std::floor(x0), topEdge = std::floor(y0);
    const float fw = std::ceil(x1) - left, fh = std::ceil(y1) - topEdge;
    // Written as negated comparisons so that NaN bounds are refused too, as are empty input and
    // flat shapes, before any conversion to int.
    if (!(x1 > x0) || !(y1 > y0) || !(fw <= MaxSide) || !(fh <= MaxSide)) {
        // A refusal is remembered as an entry without a sprite, so a later Find returns an empty
        // record rather than null, which would mean never tried.
        Entry& refused = entries[key];
        if (refused.sprite) {
            pixels -= static_cast<int64_t>(refused.sprite->Width()) * refused.sprite->Height();
            if (onEvict) onEvict(refused.sprite.get());
            refused.sprite.reset();
        }
        refused.baked = {};
        refused.lastUsed = frame;
        return nullptr;
    }
    const int w = std::max(1, static_cast<int>(fw)), h = std::max(1, static_cast<int>(fh));
    Bitmap image(w, h);
    // A whole-pixel shift preserves sub-pixel positions: for x from -3.4 to 5.2, left is -4, the
    // width 10, and -3.4 lands at 0.6.
    const Vec2 shift{-left, -topEdge};
    for (const auto& p : polygons) Fill(image, p.points, shift, p.color);
    Entry& e = entries[key];
    if (e.sprite) {
        pixels -= static_cast<int64_t>(e.sprite->Width()) * e.sprite->Height();
        // Called while the old sprite still exists; the assignment below frees it.
        if (onEvict) onEvict(e.sprite.get());
    }
    e.sprite = std::make_unique<Sprite>("baked", w, h, std::move(image.rgba));
    e.baked = {e.sprite.get(), shift};
    e.lastUsed = frame;
    pixels += static_cast<int64_t>(w) * h;
    ++bakes;
    return &e.baked;
}

void ShapeBakes::Clear() {
    for (const auto& [k, e] : entries)
        if (e.sprite && onEvict) onEvict(e.sprite.get());
    entries.clear();
    pixels = 0;
    ++generation;
}

void ShapeBakes::EndFrame() {
    ++frame;
    if (pixels <= MaxPixels && entries.size() <= MaxEntries) return;
    std::vector<std::pair<uint64_t, uint64_t>> old;  // last used, key
    for (const auto& [k, e] : entries)
        if (e.lastUsed + 1 < frame) old.emplace_back(e.lastUsed, k);
    std::sort(old.begin(), old.end());
    for (const auto& [used, k] : old) {
        // Going down to three quarters leaves room for new bakes, so the sort isn't repeated each
        // frame.
        if (pixels <= MaxPixels * 3 / 4 && entries.size() <= MaxEntries * 3 / 4) break;
        auto it = entries.find(k);
        if (const Sprite* s = it->second.sprite.get()) {
            pixels -= static_cast<int64_t>(s->Width()) * s->Height();
            if (onEvict) onEvict(s);
        }
        entries.erase(it);
        ++generation;
    }
}

}  // namespace sf

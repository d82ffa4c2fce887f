#include "engine/render/SpanFill.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sf {
namespace {

// SDL keeps triangle corners in fixed point with one bit below the pixel.
struct Fixed {
    int64_t x, y;
};

// SDL casts each coordinate to int (towards zero); callers check the range first.
Fixed ToFixed(Vec2 p) {
    const auto cut = [](float v) { return static_cast<int64_t>(static_cast<int>(v)) * 2; };
    return {cut(p.x), cut(p.y)};
}

int64_t Cross(Fixed a, Fixed b, int64_t cx, int64_t cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool TopLeft(Fixed a, Fixed b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// SDL's software geometry draws two triangles in a row that share two corners and make
// an upright rectangle as one filled rectangle; those are left to SDL.
bool MakeRectangle(const Vertex* v, const SDL_Color* c, const uint32_t* prev, const uint32_t* cur) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2];
    if (shared != 2) return false;
    const auto x = [&](uint32_t k) { return v[k].pos.x; };
    const auto y = [&](uint32_t k) { return v[k].pos.y; };
    const uint32_t k0 = cur[0], k1 = cur[1], k2 = cur[2];
    uint32_t a, b;
    if (x(k0) <= x(k1) && y(k0) <= y(k1)) a = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
    else a = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
    if (x(k0) >= x(k1) && y(k0) >= y(k1)) b = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
    else b = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
    const uint32_t cc = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
    const uint32_t c2 = prev[0] != a && prev[0] != b ? prev[0] : prev[1] != a && prev[1] != b ? prev[1] : prev[2];
    const auto right = [&](uint32_t k) {
        return (x(a) == x(k) && y(b) == y(k)) || (y(a) == y(k) && x(b) == x(k));
    };
    if (!right(cc) || !right(c2)) return false;
    return SameColor(c[a], c[b]) && SameColor(c[a], c[cc]) && SameColor(c[a], c[c2]);
}

bool Fits(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// SDL works the edge functions out in int: a triangle whose sums leave that range (a
// corner far off the frame) is drawn by SDL's own wrapping arithmetic, not here. The
// functions are linear, so their extremes over the frame lie at its corners.
bool InIntRange(const Vec2* corners, int w, int h) {
    Fixed d[3];
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(corners[i].x) < 1.0e9f && std::fabs(corners[i].y) < 1.0e9f)) return false;
        d[i] = ToFixed(corners[i]);
        if (!Fits(d[i].x * 2) || !Fits(d[i].y * 2)) return false;
    }
    const int64_t xs[2] = {1, 2 * static_cast<int64_t>(w) + 1}, ys[2] = {1, 2 * static_cast<int64_t>(h) + 1};
    const auto products = [&](Fixed a, Fixed b, int64_t cx, int64_t cy) {
        const int64_t p = (b.x - a.x) * (cy - a.y), q = (b.y - a.y) * (cx - a.x);
        return Fits(b.x - a.x) && Fits(cy - a.y) && Fits(p) && Fits(q) && Fits(p - q);
    };
    if (!products(d[0], d[1], d[2].x, d[2].y)) return false;
    for (int i = 0; i < 3; ++i) {
        const Fixed a = d[(i + 1) % 3], b = d[(i + 2) % 3];
        if (!Fits((a.y - b.y) * 2) || !Fits((b.x - a.x) * 2)) return false;
        for (int64_t cx : xs)
            for (int64_t cy : ys)
                if (!products(a, b, cx, cy)) return false;
    }
    return true;
}

void FillTriangle(SDL_Surface& s, Fixed d0, Fixed d1, Fixed d2, uint32_t pixel) {
    int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const int64_t minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int64_t minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    // The bounding box in pixels (its last column and row hold no pixel centre inside),
    // cut to the surface.
    const int64_t bx = minX >> 1, by = minY >> 1;
    const int64_t x0 = std::max<int64_t>(bx, 0), y0 = std::max<int64_t>(by, 0);
    const int64_t x1 = std::min<int64_t>(bx + ((maxX - minX) >> 1), s.w);
    const int64_t y1 = std::min<int64_t>(by + ((maxY - minY) >> 1), s.h);
    if (x0 >= x1 || y0 >= y1) return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    // Edge functions at the centre of pixel (x0, y0), their steps along x and y, and the
    // top-left bias: edge i is the one facing corner i.
    const Fixed corners[3][2] = {{d1, d2}, {d2, d0}, {d0, d1}};
    int64_t row[3], stepX[3], stepY[3], bias[3];
    for (int i = 0; i < 3; ++i) {
        const Fixed a = corners[i][0], b = corners[i][1];
        row[i] = sign * Cross(a, b, 2 * x0 + 1, 2 * y0 + 1);
        stepX[i] = sign * (a.y - b.y) * 2;
        stepY[i] = sign * (b.x - a.x) * 2;
        bias[i] = TopLeft(a, b, clockwise) ? 0 : -1;
    }
    auto* line = static_cast<uint8_t*>(s.pixels) + y0 * s.pitch;
    for (int64_t y = y0; y < y1; ++y, line += s.pitch) {
        int64_t lo = x0, hi = x1 - 1;
        for (int i = 0; i < 3 && lo <= hi; ++i) {
            // row + (x - x0) * stepX + bias >= 0
            const int64_t w = row[i] + bias[i];
            if (stepX[i] == 0) {
                if (w < 0) hi = lo - 1;
            } else if (stepX[i] > 0) {
                lo = std::max(lo, x0 - FloorDiv(w, stepX[i]));  // smallest x with w + (x - x0) * step >= 0
            } else {
                hi = std::min(hi, x0 + FloorDiv(w, -stepX[i]));
            }
        }
        if (lo <= hi) std::fill_n(reinterpret_cast<uint32_t*>(line) + lo, hi - lo + 1, pixel);
        for (int i = 0; i < 3; ++i) row[i] += stepY[i];
    }
}

}  // namespace

bool FillOpaqueTriangles(SDL_Surface& surface, const Vertex* vertices, const SDL_Color* colors, const uint32_t* idx,
                         uint32_t count) {
    if (surface.format->BytesPerPixel != 4 || count % 3 != 0) return false;
    for (uint32_t t = 0; t < count; t += 3) {
        const SDL_Color c = colors[idx[t]];
        if (!SameColor(c, colors[idx[t + 1]]) || !SameColor(c, colors[idx[t + 2]])) return false;
        if (t >= 3 && MakeRectangle(vertices, colors, idx + t - 3, idx + t)) return false;
        const Vec2 corners[3] = {vertices[idx[t]].pos, vertices[idx[t + 1]].pos, vertices[idx[t + 2]].pos};
        if (!InIntRange(corners, surface.w, surface.h)) return false;
    }
    for (uint32_t t = 0; t < count; t += 3) {
        const SDL_Color c = colors[idx[t]];
        FillTriangle(surface, ToFixed(vertices[idx[t]].pos), ToFixed(vertices[idx[t + 1]].pos),
                     ToFixed(vertices[idx[t + 2]].pos), SDL_MapRGBA(surface.format, c.r, c.g, c.b, c.a));
    }
    return true;
}

}  // namespace sf

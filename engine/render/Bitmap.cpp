/*
 * Reads and writes single pixels as float colours; a write outside the picture is ignored.
 */
#include "engine/render/Bitmap.hpp"

#include <cmath>

namespace sf {
namespace {

// Clamped first, since a value beyond 0..1 would not fit a byte; 0.5 gives 127.5, rounded to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Color Bitmap::At(int x, int y) const {
    if (!Inside(x, y)) return Color::Clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Color::Rgba8(p[0], p[1], p[2], p[3]);
}

void Bitmap::Set(int x, int y, Color c) {
    if (!Inside(x, y)) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace sf

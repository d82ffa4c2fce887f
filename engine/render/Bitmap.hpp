#pragma once
// A plain RGBA8 picture in memory (rows top to bottom, 4 bytes per pixel in R, G, B, A
// order): a captured frame, or the pixels of a sprite.
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Transparent black outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
};

}  // namespace sf

/*
 * Measures colours by first undoing the sRGB curve with Linear, since luminance and XYZ are
 * weighted sums of linear light. Luminance feeds the contrast ratio, and Lab feeds the colour
 * difference. Over mixes the sRGB values directly.
 */
#include "engine/core/ColorMetrics.hpp"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

struct Lab {
    float l, a, b;
};

Lab ToLab(Color c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // Linear sRGB to XYZ, relative to the D65 white point.
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // The straight segment near zero avoids the cube root's unbounded slope for very dark colours.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    const float fx = f(x), fy = f(y), fz = f(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

float RelativeLuminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Sorting makes argument order irrelevant, and 0.05 keeps black from dividing by zero: white
    // on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float ColorDifference(Color a, Color b) {
    const Lab p = ToLab(a), q = ToLab(b);
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

Color Over(Color a, Color b) {
    const float t = Clamp01(a.a);
    return {b.r + (a.r - b.r) * t, b.g + (a.g - b.g) * t, b.b + (a.b - b.b) * t, 1};
}

}  // namespace sf

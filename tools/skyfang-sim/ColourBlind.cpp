/*
 * Reads a picture, turns it into four bytes a pixel, replaces each pixel's red, green and blue by
 * weighted sums of the three, and saves the result as a PNG. The weights come from one of two
 * tables picked by name. ToLinear and ToSrgb bracket the sums, so the weights meet light amounts
 * and not stored byte values. A step that fails puts its reason in why and returns before the
 * output is written.
 */
#include "ColourBlind.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace skyfangsim {
namespace {

using Matrix = float[3][3];
// Rows give the new red, green and blue, columns weigh the old ones. Each row adds up to about 1,
// which keeps greys grey: 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix Deuteranopia = {{0.367322f, 0.860646f, -0.227968f},
                                 {0.280085f, 0.672501f, 0.047413f},
                                 {-0.011820f, 0.042940f, 0.968881f}};
constexpr Matrix Protanopia = {{0.152286f, 1.052583f, -0.204868f},
                               {0.114503f, 0.786281f, 0.099216f},
                               {-0.003882f, -0.048116f, 1.051998f}};

float ToLinear(uint8_t v) {
    const float c = static_cast<float>(v) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

uint8_t ToSrgb(float c) {
    // The sums can leave 0..1: pure green under Protanopia gives a red of 1.052583. Unclamped, the
    // byte below would wrap.
    c = std::clamp(c, 0.0f, 1.0f);
    const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

bool SimulateColourBlindness(const std::string& kind, const std::filesystem::path& in,
                             const std::filesystem::path& out, std::string& why) {
    const Matrix* m = kind == "deuteranopia" ? &Deuteranopia : kind == "protanopia" ? &Protanopia : nullptr;
    if (!m) {
        why = "unknown kind '" + kind + "' (deuteranopia or protanopia)";
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(in.string().c_str()), &SDL_FreeSurface);
    if (!loaded) {
        why = "cannot read " + in.string() + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 means red, green, blue, alpha in memory order on either byte order, which p[0] to
    // p[2] rely on.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> img(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!img) {
        why = std::string("cannot convert the picture: ") + SDL_GetError();
        return false;
    }
    SDL_LockSurface(img.get());
    for (int y = 0; y < img->h; ++y) {
        // Rows are pitch bytes apart, which may be more than w * 4.
        auto* row = static_cast<uint8_t*>(img->pixels) + static_cast<size_t>(y) * static_cast<size_t>(img->pitch);
        for (int x = 0; x < img->w; ++x) {
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            const float r = ToLinear(p[0]), g = ToLinear(p[1]), b = ToLinear(p[2]);
            // All three inputs are held before p is overwritten; alpha, p[3], stays as it was.
            const float v[3] = {r, g, b};
            for (int k = 0; k < 3; ++k)
                p[k] = ToSrgb((*m)[k][0] * v[0] + (*m)[k][1] * v[1] + (*m)[k][2] * v[2]);
        }
    }
    SDL_UnlockSurface(img.get());
    if (IMG_SavePNG(img.get(), out.string().c_str()) != 0) {
        why = "cannot write " + out.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace skyfangsim

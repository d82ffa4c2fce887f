// The span fill must write exactly the pixels SDL's software renderer writes for the
// same opaque plain triangles, or software frames would change where it takes over.
#include <cmath>
#include <random>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SpanFill.hpp"

namespace {

using sf::Vertex;
using sf::Vec2;

struct Frames {
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* bySpans = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(bySdl);
    Frames() { SDL_SetSurfaceBlendMode(bySdl, SDL_BLENDMODE_NONE); }
    ~Frames() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(bySpans);
    }
    // Both ways; false when the span fill declined.
    // SDL blends the triangles (as the painter has it do in a call that also holds
    // translucent ones) or writes them.
    bool blend = false;
    bool Draw(const std::vector<Vertex>& v, const std::vector<SDL_Color>& c, const std::vector<uint32_t>& idx) {
        SDL_SetRenderDrawBlendMode(sdl, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        std::vector<int> indices(idx.begin(), idx.end());
        SDL_RenderGeometryRaw(sdl, nullptr, &v[0].pos.x, sizeof(Vertex), c.data(), sizeof(SDL_Color), &v[0].uv.x,
                              sizeof(Vertex), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()), 4);
        SDL_RenderFlush(sdl);
        return sf::FillOpaqueTriangles(*bySpans, v.data(), c.data(), idx.data(), static_cast<uint32_t>(idx.size()));
    }
    int Differences() const {
        int n = 0;
        for (int y = 0; y < bySdl->h; ++y)
            for (int x = 0; x < bySdl->w; ++x) {
                const auto at = [&](SDL_Surface* s) {
                    return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
                };
                // Blending an opaque colour may keep the frame's own alpha; the colour is what shows.
                const uint32_t mask = blend ? 0x00ffffffu : ~0u;
                n += (at(bySdl) & mask) != (at(bySpans) & mask);
            }
        return n;
    }
};

TEST(SpanFillTest, WritesThePixelsSdlWritesForOpaquePlainTriangles) {
    std::mt19937 rng(7);
    // Corners on the frame, just off it, far off it (a ground piece near the camera
    // plane), on whole and half pixels, and in both windings.
    std::uniform_real_distribution<float> near(-20.0f, 120.0f), far(-30000.0f, 30000.0f);
    std::uniform_int_distribution<int> whole(-5, 100), kind(0, 9), shade(0, 255);
    Frames f;
    int declined = 0;
    for (int round = 0; round < 400; ++round) {
        f.blend = round >= 200;
        std::vector<Vertex> v;
        std::vector<SDL_Color> c;
        std::vector<uint32_t> idx;
        const int triangles = 1 + round % 5;
        for (int t = 0; t < triangles; ++t) {
            const SDL_Color col{static_cast<uint8_t>(shade(rng)), static_cast<uint8_t>(shade(rng)),
                                static_cast<uint8_t>(shade(rng)), 255};
            for (int k = 0; k < 3; ++k) {
                const int how = kind(rng);
                Vec2 p = how < 5 ? Vec2{near(rng), near(rng)}
                       : how < 7 ? Vec2{static_cast<float>(whole(rng)), static_cast<float>(whole(rng)) + 0.5f}
                       : how < 9 ? Vec2{static_cast<float>(whole(rng)), static_cast<float>(whole(rng))}
                                 : Vec2{far(rng), far(rng)};
                idx.push_back(static_cast<uint32_t>(v.size()));
                v.push_back({p, {}, {}});
                c.push_back(col);
            }
        }
        // A fan that shares its edges: the top-left rule must give each pixel to one.
        if (round % 7 == 0) {
            const auto base = static_cast<uint32_t>(v.size());
            const SDL_Color col{10, 200, 30, 255};
            for (Vec2 p : {Vec2{48, 30}, Vec2{10, 5}, Vec2{90, 12}, Vec2{80, 55}, Vec2{5, 50}}) {
                v.push_back({p, {}, {}});
                c.push_back(col);
            }
            for (uint32_t k = 1; k + 1 < 5; ++k) idx.insert(idx.end(), {base, base + k, base + k + 1});
        }
        bool farOff = false;
        for (const Vertex& p : v) farOff = farOff || std::fabs(p.pos.x) > 1000 || std::fabs(p.pos.y) > 1000;
        if (!f.Draw(v, c, idx)) {
            // Declined only where SDL's int sums may wrap; SDL then draws them itself.
            ++declined;
            EXPECT_TRUE(farOff) << "round " << round;
            SDL_BlitSurface(f.bySdl, nullptr, f.bySpans, nullptr);
        }
        ASSERT_EQ(f.Differences(), 0) << "round " << round;
    }
    EXPECT_LT(declined, 200);  // most rounds were filled here
}

TEST(SpanFillTest, LeavesToSdlWhatItDrawsAnotherWay) {
    Frames f;
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // Corners of different colours are blended across the triangle.
    EXPECT_FALSE(sf::FillOpaqueTriangles(*f.bySpans, std::vector<Vertex>{{{1, 1}}, {{40, 2}}, {{9, 30}}}.data(),
                                         std::vector<SDL_Color>{red, red, blue}.data(),
                                         std::vector<uint32_t>{0, 1, 2}.data(), 3));
    // Two triangles making an upright rectangle become a filled rectangle.
    const std::vector<Vertex> quad{{{2, 2}}, {{30, 2}}, {{30, 20}}, {{2, 20}}};
    EXPECT_FALSE(sf::FillOpaqueTriangles(*f.bySpans, quad.data(), std::vector<SDL_Color>(4, red).data(),
                                         std::vector<uint32_t>{0, 1, 2, 0, 2, 3}.data(), 6));
    EXPECT_EQ(f.Differences(), 0);  // nothing was drawn
}

}  // namespace

// Dragon icons for the boards: where no picture ships under a DragonsIcon name, the
// dragon's own look is painted into a small sprite, seen from above, snout up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/render/Graphics.hpp"
#include "game/arena/bots/ShapeStack.hpp"
#include "game/foundation/SkinsController.hpp"
#include "game/scenes/ArenaTemplatesParts.hpp"

namespace skyfang::ArenaParts {
namespace {

constexpr int IconSize = 64;
// With a 64-pixel side this gives 64 / 3.1, about 20.6 pixels per unit. The longest tail tip ends
// at -1.5 and so lands near row 63, just inside the picture.
constexpr float HalfSpan = 1.55f;  // local units from the centre to an edge

struct Canvas {
    std::vector<float> rgba = std::vector<float>(IconSize * IconSize * 4, 0.0f);
    // Source-over blending on colour already multiplied by alpha: an opaque part replaces the
    // pixel, a translucent one keeps the share 1 - a of what was there. x and y are not checked
    // here; Fill clamps them.
    void Blend(int x, int y, sf::Color c) {
        float* p = &rgba[static_cast<size_t>((y * IconSize + x) * 4)];
        const float a = c.a, keep = 1 - a;
        p[0] = c.r * a + p[0] * keep;
        p[1] = c.g * a + p[1] * keep;
        p[2] = c.b * a + p[2] * keep;
        p[3] = a + p[3] * keep;
    }
};

// Turns y over, because local y points up to the snout while pixel rows count downwards: (0, 0)
// gives (32, 32).
sf::Vec2 ToPixel(sf::Vec2 local) {
    const float k = IconSize / (2 * HalfSpan);
    return {(local.x + HalfSpan) * k, (HalfSpan - local.y) * k};
}

// For convex outlines in either winding: the point is inside when it never lies left of one edge
// and right of another. A point on an edge counts as inside.
bool Inside(const std::vector<sf::Vec2>& poly, sf::Vec2 p) {
    bool pos = false, neg = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        sf::Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        pos |= cross > 0;
        neg |= cross < 0;
    }
    return !(pos && neg);
}

void Fill(Canvas& canvas, const ShapeStack::Part& part) {
    std::vector<sf::Vec2> poly;
    sf::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (sf::Vec2 p : part.points) {
        sf::Vec2 q = ToPixel(p);
        poly.push_back(q);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Clamping to the canvas cuts off what sticks out. A part without points leaves lo above hi,
    // so the loops do not run.
    const int x0 = std::max(0, static_cast<int>(lo.x)), x1 = std::min(IconSize - 1, static_cast<int>(hi.x));
    const int y0 = std::max(0, static_cast<int>(lo.y)), y1 = std::min(IconSize - 1, static_cast<int>(hi.y));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (Inside(poly, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) canvas.Blend(x, y, part.color);
}

// Later parts cover earlier ones, and starting at index 1 relies on DragonLook adding the shadow
// first.
std::vector<uint8_t> Paint(int index, sf::Color body) {
    ShapeStack look;
    DragonLook(look, index, body);
    Canvas canvas;
    // The ground shadow belongs to the world, not to the icon.
    for (size_t i = 1; i < look.parts.size(); ++i) Fill(canvas, look.parts[i]);
    std::vector<uint8_t> out(canvas.rgba.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // Finds the alpha of the same pixel, e.g. i = 6 reads index 7. Colour is divided by it to
        // undo the multiplication in Blend (0.46 at alpha 0.92 becomes 0.5); empty pixels skip the
        // division by zero.
        const float a = canvas.rgba[i - i % 4 + 3];
        const float v = (i % 4 == 3 || a <= 0) ? canvas.rgba[i] : canvas.rgba[i] / a;
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
    return out;
}

}  // namespace

void RegisterIcons(sf::Engine& engine, const std::vector<sf::Color>& bodies) {
    auto* graphics = engine.Get<sf::Graphics>();
    if (!graphics) return;
    const auto& skins = engine.resources().Load<SkinsController>(SkinsController::Resource);
    for (size_t i = 0; i < skins.DragonsIcon.size(); ++i) {
        const std::string& name = skins.DragonsIcon[i];
        // A sprite already known under the name wins over the painted one.
        if (name.empty() || graphics->Sprites().Find(name)) continue;
        const sf::Color body = i < bodies.size() ? bodies[i] : sf::Color::White();
        graphics->Sprites().Add(name, IconSize, IconSize, Paint(static_cast<int>(i), body));
    }
}

}  // namespace skyfang::ArenaParts

/*
 * Stores the arena floor as coloured convex polygons at height 0 and turns them into a single
 * triangle list. AddRect and AddDisc append pieces; Collect projects the corners of each piece to
 * the screen, drops the pieces it can't show and submits the others together, so the order of the
 * pieces is the order of drawing.
 */
#include "game/scenes/ArenaGroundDrawable.hpp"

#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace skyfang {

// The y of a 2D point becomes world z: a 4 x 2 rectangle centred at (10, 5) covers x 8 to 12 and z
// 4 to 6.
void ArenaGroundDrawable::AddRect(sf::Vec2 c, sf::Vec2 size, sf::Color color) {
    const sf::Vec2 h = size * 0.5f;
    pieces.push_back({{{c.x - h.x, 0, c.y - h.y}, {c.x + h.x, 0, c.y - h.y}, {c.x + h.x, 0, c.y + h.y}, {c.x - h.x, 0, c.y + h.y}},
                      color});
}

void ArenaGroundDrawable::AddDisc(sf::Vec2 c, float radius, sf::Color color, int segments) {
    Piece p{{}, color};
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * sf::Pi * static_cast<float>(i) / static_cast<float>(segments);
        p.points.push_back({c.x + std::cos(a) * radius, 0, c.y + std::sin(a) * radius});
    }
    pieces.push_back(std::move(p));
}

void ArenaGroundDrawable::Collect(sf::WorldPass& pass) {
    const sf::Camera& cam = pass.Cam();
    const sf::Vec2 screen = pass.ScreenSize();
    std::vector<sf::Vertex> verts;
    std::vector<uint32_t> idx;
    std::vector<sf::Vec2> projected;
    for (const Piece& piece : pieces) {
        projected.clear();
        bool visible = true;
        sf::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const sf::Vec3& w : piece.points) {
            sf::Vec2 s;
            float depth = 0;
            if (!pass.Project(w, s, depth)) { visible = false; break; }
            lo = {std::fmin(lo.x, s.x), std::fmin(lo.y, s.y)};
            hi = {std::fmax(hi.x, s.x), std::fmax(hi.y, s.y)};
            projected.push_back(s);
        }
        if (!visible || hi.x < 0 || hi.y < 0 || lo.x > screen.x || lo.y > screen.y) continue;
        const auto base = static_cast<uint32_t>(verts.size());
        for (sf::Vec2 s : projected) verts.push_back({s, piece.color, {}});
        // A fan from the first corner, right only for convex pieces: four corners give triangles
        // 0-1-2 and 0-2-3, offset by base into the shared vertex list.
        for (uint32_t i = 1; i + 1 < projected.size(); ++i) idx.insert(idx.end(), {base, base + i, base + i + 1});
    }
    if (verts.empty()) return;
    sf::DrawList& list = pass.Begin(cam.farClipPlane, sortingOrder);
    list.Triangles(verts, idx);
    pass.End();
}

}  // namespace skyfang

#pragma once
// The arena's flat ground in one drawable: every tile, stripe and patch is a convex
// polygon lying on the plane, drawn in list order as one item under everything else.
// A piece with a corner behind the camera or wholly off screen is skipped, so the
// ground can be cut into small pieces (close to the camera they would otherwise be
// lost whole) without a component per piece.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/WorldDrawable.hpp"

namespace skyfang {

class ArenaGroundDrawable : public sf::WorldDrawable {
public:
    struct Piece {
        std::vector<sf::Vec3> points;  // world, convex, in order
        sf::Color color;
    };
    std::vector<Piece> pieces;

    ArenaGroundDrawable() { sortingOrder = -20; }
    void AddRect(sf::Vec2 center, sf::Vec2 size, sf::Color color);
    void AddDisc(sf::Vec2 center, float radius, sf::Color color, int segments = 20);

    void Collect(sf::WorldPass& pass) override;
};

}  // namespace skyfang

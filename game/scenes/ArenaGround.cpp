#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/nav/NavWorld.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaGroundDrawable.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace skyfang {

namespace {

using Shape = sf::ShapeRenderer::Shape;

// Obstacle shadows lie on the ground, over the ground drawable (order -20).
constexpr int ShadowOrder = -18;

sf::Color Shade(sf::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
sf::Color Lighten(sf::Color c, float f) { return sf::Color::Lerp(c, sf::Color::White(), f); }

sf::ShapeRenderer& AddRect(sf::GameObject& obj, sf::Vec2 size, sf::Color color, int order, bool ground = true) {
    auto& s = obj.AddComponent<sf::ShapeRenderer>();
    s.shape = Shape::Rectangle;
    s.rectSize = size;
    s.color = color;
    s.onGround = ground;
    s.sortingOrder = order;
    return s;
}

sf::ShapeRenderer& AddCircle(sf::GameObject& obj, float radius, sf::Color color, int order, bool ground = true) {
    auto& s = obj.AddComponent<sf::ShapeRenderer>();
    s.shape = Shape::Circle;
    s.radius = radius;
    s.color = color;
    s.onGround = ground;
    s.sortingOrder = order;
    s.segments = 24;
    return s;
}

void AddPattern(ArenaGroundDrawable& ground, const MapGround& g) {
    const float hx = g.size.x / 2, hz = g.size.y / 2;
    if (g.pattern == "stripes") {
        // Field rows across the map, cut like the ground so none is lost near the camera.
        const float w = 6;
        for (float z = -hz + w / 2; z < hz; z += 2 * w)
            for (float x = -hx + 3; x < hx; x += 6) ground.AddRect({x, z}, {6.05f, w}, g.accent);
    } else if (g.pattern == "tiles") {
        const float t = 8;
        for (float x = -hx + t / 2; x < hx; x += t)
            for (float z = -hz + t / 2; z < hz; z += t)
                if ((static_cast<int>(std::floor((x + hx) / t)) + static_cast<int>(std::floor((z + hz) / t))) % 2 == 0)
                    ground.AddRect({x, z}, {t * 0.96f, t * 0.96f}, g.accent);
    } else if (g.pattern == "patches") {
        // A fixed scatter of lighter patches (no randomness: the map looks the same each run).
        for (int i = 0; i < 28; ++i) {
            const float a = static_cast<float>(i) * 2.39996f;  // golden angle
            const float r = std::sqrt(static_cast<float>(i) / 28.0f) * std::min(hx, hz) * 0.9f;
            ground.AddDisc({std::cos(a) * r, std::sin(a) * r}, 2.5f + static_cast<float>(i % 4), g.accent);
        }
    }
}

// Seen through while it stands between the camera and the player's dragon; its shadow
// on the ground never hides anything and stays as it is.
void SeeThrough(sf::ShapeRenderer& piece, sf::Vec3 half) {
    piece.seeThroughCentre = {0, half.y, 0};
    piece.seeThroughHalf = half;
}

void AddObstacle(sf::Scene& scene, sf::Transform& parent, const MapObstacle& o, int layer) {
    auto& obj = scene.CreateObject(o.shape == "box" ? "Obstacle Box" : "Obstacle Cylinder", &parent);
    obj.layer = layer;
    obj.transform().localPosition = o.position;
    obj.transform().localRotation = sf::Quat::Yaw(o.yaw);
    const float h = o.size.y;
    if (o.shape == "box") {
        auto& c = obj.AddComponent<sf::BoxCollider>();
        c.size = o.size;
        c.isStatic = true;
        AddRect(obj, {o.size.x + 0.6f, o.size.z + 0.6f}, sf::Color(0, 0, 0, 0.18f), ShadowOrder);
        auto& front = AddRect(obj, {o.size.x, h}, Shade(o.color, 0.8f), 0, false);
        front.offset = {0, h / 2, -o.size.z / 2};
        auto& top = AddRect(obj, {o.size.x, o.size.z}, Lighten(o.color, 0.15f), 0);
        top.offset = {0, h, 0};
        for (auto* piece : {&front, &top}) SeeThrough(*piece, {o.size.x / 2, h / 2, o.size.z / 2});
    } else {
        const float r = o.size.x / 2;
        auto& c = obj.AddComponent<sf::SphereCollider>();
        c.radius = r;
        c.isStatic = true;
        AddCircle(obj, r + 0.3f, sf::Color(0, 0, 0, 0.18f), ShadowOrder);
        auto& side = AddRect(obj, {o.size.x, h}, Shade(o.color, 0.8f), 0, false);
        side.offset = {0, h / 2, 0};
        auto& top = AddCircle(obj, r, Lighten(o.color, 0.15f), 0);
        top.offset = {0, h, 0};
        for (auto* piece : {&side, &top}) SeeThrough(*piece, {r, h / 2, r});
    }
}

// Four walls just outside the ground's edges, on the layer dragon bodies meet: the
// player slides along the edge instead of flying off over the water, where no bot
// can follow (the bots' nav mesh ends at the edge too).
void AddEdgeWalls(sf::Scene& scene, sf::Transform& parent, sf::Vec2 half, int layer) {
    constexpr float Thick = 6, Height = 6;
    const struct { sf::Vec3 at; sf::Vec3 size; } walls[] = {
        {{half.x + Thick / 2, 0, 0}, {Thick, Height, 2 * (half.y + Thick)}},
        {{-half.x - Thick / 2, 0, 0}, {Thick, Height, 2 * (half.y + Thick)}},
        {{0, 0, half.y + Thick / 2}, {2 * (half.x + Thick), Height, Thick}},
        {{0, 0, -half.y - Thick / 2}, {2 * (half.x + Thick), Height, Thick}},
    };
    for (const auto& w : walls) {
        auto& obj = scene.CreateObject("Edge Wall", &parent);
        obj.layer = layer;
        obj.transform().localPosition = w.at;
        auto& c = obj.AddComponent<sf::BoxCollider>();
        c.size = w.size;
        c.isStatic = true;
    }
}

void BuildNavMesh(sf::Engine& engine, const MapData& map) {
    if (auto* nav = engine.Get<sf::NavWorld>()) nav->Build(ArenaNavInput(map));
}

}  // namespace

sf::NavMeshInput ArenaNavInput(const MapData& map) {
    sf::NavMeshInput in;
    in.mapName = map.name;
    in.groundMin = map.ground.size * -0.5f;
    in.groundMax = map.ground.size * 0.5f;
    in.cellSize = 0.35f;
    for (auto& o : map.obstacles) {
        sf::NavObstacle n;
        n.center = o.position;
        if (o.shape == "box") {
            n.shape = sf::NavObstacle::Shape::Box;
            n.size = o.size;
            n.yaw = o.yaw;
        } else {
            n.shape = sf::NavObstacle::Shape::Cylinder;
            n.radius = o.size.x / 2;
            n.height = o.size.y;
        }
        in.obstacles.push_back(n);
    }
    return in;
}

// Covers the rectangle [from, to] (x, z) with square pieces of about side units.
void AddTiles(ArenaGroundDrawable& ground, sf::Vec2 from, sf::Vec2 to, float side, sf::Color color,
              const std::function<bool(sf::Vec2)>& skip = nullptr) {
    const int nx = std::max(1, static_cast<int>(std::ceil((to.x - from.x) / side)));
    const int nz = std::max(1, static_cast<int>(std::ceil((to.y - from.y) / side)));
    const sf::Vec2 step{(to.x - from.x) / static_cast<float>(nx), (to.y - from.y) / static_cast<float>(nz)};
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const sf::Vec2 c{from.x + step.x * (static_cast<float>(i) + 0.5f), from.y + step.y * (static_cast<float>(j) + 0.5f)};
            if (skip && skip(c)) continue;
            // A hair of overlap hides the seams between pieces.
            ground.AddRect(c, step + sf::Vec2{0.05f, 0.05f}, color);
        }
}

void BuildArenaGround(sf::Scene& scene, const MapData& map) {
    auto& root = scene.CreateObject("Environment");
    const sf::Vec2 half = map.ground.size * 0.5f;
    // Border, ground and pattern in that order: one drawable under everything else.
    auto& ground = scene.CreateObject("Ground", &root.transform()).AddComponent<ArenaGroundDrawable>();
    const sf::Vec2 far = half + sf::Vec2{60, 60};
    AddTiles(ground, -far, far, 15, map.ground.border, [half](sf::Vec2 c) {
        return std::fabs(c.x) + 7.5f < half.x && std::fabs(c.y) + 7.5f < half.y;  // wholly under the ground
    });
    AddTiles(ground, -half, half, 6, map.ground.color);
    AddPattern(ground, map.ground);

    // Obstacles stay on the Default layer: the one dragon bodies meet.
    const int layer = 0;
    auto& obstacles = scene.CreateObject("Obstacles", &root.transform());
    for (auto& o : map.obstacles) AddObstacle(scene, obstacles.transform(), o, layer);
    AddEdgeWalls(scene, obstacles.transform(), half, layer);
    BuildNavMesh(scene.engine(), map);
}

}  // namespace skyfang

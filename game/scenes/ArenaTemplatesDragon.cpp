// The dragons' look: one model per skin (level index), drawn as a stack of flat parts
// seen from above: shadow, tail, wings, body, belly, back spikes, head, horns, eyes.
// Higher level indices get longer horns, more horn pairs, more spikes and wider wings,
// so a level 3 dragon is told from a level 4 one at a glance.
#include "game/scenes/ArenaTemplatesParts.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.hpp"
#include "game/arena/bots/ShapeStack.hpp"

namespace skyfang::ArenaParts {
namespace {

using V = sf::Vec2;
using Stack = ShapeStack;

void Wings(Stack& s, int index, sf::Color membrane, sf::Color bone) {
    const float span = 1.05f + 0.02f * static_cast<float>(index);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        s.Add({{f * 0.18f, 0.3f}, {f * span, 0.62f}, {f * (span + 0.2f), 0.1f}, {f * (span * 0.7f), -0.32f},
               {f * 0.18f, -0.28f}},
              membrane, 0.45f, side);
        s.Add(Stack::Polygon({{f * 0.18f, 0.3f}, {f * span, 0.62f}, {f * span, 0.56f}, {f * 0.18f, 0.22f}}), bone, 0.46f,
              side);
    }
}

void Tail(Stack& s, sf::Color body, sf::Color tip) {
    s.Add({{-0.16f, -0.35f}, {0.16f, -0.35f}, {0.05f, -1.15f}, {-0.05f, -1.15f}}, body, 0.5f);
    s.Add({{0, -1.0f}, {0.16f, -1.2f}, {0, -1.45f}, {-0.16f, -1.2f}}, tip, 0.5f);
}

void Spikes(Stack& s, int index, sf::Color c) {
    const int n = 2 + index / 3;
    for (int i = 0; i < n; ++i) {
        float z = 0.35f - 0.75f * static_cast<float>(i) / static_cast<float>(std::max(n - 1, 1));
        s.Add({{-0.07f, z - 0.07f}, {0.07f, z - 0.07f}, {0, z + 0.09f}}, c, 0.62f);
    }
}

void Horns(Stack& s, int index, sf::Color c) {
    const int pairs = 1 + index / 8;
    const float length = 0.22f + 0.02f * static_cast<float>(index % 8) + 0.04f * static_cast<float>(pairs);
    for (int p = 0; p < pairs; ++p) {
        float x = 0.12f + 0.07f * static_cast<float>(p);
        float z = 0.78f - 0.08f * static_cast<float>(p);
        for (int side : {-1, 1}) {
            float f = static_cast<float>(side);
            s.Add({{f * x, z}, {f * (x + 0.08f), z - 0.02f}, {f * (x + 0.12f), z - length}}, c, 0.68f);
        }
    }
}

void Head(Stack& s, sf::Color body, sf::Color snout) {
    s.Add(Stack::Ellipse({0, 0.72f}, 0.27f, 0.3f), body, 0.62f);
    s.Add(Stack::Ellipse({0, 0.96f}, 0.17f, 0.15f), snout, 0.63f);
    for (float f : {-1.0f, 1.0f}) {
        s.Add(Stack::Ellipse({f * 0.11f, 0.83f}, 0.07f, 0.07f, 12), sf::Color::White(), 0.66f);
        s.Add(Stack::Ellipse({f * 0.12f, 0.86f}, 0.035f, 0.04f, 10), sf::Color::Rgba8(20, 20, 30), 0.67f);
        s.Add(Stack::Ellipse({f * 0.06f, 1.04f}, 0.025f, 0.02f, 8), sf::Color::Rgba8(60, 30, 30), 0.67f);
    }
}

}  // namespace

sf::Color Shade(sf::Color c, float k) {
    auto f = [k](float v) { return k >= 1 ? v + (1 - v) * (k - 1) : v * k; };
    return {std::clamp(f(c.r), 0.0f, 1.0f), std::clamp(f(c.g), 0.0f, 1.0f), std::clamp(f(c.b), 0.0f, 1.0f), c.a};
}

void DragonLook(ShapeStack& s, int index, sf::Color body) {
    const sf::Color dark = Shade(body, 0.6f), light = Shade(body, 1.45f), accent = Shade(body, 1.2f);
    s.Add(Stack::Ellipse({0, -0.05f}, 0.85f, 1.0f), sf::Color(0, 0, 0, 0.22f), 0.02f);
    Tail(s, body, dark);
    Wings(s, index, accent.WithAlpha(0.92f), dark);
    s.Add(Stack::Ellipse({0, 0}, 0.38f, 0.62f), body, 0.55f);
    s.Add(Stack::Ellipse({0, 0.02f}, 0.18f, 0.44f), light, 0.57f);
    Spikes(s, index, dark);
    Horns(s, index, sf::Color::Rgba8(245, 236, 210));
    Head(s, body, light);
}

sf::GameObject& MakeDragonModel(sf::Scene& scene, sf::Transform* parent, int index, sf::Color body) {
    auto& obj = scene.CreateObject("DragonModel", parent);
    DragonLook(obj.AddComponent<ShapeStack>(), index, body);
    return obj;
}

}  // namespace skyfang::ArenaParts

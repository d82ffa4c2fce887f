// The dragons' look: one model per skin (level index), drawn as a stack of flat parts
// seen from above: shadow, tail, wings, body, belly, back spikes, head, horns, eyes.
// Higher level indices get longer horns, more horn pairs, more spikes, wider wings with
// more bones and a bigger body; the tail tip (diamond, arrow, fork) and the back bands
// (none to three) change from one level to the next, so neighbouring levels differ in
// shape as well as in colour, in the arena as in the hangar.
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
    const float span = 0.95f + 0.045f * static_cast<float>(index);
    const int bones = 1 + index / 6;
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        s.Add({{f * 0.18f, 0.3f}, {f * span, 0.62f}, {f * (span + 0.2f), 0.1f}, {f * (span * 0.7f), -0.32f},
               {f * 0.18f, -0.28f}},
              membrane, 0.45f, side);
        s.Add(Stack::Polygon({{f * 0.18f, 0.3f}, {f * span, 0.62f}, {f * span, 0.56f}, {f * 0.18f, 0.22f}}), bone, 0.46f,
              side);
        // More bones fanning from the shoulder on bigger dragons.
        for (int b = 1; b < bones; ++b) {
            const float k = static_cast<float>(b) / static_cast<float>(bones);
            const sf::Vec2 end{f * (span + 0.2f - 0.5f * span * k), 0.1f - 0.42f * k};
            s.Add(Stack::Polygon({{f * 0.18f, 0.22f}, end, {end.x, end.y - 0.05f}, {f * 0.18f, 0.16f}}), bone, 0.46f,
                  side);
        }
    }
}

void Tail(Stack& s, int index, sf::Color body, sf::Color tip) {
    s.Add({{-0.16f, -0.35f}, {0.16f, -0.35f}, {0.05f, -1.15f}, {-0.05f, -1.15f}}, body, 0.5f);
    switch (index % 3) {
        case 0: s.Add({{0, -1.0f}, {0.16f, -1.2f}, {0, -1.45f}, {-0.16f, -1.2f}}, tip, 0.5f); break;  // diamond
        case 1: s.Add({{-0.26f, -1.05f}, {0.26f, -1.05f}, {0, -1.5f}}, tip, 0.5f); break;               // arrow
        default:                                                                                         // fork
            s.Add({{-0.04f, -1.05f}, {0.06f, -1.1f}, {-0.24f, -1.48f}}, tip, 0.5f);
            s.Add({{0.04f, -1.05f}, {0.24f, -1.48f}, {-0.06f, -1.1f}}, tip, 0.5f);
            break;
    }
}

void Bands(Stack& s, int index, float rx, sf::Color c) {
    const int n = (index / 3) % 4;
    for (int i = 0; i < n; ++i) {
        const float z = 0.2f - 0.22f * static_cast<float>(i);
        const float w = rx * std::sqrt(std::max(0.0f, 1 - (z / 0.62f) * (z / 0.62f))) * 0.92f;
        s.Add(Stack::Box({0, z}, {w, 0.035f}), c, 0.58f);
    }
}

void Spikes(Stack& s, int index, sf::Color c) {
    const int n = 2 + index / 2;
    const float size = 0.06f + 0.002f * static_cast<float>(index);
    for (int i = 0; i < n; ++i) {
        float z = 0.35f - 0.75f * static_cast<float>(i) / static_cast<float>(std::max(n - 1, 1));
        s.Add({{-size, z - size}, {size, z - size}, {0, z + size * 1.4f}}, c, 0.62f);
    }
}

void Horns(Stack& s, int index, sf::Color c) {
    const int pairs = 1 + index / 6;
    const float length = 0.2f + 0.012f * static_cast<float>(index) + 0.03f * static_cast<float>(pairs);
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
    Tail(s, index, body, dark);
    Wings(s, index, accent.WithAlpha(0.92f), dark);
    const float rx = 0.36f + 0.005f * static_cast<float>(index);
    s.Add(Stack::Ellipse({0, 0}, rx, 0.62f), body, 0.55f);
    s.Add(Stack::Ellipse({0, 0.02f}, 0.18f, 0.44f), light, 0.57f);
    Bands(s, index, rx, dark);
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

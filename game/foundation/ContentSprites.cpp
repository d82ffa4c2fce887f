/*
 * Paints the game's small pictures in code and adds them to the sprite registry under the names
 * the content resources give them. Register walks the skins, star and language settings and calls
 * one painter per kind of picture; a name that already has a sprite keeps it. The painters layer
 * shapes on a bitmap through Fill, later ones covering earlier ones, so the order of the calls
 * decides what is seen. Shapes are yes-or-no tests on coordinates from -1 to 1, independent of the
 * bitmap's size.
 */
#include "game/foundation/ContentSprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Sprite.hpp"
#include "game/foundation/LanguageSettings.hpp"
#include "game/foundation/SkinsController.hpp"
#include "game/foundation/StarSettings.hpp"

namespace skyfang {
namespace {

using Shape = std::function<bool(float x, float y)>;  // x, y in -1..1, y up

sf::Color Shade(sf::Color c, float k) { return sf::Color(c.r * k, c.g * k, c.b * k, c.a); }

// Tests the centre of each pixel and sets those inside. Bitmap rows are counted downwards while
// shapes have y up, hence the flip: in a 64 by 64 bitmap, pixel 0, 0 is tested at about -0.98,
// 0.98.
void Fill(sf::Bitmap& b, const Shape& inside, sf::Color c) {
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(b.width) * 2 - 1;
            const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(b.height) * 2;
            if (inside(u, v)) b.Set(x, y, c);
        }
}

// The radii are shares of half the width and height, so a true circle on a 60 by 40 flag needs
// unequal ones: 0.4 and 0.6 both come to 12 pixels.
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; };
}

// A triangle by its three corners.
Shape Triangle(sf::Vec2 a, sf::Vec2 b, sf::Vec2 c) {
    // Each value tells on which side of an edge the point lies. The point is inside unless both
    // signs occur, so the corners may be given in either turning direction, which the mirrored
    // wings and horns rely on; a point on an edge counts as inside.
    return [=](float x, float y) {
        auto side = [&](sf::Vec2 p, sf::Vec2 q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    };
}

// The dragon of level index i seen from the front: the body grows with the level,
// wings widen, horns and back spikes add up, so neighbouring levels differ at a glance.
sf::Bitmap PaintDragon(int i, sf::Color color) {
    sf::Bitmap b(96, 96);
    // Drawn on a slightly smaller canvas than the picture, so the dragon fills it.
    auto fill = [&b](const Shape& shape, sf::Color c) {
        // Sampling at 0.85 of the coordinates enlarges the drawing by about 1.18, and the picture
        // then spans -0.8 to 0.9 in y. What lies outside is cut off, such as the wing tips of
        // level index 23 at x -0.97 and 0.97.
        Fill(b, [shape](float x, float y) { return shape(x * 0.85f, y * 0.85f + 0.05f); }, c);
    };
    // Runs from 0 at index 0 to 1 at index 23, taking the body from 0.36 to 0.52 and the wing from
    // 0.4 to 0.82.
    const float t = static_cast<float>(i) / 23.0f;
    const float body = 0.36f + 0.16f * t;
    const float wing = 0.4f + 0.42f * t;
    const sf::Color dark = Shade(color, 0.6f), light = Shade(color, 1.25f);
    const sf::Color horn(0.95f, 0.88f, 0.6f), eye(1, 1, 1);
    fill(Triangle({-0.15f, 0.05f}, {-0.15f - wing, 0.55f}, {-0.2f, -0.35f}), dark);
    fill(Triangle({0.15f, 0.05f}, {0.15f + wing, 0.55f}, {0.2f, -0.35f}), dark);
    // One to four spikes, repeating every four levels and centred on the middle: index 5 has two,
    // at x -0.08 and 0.08. They are drawn before the body so that it overlaps them.
    const int spikes = 1 + i % 4;
    for (int k = 0; k < spikes; ++k) {
        const float x = (static_cast<float>(k) - (spikes - 1) / 2.0f) * 0.16f;
        fill(Triangle({x - 0.07f, body * 0.4f}, {x + 0.07f, body * 0.4f}, {x, body * 0.4f + 0.22f + 0.1f * t}), horn);
    }
    fill(Ellipse(0, -0.15f, body, body * 1.05f), color);
    fill(Ellipse(0, -0.25f, body * 0.55f, body * 0.6f), light);
    const float headY = -0.15f + body * 0.55f;
    fill(Ellipse(0, headY, 0.24f + 0.06f * t, 0.2f + 0.04f * t), color);
    // One more pair every six levels, each further out and taller than the one before: index 13
    // has three pairs.
    const int horns = 1 + i / 6;
    for (int k = 0; k < horns; ++k) {
        const float x = 0.1f + 0.06f * static_cast<float>(k);
        const float h = 0.2f + 0.05f * static_cast<float>(k);
        fill(Triangle({-x - 0.05f, headY + 0.1f}, {-x + 0.04f, headY + 0.12f}, {-x - 0.1f, headY + 0.12f + h}), horn);
        fill(Triangle({x + 0.05f, headY + 0.1f}, {x - 0.04f, headY + 0.12f}, {x + 0.1f, headY + 0.12f + h}), horn);
    }
    fill(Ellipse(-0.09f, headY + 0.03f, 0.05f, 0.06f), eye);
    fill(Ellipse(0.09f, headY + 0.03f, 0.05f, 0.06f), eye);
    fill(Ellipse(-0.09f, headY + 0.02f, 0.022f, 0.035f), sf::Color(0.05f, 0.05f, 0.1f));
    fill(Ellipse(0.09f, headY + 0.02f, 0.022f, 0.035f), sf::Color(0.05f, 0.05f, 0.1f));
    return b;
}

sf::Bitmap Solid(sf::Color c, int size = 8) {
    sf::Bitmap b(size, size);
    Fill(b, [](float, float) { return true; }, c);
    return b;
}

// A round badge whose ring colour gives the tier (every six levels) and whose spikes
// count the level within the tier.
sf::Bitmap PaintHorns(int i) {
    static const sf::Color tiers[] = {sf::Color(0.7f, 0.45f, 0.25f), sf::Color(0.75f, 0.78f, 0.82f),
                                      sf::Color(1.0f, 0.8f, 0.25f), sf::Color(0.55f, 0.35f, 0.95f)};
    sf::Bitmap b(64, 64);
    // Indices from 18 on share the last colour, while the spikes keep counting in sixes: index 13
    // is in the third tier with two spikes.
    const sf::Color ring = tiers[std::min(i / 6, 3)];
    Fill(b, Ellipse(0, 0, 0.95f, 0.95f), Shade(ring, 0.55f));
    Fill(b, Ellipse(0, 0, 0.8f, 0.8f), ring);
    const int spikes = 1 + i % 6;
    for (int k = 0; k < spikes; ++k) {
        const float x = (static_cast<float>(k) - (spikes - 1) / 2.0f) * 0.22f;
        Fill(b, Triangle({x - 0.1f, -0.3f}, {x + 0.1f, -0.3f}, {x, 0.45f}), sf::Color(0.98f, 0.95f, 0.85f));
    }
    return b;
}

// A shield with one star per rank (up to five, then the shield turns gold).
sf::Bitmap PaintRank(int r) {
    sf::Bitmap b(64, 64);
    const sf::Color base = r < 5 ? sf::Color(0.35f, 0.55f, 0.95f) : sf::Color(1.0f, 0.78f, 0.2f);
    // The lower bound rises with the distance from the middle, which gives the shield its point;
    // the smaller shape drawn over it leaves a darker rim.
    Fill(b, [](float x, float y) { return std::abs(x) < 0.8f && y < 0.85f && y > -0.9f + std::abs(x) * 0.9f; },
         Shade(base, 0.6f));
    Fill(b, [](float x, float y) { return std::abs(x) < 0.65f && y < 0.7f && y > -0.72f + std::abs(x) * 0.9f; }, base);
    // The count starts over with the gold shield: index 4 is blue with five marks, index 5 gold
    // with one.
    const int stars = r % 5 + 1;
    for (int k = 0; k < stars; ++k) {
        const float x = (static_cast<float>(k) - (stars - 1) / 2.0f) * 0.24f;
        Fill(b, Ellipse(x, 0.05f, 0.09f, 0.09f), sf::Color(1, 1, 1));
    }
    return b;
}

// Splits the range -1 to 1 into equal bands, left to right or, with y negated, top to bottom. A
// colour given twice in a row makes a band of double width, as the Spanish flag does with yellow.
sf::Bitmap Stripes(std::initializer_list<sf::Color> colors, bool vertical) {
    sf::Bitmap b(60, 40);
    const int n = static_cast<int>(colors.size());
    int k = 0;
    for (sf::Color c : colors) {
        const float lo = -1 + 2.0f * static_cast<float>(k) / n, hi = -1 + 2.0f * static_cast<float>(k + 1) / n;
        Fill(b, [=](float x, float y) { const float v = vertical ? x : -y; return v >= lo && v <= hi; }, c);
        ++k;
    }
    return b;
}

sf::Bitmap PaintFlag(const std::string& name) {
    const sf::Color red(0.85f, 0.1f, 0.15f), white(1, 1, 1), blue(0.1f, 0.25f, 0.65f), yellow(1, 0.85f, 0.1f);
    const sf::Color green(0.1f, 0.6f, 0.3f), black(0.05f, 0.05f, 0.05f);
    if (name.find("Russian") != std::string::npos) return Stripes({white, blue, red}, false);
    if (name.find("German") != std::string::npos) return Stripes({black, red, yellow}, false);
    if (name.find("French") != std::string::npos) return Stripes({blue, white, red}, true);
    if (name.find("Italian") != std::string::npos) return Stripes({green, white, red}, true);
    if (name.find("Spanish") != std::string::npos) return Stripes({red, yellow, yellow, red}, false);
    sf::Bitmap b(60, 40);
    if (name.find("Chinese") != std::string::npos) {
        Fill(b, [](float, float) { return true; }, red);
        Fill(b, Ellipse(-0.6f, 0.45f, 0.14f, 0.21f), yellow);
    } else if (name.find("Japanese") != std::string::npos) {
        Fill(b, [](float, float) { return true; }, white);
        Fill(b, Ellipse(0, 0, 0.4f, 0.6f), red);
    } else if (name.find("Brazilian") != std::string::npos) {
        Fill(b, [](float, float) { return true; }, green);
        Fill(b, [](float x, float y) { return std::abs(x) / 0.85f + std::abs(y) / 0.8f <= 1; }, yellow);
        Fill(b, Ellipse(0, 0, 0.3f, 0.45f), blue);
    } else {  // English: a blue field with a red cross on white
        Fill(b, [](float, float) { return true; }, blue);
        Fill(b, [](float x, float y) { return std::abs(x) < 0.2f || std::abs(y) < 0.3f; }, white);
        Fill(b, [](float x, float y) { return std::abs(x) < 0.1f || std::abs(y) < 0.15f; }, red);
    }
    return b;
}

// The tests aren't exclusive, so the last one that matches sets the colour; without a match it
// stays grey.
sf::Bitmap PaintUnlock(const std::string& name) {
    sf::Color c(0.6f, 0.6f, 0.7f);
    if (name.find("Beach") != std::string::npos) c = sf::Color(0.95f, 0.85f, 0.5f);
    if (name.find("Farm") != std::string::npos) c = sf::Color(0.45f, 0.75f, 0.3f);
    if (name.find("Japan") != std::string::npos) c = sf::Color(0.95f, 0.6f, 0.75f);
    if (name.find("Speed") != std::string::npos) c = sf::Color(0.3f, 0.8f, 1.0f);
    if (name.find("Double") != std::string::npos) c = sf::Color(1.0f, 0.75f, 0.2f);
    if (name.find("Immunity") != std::string::npos) c = sf::Color(0.6f, 0.4f, 1.0f);
    if (name.find("Wheel") != std::string::npos) c = sf::Color(1.0f, 0.4f, 0.4f);
    sf::Bitmap b(64, 64);
    Fill(b, Ellipse(0, 0, 0.95f, 0.95f), Shade(c, 0.6f));
    Fill(b, Ellipse(0, 0, 0.8f, 0.8f), c);
    return b;
}

}  // namespace

void ContentSprites::Register(sf::Engine& engine) {
    auto* graphics = engine.Get<sf::Graphics>();
    if (!graphics) return;
    sf::SpriteRegistry& sprites = graphics->Sprites();
    // Painting waits until the name is known to be filled and free, so no picture is painted in
    // vain, and for a repeated name the first entry decides. The painter runs before add returns,
    // which is why the callers may capture loop variables by reference.
    auto add = [&](const std::string& name, const std::function<sf::Bitmap()>& paint) {
        if (!name.empty() && !sprites.Find(name)) sprites.Add(name, paint());
    };
    auto& r = engine.resources();
    const auto& skins = r.Load<SkinsController>(SkinsController::Resource);
    for (size_t i = 0; i < skins.DragonsIcon.size(); ++i) {
        const sf::Color c = i < skins.DragonColors.size() ? skins.DragonColors[i] : sf::Color(1, 1, 1);
        add(skins.DragonsIcon[i], [&] { return PaintDragon(static_cast<int>(i), c); });
    }
    for (size_t i = 0; i < skins.DragonTextures.size(); ++i)
        add(skins.DragonTextures[i], [&] { return Solid(skins.DragonColors[i]); });
    for (size_t i = 0; i < skins.HornsImg.size(); ++i) add(skins.HornsImg[i], [&] { return PaintHorns(static_cast<int>(i)); });
    const auto& stars = r.Load<StarSettings>(StarSettings::Resource);
    for (size_t i = 0; i < stars.RankIcon.size(); ++i) add(stars.RankIcon[i], [&] { return PaintRank(static_cast<int>(i)); });
    for (auto& page : stars.RankInfo)
        for (auto& name : page.RankInfoSprites) add(name, [&] { return PaintUnlock(name); });
    const auto& languages = r.Load<LanguageSettings>(LanguageSettings::Resource);
    for (auto& l : languages.Languages) add(l.Flag, [&] { return PaintFlag(l.Flag); });
    for (auto& f : languages.OtherFlags) add(f, [&] { return PaintFlag(f); });
}

}  // namespace skyfang

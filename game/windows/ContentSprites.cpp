/*
 * Draws placeholder-free pictures in code from simple shapes, for the names listed in the skin,
 * star and language records. Register walks those records and hands the sprite registry one
 * painter per name, with the picture's size. When a painter runs, it layers shapes from back to
 * front through Fill, which tests pixel centres against a shape and overwrites the colour, so the
 * order of the calls decides what stays visible. The level index or the name itself selects the
 * look.
 */
#include "game/windows/ContentSprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Sprite.hpp"
#include "game/config/LanguageSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"

namespace skyfang {
namespace {

// Shapes are tested at pixel centres in -1..1 (y up), and only inside their box.
struct Box {
    // The default covers the whole picture; y0 is the lower edge, since y points up.
    float x0 = -1, y0 = -1, x1 = 1, y1 = 1;
};
// The box must enclose every point that inside accepts, because Fill never tests pixels beyond it
// and would cut the shape off there.
template <class Inside>
struct Shape {
    Inside inside;
    Box box;
};
template <class Inside>
Shape<Inside> MakeShape(Inside inside, Box box = {}) {
    return {std::move(inside), box};
}

constexpr int DragonSize = 96, SkinSize = 8, BadgeSize = 64, FlagWidth = 60, FlagHeight = 40;

// Scales the colour channels and keeps alpha: a factor below 1 darkens, one above 1 lightens.
sf::Color Shade(sf::Color c, float k) { return sf::Color(c.r * k, c.g * k, c.b * k, c.a); }

// Every pixel whose centre lies inside the shape gets the colour. The box only spares
// the pixels that cannot be inside: it is widened by a pixel for rounding, so the
// result is what testing every pixel gives.
template <class Inside>
void Fill(sf::Bitmap& b, const Shape<Inside>& shape, sf::Color c) {
    const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
    // This inverts the pixel-centre formula used in the loop. For a width of 96 and x0 = -0.5 it
    // gives 0.5 * 96 / 2 - 0.5 = 23.5, so 23 after rounding down and 22 with the extra pixel. The
    // clamps keep shapes that reach past the edge from writing outside the bitmap.
    const int xa = std::max(0, static_cast<int>(std::floor((shape.box.x0 + 1) * w / 2 - 0.5f)) - 1);
    const int xb = std::min(b.width - 1, static_cast<int>(std::ceil((shape.box.x1 + 1) * w / 2 - 0.5f)) + 1);
    // Bitmap rows run downwards while y runs upwards, so the top edge y1 gives the first row and
    // y0 the last.
    const int ya = std::max(0, static_cast<int>(std::floor((1 - shape.box.y1) * h / 2 - 0.5f)) - 1);
    const int yb = std::min(b.height - 1, static_cast<int>(std::ceil((1 - shape.box.y0) * h / 2 - 0.5f)) + 1);
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / w * 2 - 1;
            const float v = 1 - (static_cast<float>(y) + 0.5f) / h * 2;
            if (shape.inside(u, v)) b.Set(x, y, c);
        }
}

auto Everywhere() {
    return MakeShape([](float, float) { return true; });
}

// Both radii must be non-zero, as the test divides by their squares.
auto Ellipse(float cx, float cy, float rx, float ry) {
    return MakeShape(
        [=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; },
        Box{cx - rx, cy - ry, cx + rx, cy + ry});
}

// A triangle by its three corners.
auto Triangle(sf::Vec2 a, sf::Vec2 b, sf::Vec2 c) {
    return MakeShape(
        [=](float x, float y) {
            // The sign tells on which side of the line from p to q the point lies; zero means on
            // the line.
            auto side = [&](sf::Vec2 p, sf::Vec2 q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
            const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
            // Inside means that no two sides disagree in sign, so the corners may be given in
            // either turning direction and points on an edge count as inside.
            return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
        },
        Box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
            std::max({a.y, b.y, c.y})});
}

// The dragon of level index i seen from the front: the body grows with the level,
// wings widen, horns and back spikes add up, so neighbouring levels differ at a glance.
void PaintDragon(sf::Bitmap& b, int i, sf::Color color) {
    // Drawn on a slightly smaller canvas than the picture, so the dragon fills it.
    constexpr float Zoom = 0.85f, Lift = 0.05f;
    // The test maps a picture point to drawing coordinates, and the box goes the opposite way so
    // that both still agree. A drawing height of 0.9 lands at (0.9 - 0.05) / 0.85 = 1, the top of
    // the picture.
    auto fill = [&b](const auto& shape, sf::Color c) {
        const Box& s = shape.box;
        Fill(b,
             MakeShape([&shape](float x, float y) { return shape.inside(x * Zoom, y * Zoom + Lift); },
                       Box{s.x0 / Zoom, (s.y0 - Lift) / Zoom, s.x1 / Zoom, (s.y1 - Lift) / Zoom}),
             c);
    };
    // Runs from 0 at index 0 to 1 at index 23, which takes the body radius from 0.36 to 0.52 and
    // the wing span from 0.4 to 0.82.
    const float t = static_cast<float>(i) / 23.0f;
    const float body = 0.36f + 0.16f * t;
    const float wing = 0.4f + 0.42f * t;
    const sf::Color dark = Shade(color, 0.6f), light = Shade(color, 1.25f);
    const sf::Color horn(0.95f, 0.88f, 0.6f), eye(1, 1, 1);
    // Wings and spikes come first so that the body and head painted later cover their roots.
    fill(Triangle({-0.15f, 0.05f}, {-0.15f - wing, 0.55f}, {-0.2f, -0.35f}), dark);
    fill(Triangle({0.15f, 0.05f}, {0.15f + wing, 0.55f}, {0.2f, -0.35f}), dark);
    // The count cycles from 1 to 4 with the level, and the offset below centres the row: three
    // spikes stand at -0.16, 0 and 0.16.
    const int spikes = 1 + i % 4;
    for (int k = 0; k < spikes; ++k) {
        const float x = (static_cast<float>(k) - (spikes - 1) / 2.0f) * 0.16f;
        fill(Triangle({x - 0.07f, body * 0.4f}, {x + 0.07f, body * 0.4f}, {x, body * 0.4f + 0.22f + 0.1f * t}), horn);
    }
    fill(Ellipse(0, -0.15f, body, body * 1.05f), color);
    fill(Ellipse(0, -0.25f, body * 0.55f, body * 0.6f), light);
    // The head is placed from the body radius, so it rises as the body grows; horns and eyes are
    // placed from headY and follow it.
    const float headY = -0.15f + body * 0.55f;
    fill(Ellipse(0, headY, 0.24f + 0.06f * t, 0.2f + 0.04f * t), color);
    // One more pair every six levels: one pair for indices 0 to 5, four for 18 to 23. Each further
    // pair sits wider and stands taller.
    const int horns = 1 + i / 6;
    for (int k = 0; k < horns; ++k) {
        const float x = 0.1f + 0.06f * static_cast<float>(k);
        const float h = 0.2f + 0.05f * static_cast<float>(k);
        fill(Triangle({-x - 0.05f, headY + 0.1f}, {-x + 0.04f, headY + 0.12f}, {-x - 0.1f, headY + 0.12f + h}), horn);
        fill(Triangle({x + 0.05f, headY + 0.1f}, {x - 0.04f, headY + 0.12f}, {x + 0.1f, headY + 0.12f + h}), horn);
    }
    fill(Ellipse(-0.09f, headY + 0.03f, 0.05f, 0.06f), eye);
    fill(Ellipse(0.09f, headY + 0.03f, 0.05f, 0.06f), eye);
    // Pupils go on last, over the whites, and slightly lower.
    fill(Ellipse(-0.09f, headY + 0.02f, 0.022f, 0.035f), sf::Color(0.05f, 0.05f, 0.1f));
    fill(Ellipse(0.09f, headY + 0.02f, 0.022f, 0.035f), sf::Color(0.05f, 0.05f, 0.1f));
}

// A round badge whose ring colour gives the tier (every six levels) and whose spikes
// count the level within the tier.
void PaintHorns(sf::Bitmap& b, int i) {
    static const sf::Color tiers[] = {sf::Color(0.7f, 0.45f, 0.25f), sf::Color(0.75f, 0.78f, 0.82f),
                                      sf::Color(1.0f, 0.8f, 0.25f), sf::Color(0.55f, 0.35f, 0.95f)};
    // Index 8 gives the second colour and, through 8 % 6, three spikes. The cap keeps indices from
    // 24 on in the last tier instead of reading past the array.
    const sf::Color ring = tiers[std::min(i / 6, 3)];
    Fill(b, Ellipse(0, 0, 0.95f, 0.95f), Shade(ring, 0.55f));
    Fill(b, Ellipse(0, 0, 0.8f, 0.8f), ring);
    const int spikes = 1 + i % 6;
    for (int k = 0; k < spikes; ++k) {
        const float x = (static_cast<float>(k) - (spikes - 1) / 2.0f) * 0.22f;
        Fill(b, Triangle({x - 0.1f, -0.3f}, {x + 0.1f, -0.3f}, {x, 0.45f}), sf::Color(0.98f, 0.95f, 0.85f));
    }
}

// A shield with one star per rank (up to five, then the shield turns gold).
void PaintRank(sf::Bitmap& b, int r) {
    const sf::Color base = r < 5 ? sf::Color(0.35f, 0.55f, 0.95f) : sf::Color(1.0f, 0.78f, 0.2f);
    // The lower bound rises with the distance from the middle, which forms the point of the
    // shield. The darker, larger shield is painted first and remains visible as a border around
    // the second one.
    Fill(b,
         MakeShape([](float x, float y) { return std::abs(x) < 0.8f && y < 0.85f && y > -0.9f + std::abs(x) * 0.9f; },
                   Box{-0.8f, -0.9f, 0.8f, 0.85f}),
         Shade(base, 0.6f));
    Fill(b,
         MakeShape([](float x, float y) { return std::abs(x) < 0.65f && y < 0.7f && y > -0.72f + std::abs(x) * 0.9f; },
                   Box{-0.65f, -0.72f, 0.65f, 0.7f}),
         base);
    // The stars start again at one when the shield turns gold: r = 4 has five on blue, r = 5 one
    // on gold.
    const int stars = r % 5 + 1;
    for (int k = 0; k < stars; ++k) {
        const float x = (static_cast<float>(k) - (stars - 1) / 2.0f) * 0.24f;
        Fill(b, Ellipse(x, 0.05f, 0.09f, 0.09f), sf::Color(1, 1, 1));
    }
}

// Splits -1..1 into equal bands, one per colour, in list order: left to right when vertical,
// otherwise top to bottom, which is why y is negated.
void Stripes(sf::Bitmap& b, std::initializer_list<sf::Color> colors, bool vertical) {
    const int n = static_cast<int>(colors.size());
    int k = 0;
    for (sf::Color c : colors) {
        const float lo = -1 + 2.0f * static_cast<float>(k) / n, hi = -1 + 2.0f * static_cast<float>(k + 1) / n;
        Fill(b, MakeShape([=](float x, float y) { const float v = vertical ? x : -y; return v >= lo && v <= hi; }), c);
        ++k;
    }
}

// The first matching word in the name decides, and a name that matches none gets the last design.
void PaintFlag(sf::Bitmap& b, const std::string& name) {
    const sf::Color red(0.85f, 0.1f, 0.15f), white(1, 1, 1), blue(0.1f, 0.25f, 0.65f), yellow(1, 0.85f, 0.1f);
    const sf::Color green(0.1f, 0.6f, 0.3f), black(0.05f, 0.05f, 0.05f);
    if (name.find("Russian") != std::string::npos) return Stripes(b, {white, blue, red}, false);
    if (name.find("German") != std::string::npos) return Stripes(b, {black, red, yellow}, false);
    if (name.find("French") != std::string::npos) return Stripes(b, {blue, white, red}, true);
    if (name.find("Italian") != std::string::npos) return Stripes(b, {green, white, red}, true);
    // Yellow is listed twice to make the middle band half the height of the flag.
    if (name.find("Spanish") != std::string::npos) return Stripes(b, {red, yellow, yellow, red}, false);
    if (name.find("Chinese") != std::string::npos) {
        Fill(b, Everywhere(), red);
        // Flags are 60 by 40, so a vertical radius 1.5 times the horizontal one looks round: 0.14
        // and 0.21 are both 4.2 pixels.
        Fill(b, Ellipse(-0.6f, 0.45f, 0.14f, 0.21f), yellow);
    } else if (name.find("Japanese") != std::string::npos) {
        Fill(b, Everywhere(), white);
        Fill(b, Ellipse(0, 0, 0.4f, 0.6f), red);
    } else if (name.find("Brazilian") != std::string::npos) {
        Fill(b, Everywhere(), green);
        Fill(b, MakeShape([](float x, float y) { return std::abs(x) / 0.85f + std::abs(y) / 0.8f <= 1; },
                          Box{-0.85f, -0.8f, 0.85f, 0.8f}),
             yellow);
        Fill(b, Ellipse(0, 0, 0.3f, 0.45f), blue);
    } else {  // English: the Union flag: blue, white and red saltires under a red cross on white
        Fill(b, Everywhere(), blue);
        Fill(b, MakeShape([](float x, float y) { return std::abs(x - y) < 0.28f || std::abs(x + y) < 0.28f; }), white);
        Fill(b, MakeShape([](float x, float y) { return std::abs(x - y) < 0.09f || std::abs(x + y) < 0.09f; }), red);
        // The limits differ for the same reason: 0.2 of the width and 0.3 of the height both give
        // arms 12 pixels thick. The narrower red cross then leaves a white edge.
        Fill(b, MakeShape([](float x, float y) { return std::abs(x) < 0.2f || std::abs(y) < 0.3f; }), white);
        Fill(b, MakeShape([](float x, float y) { return std::abs(x) < 0.1f || std::abs(y) < 0.15f; }), red);
    }
}

// The tests are not exclusive: with several matching words the last one in this list wins, and a
// name without a match stays grey.
void PaintUnlock(sf::Bitmap& b, const std::string& name) {
    sf::Color c(0.6f, 0.6f, 0.7f);
    if (name.find("Beach") != std::string::npos) c = sf::Color(0.95f, 0.85f, 0.5f);
    if (name.find("Farm") != std::string::npos) c = sf::Color(0.45f, 0.75f, 0.3f);
    if (name.find("Japan") != std::string::npos) c = sf::Color(0.95f, 0.6f, 0.75f);
    if (name.find("Speed") != std::string::npos) c = sf::Color(0.3f, 0.8f, 1.0f);
    if (name.find("Double") != std::string::npos) c = sf::Color(1.0f, 0.75f, 0.2f);
    if (name.find("Immunity") != std::string::npos) c = sf::Color(0.6f, 0.4f, 1.0f);
    if (name.find("Wheel") != std::string::npos) c = sf::Color(1.0f, 0.4f, 0.4f);
    Fill(b, Ellipse(0, 0, 0.95f, 0.95f), Shade(c, 0.6f));
    Fill(b, Ellipse(0, 0, 0.8f, 0.8f), c);
}

}  // namespace

void ContentSprites::Register(sf::Engine& engine) {
    auto* graphics = engine.Get<sf::Graphics>();
    if (!graphics) return;
    sf::SpriteRegistry& sprites = graphics->Sprites();
    // Each painter holds copies of what it needs: it may run long after this call.
    auto add = [&](const std::string& name, int w, int h, sf::Sprite::Paint paint) {
        // Records may hold empty names, which are skipped; art registered before this call wins
        // over the painted picture.
        if (!name.empty() && !sprites.Find(name)) sprites.AddLazy(name, w, h, std::move(paint));
    };
    auto& r = engine.resources();
    const auto& skins = r.Load<SkinsTable>(SkinsTable::Resource);
    for (size_t i = 0; i < skins.DragonsIcon.size(); ++i) {
        // A colour list shorter than the name list is allowed; the remaining entries turn white.
        const sf::Color c = i < skins.DragonColors.size() ? skins.DragonColors[i] : sf::Color(1, 1, 1);
        add(skins.DragonsIcon[i], DragonSize, DragonSize,
            [i, c](sf::Bitmap& b) { PaintDragon(b, static_cast<int>(i), c); });
    }
    for (size_t i = 0; i < skins.DragonTextures.size(); ++i) {
        const sf::Color c = i < skins.DragonColors.size() ? skins.DragonColors[i] : sf::Color(1, 1, 1);
        // A single flat colour needs no detail, hence the small size; the shared index gives the
        // skin the same base colour as its icon.
        add(skins.DragonTextures[i], SkinSize, SkinSize, [c](sf::Bitmap& b) { Fill(b, Everywhere(), c); });
    }
    for (size_t i = 0; i < skins.HornsImg.size(); ++i)
        add(skins.HornsImg[i], BadgeSize, BadgeSize, [i](sf::Bitmap& b) { PaintHorns(b, static_cast<int>(i)); });
    const auto& stars = r.Load<StarSettings>(StarSettings::Resource);
    for (size_t i = 0; i < stars.RankIcon.size(); ++i)
        add(stars.RankIcon[i], BadgeSize, BadgeSize, [i](sf::Bitmap& b) { PaintRank(b, static_cast<int>(i)); });
    for (auto& page : stars.RankInfo)
        for (auto& name : page.RankInfoSprites)
            add(name, BadgeSize, BadgeSize, [name](sf::Bitmap& b) { PaintUnlock(b, name); });
    const auto& languages = r.Load<LanguageSettings>(LanguageSettings::Resource);
    for (auto& l : languages.Languages)
        add(l.Flag, FlagWidth, FlagHeight, [flag = l.Flag](sf::Bitmap& b) { PaintFlag(b, flag); });
    for (auto& f : languages.OtherFlags) add(f, FlagWidth, FlagHeight, [f](sf::Bitmap& b) { PaintFlag(b, f); });
}

}  // namespace skyfang

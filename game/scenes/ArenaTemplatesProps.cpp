// The edible objects of the maps, group 0 (small) to group 9 (large), and the cars:
// each a ShapeStack seen from above. Sizes grow with the group so that what a dragon
// may eat looks about its size; ScoreManager gives each a trigger box that fits it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/SplineFollower.hpp"
#include "game/arena/bots/ShapeStack.hpp"
#include "game/scenes/ArenaTemplatesParts.hpp"

namespace skyfang::ArenaParts {
namespace {

using V = sf::Vec2;
using Stack = ShapeStack;
using C = sf::Color;

// Unpacks 0xRRGGBB by shifting and masking each byte, so 0xf8bbd0 gives 248, 187, 208; bits above
// the lowest 24 are dropped.
C Hex(int rgb) { return C::Rgba8((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
// Looks that cast a shadow add it at height 0.01, below their other parts, and shift it towards +x
// and -y. Keep that direction for a new look, so that the light seems to come from one side over
// the whole map.
const C Shadow{0, 0, 0, 0.2f};

// Builds a disc as a fan of triangles around c, with colours taken in turn by i % size, so colors
// must not be empty. Eight wedges of 45 degrees in four colours run through the list twice; a
// count that is no multiple of the colours breaks the pattern where the last wedge meets the
// first.
void Wedges(Stack& s, V c, float r, const std::vector<C>& colors, int count, float h) {
    for (int i = 0; i < count; ++i) {
        float a0 = 2 * sf::Pi * static_cast<float>(i) / static_cast<float>(count);
        float a1 = 2 * sf::Pi * static_cast<float>(i + 1) / static_cast<float>(count);
        s.Add({c, {c.x + std::cos(a0) * r, c.y + std::sin(a0) * r}, {c.x + std::cos(a1) * r, c.y + std::sin(a1) * r}},
              colors[static_cast<size_t>(i) % colors.size()], h);
    }
}

// n is the number of sides; small circles pass a lower one, as their corners hardly show.
void Circle(Stack& s, V c, float r, C col, float h, int n = 18) { s.Add(Stack::Ellipse(c, r, r, n), col, h); }

void Pebble(Stack& s) {
    s.Add(Stack::Ellipse({0.04f, -0.04f}, 0.26f, 0.2f), Shadow, 0.01f);
    s.Add(Stack::Ellipse({0, 0}, 0.25f, 0.19f), Hex(0x9e9e9e), 0.1f);
    s.Add(Stack::Ellipse({-0.06f, 0.05f}, 0.1f, 0.06f), Hex(0xcfcfcf), 0.12f);
}
// The fan is centred at -0.18 with radius 0.32, so it reaches from -0.5 to 0.14 and the shell sits
// roughly around its origin.
void Shell(Stack& s) {
    Wedges(s, {0, -0.18f}, 0.32f, {Hex(0xf8bbd0), Hex(0xf48fb1)}, 8, 0.1f);
    s.Add(Stack::Ellipse({0, -0.18f}, 0.08f, 0.06f), Hex(0xec6a94), 0.11f);
}
// Neighbouring petals stand 72 degrees apart on a ring of 0.15, which puts their centres 0.18 from
// each other; with a radius of 0.12 they overlap. The yellow heart is higher and hides the small
// gap they leave in the middle.
void Flower(Stack& s) {
    for (int i = 0; i < 5; ++i) {
        float a = 2 * sf::Pi * static_cast<float>(i) / 5;
        Circle(s, {std::cos(a) * 0.15f, std::sin(a) * 0.15f}, 0.12f, Hex(0xf06292), 0.1f, 12);
    }
    Circle(s, {0, 0}, 0.1f, Hex(0xffd54f), 0.12f, 12);
}
void Ball(Stack& s) {
    Circle(s, {0.06f, -0.06f}, 0.4f, Shadow, 0.01f);
    Wedges(s, {0, 0}, 0.4f, {Hex(0xe53935), Hex(0xffffff), Hex(0x1e88e5), Hex(0xfdd835)}, 8, 0.3f);
    Circle(s, {0, 0}, 0.08f, Hex(0xffffff), 0.31f, 10);
}
// Box takes half sizes, so the handle's 0.42 spans the full diameter of the rim.
void Bucket(Stack& s) {
    Circle(s, {0, 0}, 0.42f, Hex(0x1e88e5), 0.2f);
    Circle(s, {0, 0}, 0.34f, Hex(0x1565c0), 0.21f);
    s.Add(Stack::Box({0, 0}, {0.42f, 0.03f}), Hex(0xffca28), 0.22f);
}
void Barrel(Stack& s) {
    Circle(s, {0.08f, -0.08f}, 0.55f, Shadow, 0.01f);
    Circle(s, {0, 0}, 0.55f, Hex(0x8d5524), 0.3f);
    Circle(s, {0, 0}, 0.45f, Hex(0x5d4037), 0.31f);
    Circle(s, {0, 0}, 0.38f, Hex(0xa0693a), 0.32f);
}
void Crate(Stack& s) {
    s.Add(Stack::Box({0.08f, -0.08f}, {0.55f, 0.55f}), Shadow, 0.01f);
    s.Add(Stack::Box({0, 0}, {0.55f, 0.55f}), Hex(0xb07a3e), 0.3f);
    s.Add(Stack::Box({0, 0}, {0.45f, 0.45f}), Hex(0xd39c5a), 0.31f);
    // Turned by 45 degrees, the plank reaches (0.62 + 0.07) * 0.707 = 0.49 on each axis, so its
    // ends lie on the frame and stay inside the 0.55 edge.
    s.Add(Stack::Box({0, 0}, {0.62f, 0.07f}, 45), Hex(0x8a5a2b), 0.32f);
}
void Bench(Stack& s) {
    s.Add(Stack::Box({0.1f, -0.1f}, {0.8f, 0.3f}), Shadow, 0.01f);
    // Slats of half width 0.08 placed 0.2 apart leave slits of 0.04 between them.
    for (float z : {-0.2f, 0.0f, 0.2f}) s.Add(Stack::Box({0, z}, {0.8f, 0.08f}), Hex(0xa1887f), 0.35f);
    for (float x : {-0.65f, 0.65f}) s.Add(Stack::Box({x, 0}, {0.06f, 0.3f}), Hex(0x4e342e), 0.36f);
}
void Bush(Stack& s) {
    Circle(s, {0.1f, -0.1f}, 0.75f, Shadow, 0.01f);
    const V at[] = {{-0.3f, -0.15f}, {0.3f, -0.1f}, {0, 0.3f}, {0, -0.05f}};
    // The four lobes share one height and one colour, so their overlaps merge into a single
    // outline whatever order they are drawn in.
    for (V p : at) Circle(s, p, 0.42f, Hex(0x43a047), 0.3f);
    Circle(s, {-0.1f, 0.1f}, 0.2f, Hex(0x66bb6a), 0.32f);
}
void Cart(Stack& s) {
    s.Add(Stack::Box({0.12f, -0.12f}, {0.7f, 1.0f}), Shadow, 0.01f);
    // The wheels cover 0.65 to 0.85 on each side and the body ends at 0.65, so they stand fully
    // outside it and set the cart's width.
    for (float x : {-0.75f, 0.75f})
        for (float z : {-0.55f, 0.55f}) s.Add(Stack::Box({x, z}, {0.1f, 0.25f}), Hex(0x3e2723), 0.3f);
    s.Add(Stack::Box({0, 0}, {0.65f, 0.95f}), Hex(0xa1662f), 0.4f);
    s.Add(Stack::Box({0, 0}, {0.5f, 0.8f}), Hex(0xffb74d), 0.41f);
}
// The shadow has 8 sides to match the rim of the eight wedges, and its larger shift of 0.3 goes
// with the canopy's height of 1.2.
void Umbrella(Stack& s) {
    Circle(s, {0.3f, -0.3f}, 1.0f, Shadow, 0.01f, 8);
    Wedges(s, {0, 0}, 1.0f, {Hex(0xff7043), Hex(0xfffde7)}, 8, 1.2f);
    Circle(s, {0, 0}, 0.08f, Hex(0x6d4c41), 1.21f, 8);
}
void Boat(Stack& s) {
    s.Add(Stack::Ellipse({0.15f, -0.15f}, 0.6f, 1.35f), Shadow, 0.01f);
    // The hull and the deck are the same five-cornered shape at two sizes, with the bow towards
    // +y, where the dragons have their heads.
    s.Add({{0, 1.4f}, {0.6f, 0.5f}, {0.6f, -1.2f}, {-0.6f, -1.2f}, {-0.6f, 0.5f}}, Hex(0xffffff), 0.4f);
    s.Add({{0, 1.2f}, {0.45f, 0.45f}, {0.45f, -1.05f}, {-0.45f, -1.05f}, {-0.45f, 0.45f}}, Hex(0x8d6e63), 0.41f);
    s.Add(Stack::Box({0, -0.3f}, {0.3f, 0.35f}), Hex(0x1e88e5), 0.6f);
}
void Kiosk(Stack& s) {
    s.Add(Stack::Box({0.2f, -0.2f}, {1.3f, 1.3f}), Shadow, 0.01f);
    s.Add(Stack::Box({0, 0}, {1.3f, 1.3f}), Hex(0xffffff), 1.4f);
    // Stripes of width 0.32 start at -0.98 and repeat every 0.65, leaving 0.33 of white between
    // them, so red and white look equally wide.
    for (int i = 0; i < 4; ++i)
        s.Add(Stack::Box({-0.98f + 0.65f * static_cast<float>(i), 0}, {0.16f, 1.3f}), Hex(0xe53935), 1.41f);
    s.Add(Stack::Box({0, -1.25f}, {1.3f, 0.12f}), Hex(0x6d4c41), 1.42f);
}
void Hut(Stack& s) {
    s.Add(Stack::Box({0.25f, -0.25f}, {1.6f, 1.6f}), Shadow, 0.01f);
    // At 45 degrees the corners of the 1.6 box reach 1.6 * 1.414 = 2.26 along the axes, further
    // than its size suggests.
    s.Add(Stack::Box({0, 0}, {1.6f, 1.6f}, 45), Hex(0xd7b46a), 1.6f);
    s.Add(Stack::Box({0, 0}, {1.1f, 1.1f}, 45), Hex(0xc49a4a), 1.7f);
    s.Add(Stack::Box({0, 0}, {0.5f, 0.5f}, 45), Hex(0xa87c33), 1.8f);
}
void Tree(Stack& s) {
    Circle(s, {0.4f, -0.4f}, 1.6f, Shadow, 0.01f);
    Circle(s, {0, 0}, 0.3f, Hex(0x6d4c41), 0.5f, 10);
    Circle(s, {0, 0}, 1.6f, Hex(0x2e7d32), 2.0f);
    Circle(s, {-0.3f, 0.3f}, 1.1f, Hex(0x388e3c), 2.2f);
    Circle(s, {-0.5f, 0.5f}, 0.5f, Hex(0x66bb6a), 2.4f, 12);
}
void House(Stack& s) {
    s.Add(Stack::Box({0.35f, -0.35f}, {1.9f, 1.6f}), Shadow, 0.01f);
    s.Add(Stack::Box({0, 0}, {1.9f, 1.6f}), Hex(0xfff3e0), 2.0f);
    // The two roof halves together run from -1.3 to 1.3, so a strip of wall 0.3 deep shows at the
    // front and back, while at the sides the roof overhangs by 0.15.
    s.Add(Stack::Box({0, 0.45f}, {2.05f, 0.85f}), Hex(0xc62828), 2.6f);
    s.Add(Stack::Box({0, -0.45f}, {2.05f, 0.85f}), Hex(0xe53935), 2.6f);
    s.Add(Stack::Box({0.9f, 0.6f}, {0.22f, 0.22f}), Hex(0x5d4037), 2.9f);
}
// Rings that shrink as they rise read as a pointed roof from above. The top one, at 4.4, also sets
// the height of the see-through box.
void Tower(Stack& s) {
    Circle(s, {0.4f, -0.4f}, 1.8f, Shadow, 0.01f);
    Circle(s, {0, 0}, 1.8f, Hex(0xb0bec5), 3.0f, 20);
    Circle(s, {0, 0}, 1.5f, Hex(0x3949ab), 3.6f, 20);
    Circle(s, {0, 0}, 1.0f, Hex(0x5c6bc0), 4.0f, 16);
    Circle(s, {0, 0}, 0.45f, Hex(0x7986cb), 4.4f, 12);
}
void Barn(Stack& s) {
    s.Add(Stack::Box({0.45f, -0.45f}, {2.4f, 2.0f}), Shadow, 0.01f);
    s.Add(Stack::Box({0, 0.55f}, {2.5f, 1.05f}), Hex(0xb71c1c), 3.0f);
    s.Add(Stack::Box({0, -0.55f}, {2.5f, 1.05f}), Hex(0xd32f2f), 3.0f);
    s.Add(Stack::Box({0, 0}, {2.5f, 0.1f}), Hex(0xffffff), 3.1f);
    // The door covers -1.65 to -1.45 and so sticks out 0.05 past the roof's edge at -1.6.
    s.Add(Stack::Box({0, -1.55f}, {0.6f, 0.1f}), Hex(0xffffff), 3.1f);
}
void Windmill(Stack& s) {
    Circle(s, {0.5f, -0.5f}, 1.2f, Shadow, 0.01f);
    Circle(s, {0, 0}, 1.2f, Hex(0xeceff1), 3.0f);
    // Two bars at a right angle make the four sails. At 2.5 they reach well past the 1.2 tower.
    for (float a : {20.0f, 110.0f}) s.Add(Stack::Box({0, 0}, {2.5f, 0.28f}, a), Hex(0x8d6e63), 3.5f);
    Circle(s, {0, 0}, 0.35f, Hex(0x5d4037), 3.6f, 10);
}
void Castle(Stack& s) {
    s.Add(Stack::Box({0.6f, -0.6f}, {3.0f, 3.0f}), Shadow, 0.01f);
    s.Add(Stack::Box({0, 0}, {2.8f, 2.8f}), Hex(0x9e9e9e), 3.0f);
    s.Add(Stack::Box({0, 0}, {2.2f, 2.2f}), Hex(0x757575), 3.05f);
    s.Add(Stack::Box({0, 0}, {1.2f, 1.2f}), Hex(0xbdbdbd), 4.0f);
    // The corner towers reach 2.6 + 0.7 = 3.3, beyond the walls at 2.8.
    for (float x : {-2.6f, 2.6f})
        for (float z : {-2.6f, 2.6f}) {
            Circle(s, {x, z}, 0.7f, Hex(0xbdbdbd), 4.2f, 14);
            Circle(s, {x, z}, 0.45f, Hex(0x1565c0), 4.6f, 12);
        }
}
void Lighthouse(Stack& s) {
    Circle(s, {0.6f, -0.6f}, 1.6f, Shadow, 0.01f);
    Circle(s, {0, 0}, 1.6f, Hex(0xffffff), 3.0f);
    Circle(s, {0, 0}, 1.25f, Hex(0xe53935), 4.0f);
    Circle(s, {0, 0}, 0.9f, Hex(0xffffff), 5.0f);
    Circle(s, {0, 0}, 0.55f, Hex(0xffeb3b), 6.0f, 14);
}

// Draws a vehicle facing +y from its half width and half length. Axles, windscreen and roof are
// placed as fractions of the half length: for 1.35 the axles lie at 0.81 and -0.81, and the roof's
// front edge at 0.405 just covers the windscreen's back edge at 0.39. The wheels are centred on
// the body's side, so half of each one shows.
void Vehicle(Stack& s, V half, C body, C roof) {
    s.Add(Stack::Box({0.15f, -0.15f}, half), Shadow, 0.01f);
    for (float x : {-half.x, half.x})
        for (float z : {-half.y * 0.6f, half.y * 0.6f}) s.Add(Stack::Box({x, z}, {0.12f, 0.28f}), Hex(0x212121), 0.3f);
    s.Add(Stack::Box({0, 0}, half), body, 0.6f);
    s.Add(Stack::Box({0, half.y * 0.45f}, {half.x * 0.8f, 0.22f}), Hex(0x90caf9), 0.7f);
    s.Add(Stack::Box({0, -half.y * 0.1f}, {half.x * 0.8f, half.y * 0.4f}), roof, 0.8f);
}
void Car(Stack& s) { Vehicle(s, {0.8f, 1.35f}, Hex(0xe53935), Hex(0xc62828)); }
void Van(Stack& s) { Vehicle(s, {0.9f, 1.6f}, Hex(0xfafafa), Hex(0xe0e0e0)); }
void Taxi(Stack& s) { Vehicle(s, {0.8f, 1.35f}, Hex(0xfdd835), Hex(0xfbc02d)); }
void Bus(Stack& s) { Vehicle(s, {1.0f, 2.4f}, Hex(0x1e88e5), Hex(0x1976d2)); }

// A thing that stands up (a hut, a tower) may hide the player's dragon behind it: its
// footprint up to its top part is its see-through box.
void SeeThroughVolume(Stack& s) {
    // Starting from 0 gives a stack without parts a flat box instead of an undefined height.
    float top = 0;
    for (const auto& part : s.parts) top = std::max(top, part.height);
    const V half = s.HalfExtent();
    // The box stands on the ground, so its centre and its half height are both top / 2: a house
    // with its chimney at 2.9 gets 1.45 for each. The y of the flat shape becomes the z of the
    // world.
    s.seeThroughCentre = {0, top / 2, 0};
    s.seeThroughHalf = {half.x, top / 2, half.y};
}

// Registers a factory for one look; a name already taken keeps its first template, so a repeated
// call changes nothing.
void RegisterLook(sf::Engine& engine, const std::string& name, std::function<void(Stack&)> look, bool car) {
    if (engine.templates().Has(name)) return;
    // The factory runs later, whenever a scene needs the object, so it captures name and look by
    // value; references would dangle by then.
    engine.templates().Register(name, [name, look, car](sf::Scene& scene, sf::Transform* parent) -> sf::GameObject& {
        auto& obj = scene.CreateObject(name, parent);
        auto& stack = obj.AddComponent<Stack>();
        look(stack);
        // Has to follow look(), because the box is measured from the parts that look() adds.
        SeeThroughVolume(stack);
        if (car) obj.AddComponent<sf::SplineFollower>();
        return obj;
    });
}

}  // namespace

void RegisterProps(sf::Engine& engine) {
    // These strings are the keys that map files use, so renaming one breaks the maps that mention
    // it. The group of an object is not stored here but comes from EdibleTemplates.
    const std::pair<const char*, void (*)(Stack&)> props[] = {
        {"Pebble", Pebble}, {"Shell", Shell},   {"Flower", Flower},     {"Ball", Ball},       {"Bucket", Bucket},
        {"Barrel", Barrel}, {"Crate", Crate},   {"Bench", Bench},       {"Bush", Bush},       {"Cart", Cart},
        {"Umbrella", Umbrella}, {"Boat", Boat}, {"Kiosk", Kiosk},       {"Hut", Hut},         {"Tree", Tree},
        {"House", House},   {"Tower", Tower},   {"Barn", Barn},         {"Windmill", Windmill}, {"Castle", Castle},
        {"Lighthouse", Lighthouse},
    };
    for (auto& [name, look] : props) RegisterLook(engine, name, look, false);
    const std::pair<const char*, void (*)(Stack&)> cars[] = {{"Car", Car}, {"Van", Van}, {"Taxi", Taxi}, {"Bus", Bus}};
    for (auto& [name, look] : cars) RegisterLook(engine, name, look, true);
}

}  // namespace skyfang::ArenaParts

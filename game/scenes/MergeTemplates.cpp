/*
 * Registers the factories from which the hangar's dragons, cells, markers and bursts are made.
 * Registration builds nothing; a factory runs when an object is instantiated by its name, and
 * returns the root of a small tree it has just assembled. The shared helpers add plates and
 * particles, and the components on the root receive handles to those parts so that other code can
 * drive them. Registration has to come before the hangar scene is built, because its cells are
 * instantiated by template name.
 */
#include "game/scenes/MergeTemplates.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "game/hangar/MarkerPlate.hpp"
#include "game/hangar/Merge.hpp"

namespace skyfang {
namespace {

const sf::Color Gold = sf::Color::Rgba8(255, 214, 64);

// Makes a square whose side is the given size. A higher order draws over a lower one, which is how
// the highlight comes to lie on top of a cell.
sf::ShapeRenderer& Plate(sf::GameObject& obj, sf::Color color, float size, int order) {
    auto& plate = obj.AddComponent<sf::ShapeRenderer>();
    plate.shape = sf::ShapeRenderer::Shape::Rectangle;
    plate.rectSize = {size, size};
    plate.color = color;
    plate.sortingOrder = order;
    return plate;
}

// Loops once started but does not start alone. Particles live 1.2 seconds, so a rate of 14 keeps
// about 17 alive and a rate of 2 only two or three, both well under the cap of 40. They shrink to
// 30 percent and fade to clear in the same hue, so none vanishes abruptly.
sf::ParticleSystem& Sparks(sf::GameObject& obj, sf::Color start, float rate, float size) {
    auto& ps = obj.AddComponent<sf::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = true;
    ps.main.startLifetime = 1.2f;
    ps.main.startSpeed = 0.6f;
    ps.main.startSize = size;
    ps.main.endSize = size * 0.3f;
    ps.main.startColor = start;
    ps.main.endColor = start.WithAlpha(0);
    ps.main.maxParticles = 40;
    ps.rateOverTime = rate;
    ps.shapeRadius = 0.8f;
    ps.coneAngle = 20;
    return ps;
}

sf::GameObject& MakeCell(sf::Scene& scene, sf::Transform* parent) {
    auto& cell = scene.CreateObject(HangarCellTemplate, parent);
    auto& view = cell.AddComponent<MarkerPlate>();
    view.plate = Plate(cell, sf::Color::Rgba8(40, 58, 92, 200), 1.9f, -2);
    view.marker = Sparks(cell, sf::Color::Rgba8(170, 210, 255, 150), 2, 0.08f);
    return cell;
}

// Slightly larger than a cell's plate (2.0 against 1.9) and one order higher, so on the same spot
// it covers the plate and shows a thin edge of 0.05 around it.
sf::GameObject& MakeSelected(sf::Scene& scene, sf::Transform* parent) {
    auto& marker = scene.CreateObject("CellSelected", parent);
    auto& view = marker.AddComponent<MarkerPlate>();
    view.plate = Plate(marker, Gold.WithAlpha(0.55f), 2.0f, -1);
    view.marker = Sparks(marker, Gold, 14, 0.14f);
    return marker;
}

sf::GameObject& MakeBurst(sf::Scene& scene, sf::Transform* parent, const char* name, sf::Color c, int count,
                          float speed) {
    auto& obj = scene.CreateObject(name, parent);
    auto& ps = obj.AddComponent<sf::ParticleSystem>();
    ps.main.loop = false;
    ps.main.duration = 0.6f;
    ps.main.startLifetime = 0.7f;
    ps.main.startSpeed = speed;
    ps.main.startSize = 0.18f;
    ps.main.startColor = c;
    ps.main.endColor = c.WithAlpha(0);
    ps.main.gravity = 2;
    // With no steady rate the whole effect is the single burst, so the count passed in is the
    // number of particles asked for.
    ps.rateOverTime = 0;
    ps.burstCount = count;
    ps.shapeRadius = 0.4f;
    ps.coneAngle = 70;
    return obj;
}

// Builds everything a dragon has at any level. The model is missing on purpose, as it depends on
// the level and is added as a child afterwards.
sf::GameObject& MakeDragon(sf::Scene& scene, sf::Transform* parent) {
    auto& root = scene.CreateObject(MergeDragonTemplate, parent);
    auto& dragon = root.AddComponent<Merge>();
    auto& trigger = root.AddComponent<sf::SphereCollider>();
    trigger.radius = 0.7f;
    trigger.isTrigger = true;
    // Kinematic, so gravity and collisions do not move the dragon; its position is set by code,
    // while the trigger still reports overlaps.
    root.AddComponent<sf::Rigidbody>().SetKinematic(true);

    // The badge comes first: its text is the first text among the children.
    auto& badge = scene.CreateObject("Level", &root.transform());
    badge.transform().localPosition = {-0.62f, 0.55f, -0.55f};
    auto& disc = badge.AddComponent<sf::ShapeRenderer>();
    disc.onGround = false;
    disc.radius = 0.26f;
    disc.color = sf::Color::Rgba8(25, 32, 56, 235);
    // Orders 2, 3 and 4 stack the disc, the level number and the coin label, all above the
    // negative orders of the ground plates.
    disc.sortingOrder = 2;
    auto& levelText = scene.CreateObject("LevelText", &badge.transform());
    auto& lt = levelText.AddComponent<sf::WorldText>();
    lt.height = 0.34f;
    lt.bold = true;
    lt.sortingOrder = 3;
    dragon.Level = badge;

    auto& money = scene.CreateObject("MoneyText", &root.transform());
    money.transform().localPosition = {0, 1.0f, 0};
    auto& mt = money.AddComponent<sf::WorldText>();
    mt.height = 0.36f;
    mt.bold = true;
    mt.color = Gold;
    mt.sortingOrder = 4;
    dragon.MoneyText = mt;
    return root;
}

// The first registration of a name wins and later ones are ignored, so running the whole set-up
// again leaves the existing factories in place.
void RegisterOnce(sf::Engine& engine, const char* name, sf::TemplateFactory f) {
    if (!engine.templates().Has(name)) engine.templates().Register(name, std::move(f));
}

}  // namespace

void RegisterMergeTemplates(sf::Engine& engine) {
    RegisterOnce(engine, MergeDragonTemplate, MakeDragon);
    RegisterOnce(engine, HangarCellTemplate, MakeCell);
    RegisterOnce(engine, "CellSelected", MakeSelected);
    // A factory takes only a scene and a parent, so the bursts are wrapped in lambdas that fix the
    // name, colour, count and speed.
    RegisterOnce(engine, "PsStart", [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
        return MakeBurst(s, p, "PsStart", sf::Color::Rgba8(255, 255, 255), 24, 2.0f);
    });
    RegisterOnce(engine, "PsGrow", [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
        return MakeBurst(s, p, "PsGrow", sf::Color::Rgba8(255, 200, 60), 60, 3.5f);
    });
}

}  // namespace skyfang

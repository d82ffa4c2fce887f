/*
 * Registers the factories from which the arena's dragons, crown, effects and skins are created by
 * name. RegisterArenaTemplates is the entry point; it skips names that are already taken, so
 * calling it again changes nothing. The player and bot factories each make a root with their own
 * Bot component and way of moving, then pass it to DragonParts for the model, triggers, name
 * label, zone ring and abilities. Edible objects and cars are listed here by name in fixed tables,
 * while the props' factories come from ArenaParts.
 */
#include "game/scenes/ArenaTemplates.hpp"

#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/DestinationSetter.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "game/arena/ArenaLayers.hpp"
#include "game/arena/SplashEffectRb.hpp"
#include "game/arena/abilities/BotCollider.hpp"
#include "game/arena/abilities/Corona.hpp"
#include "game/arena/abilities/Crown.hpp"
#include "game/arena/abilities/Die.hpp"
#include "game/arena/abilities/Eat.hpp"
#include "game/arena/abilities/EatCollider.hpp"
#include "game/arena/abilities/Grow.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/arena/bots/ShapeStack.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/scenes/ArenaTemplatesParts.hpp"

namespace skyfang {
namespace {

// Dragon sizes at scale 1 (the model is about 2.9 units from snout to tail).
constexpr float EatRadius = 0.9f;
// Wider than the body, so contact is noticed before bodies touch: a trigger of 0.8 meets another
// dragon's body of 0.5 when their centres are 1.3 apart, while two bodies touch at 1.0.
constexpr float BotRadius = 0.8f;
constexpr float BodyRadius = 0.5f;

sf::WorldText& Label(sf::Scene& scene, sf::Transform& parent, const char* name, float y, float height, sf::Color c) {
    auto& obj = scene.CreateObject(name, &parent);
    // Placed in the dragon's own space, so the label rises as the dragon grows.
    obj.transform().localPosition = {0, y, 0};
    auto& text = obj.AddComponent<sf::WorldText>();
    text.height = height;
    text.color = c;
    text.bold = true;
    return text;
}

// Makes a child with a single collider that reports overlaps and does not push. It has its own
// object because the layer is set per object, and the eat and bot triggers are on different
// layers. The capsule form is for the player's eat trigger, which DragonParts casts back to a
// capsule.
sf::Collider& Trigger(sf::Scene& scene, sf::Transform& parent, const char* name, int layer, float radius, bool capsule) {
    auto& obj = scene.CreateObject(name, &parent);
    obj.layer = layer;
    sf::Collider* c = nullptr;
    if (capsule) {
        auto& cap = obj.AddComponent<sf::CapsuleCollider>();
        cap.radius = radius;
        cap.height = 2;
        c = &cap;
    } else {
        auto& sphere = obj.AddComponent<sf::SphereCollider>();
        sphere.radius = radius;
        c = &sphere;
    }
    c->isTrigger = true;
    return *c;
}

// Returns the parent and not the ring, since the abilities and the scene's zone mover work on the
// parent. It is also found by the name "Zone", so a rename has to be made there too.
sf::GameObject& Zone(sf::Scene& scene, sf::Transform& parent) {
    auto& zone = scene.CreateObject("Zone", &parent);
    auto& ring = scene.CreateObject("Ring", &zone.transform());
    auto& shape = ring.AddComponent<sf::ShapeRenderer>();
    shape.shape = sf::ShapeRenderer::Shape::Ring;
    shape.radius = 1.5f;
    shape.innerRadius = 1.3f;
    shape.segments = 24;
    shape.color = sf::Color(1, 1, 1, 0.55f);
    // Just under order 0, so the ring lies beneath the dragon but above the ground and the
    // obstacle shadows.
    shape.sortingOrder = -1;
    return zone;
}

// The parts every dragon shares; bot is the Bot component already on root.
void DragonParts(sf::Scene& scene, sf::GameObject& root, Bot& bot, bool player) {
    // Root must already carry its Bot component. The order matters inside as well: the eat trigger
    // and the zone are made first because Eat, Grow and Die are given pointers to them.
    sf::Engine& engine = scene.engine();
    auto& model = scene.CreateObject("Model", &root.transform());
    model.AddComponent<sf::Animator>();
    if (player) {
        // Replaced by the hangar's dragon when the match starts.
        auto& placeholder = scene.CreateObject("Placeholder", &model.transform());
        ArenaParts::DragonLook(placeholder.AddComponent<ShapeStack>(), 0, sf::Color(0.8f, 0.8f, 0.8f));
    }
    auto& eat = Trigger(scene, root.transform(), "EatCollider", ArenaLayers::EatTrigger(engine), EatRadius, player);
    // Just the player's collider is to be updated as it grows; this goes with the radius table
    // given to Grow below.
    eat.gameObject().AddComponent<EatCollider>().updateColliders = player;
    auto& botTrigger = Trigger(scene, root.transform(), "BotCollider", ArenaLayers::BotTrigger(engine), BotRadius, false);
    botTrigger.gameObject().AddComponent<BotCollider>();
    sf::GameObject& zone = Zone(scene, root.transform());
    bot.SetNameText(&Label(scene, root.transform(), "NameText", 2.3f, 0.55f, sf::Color::White()));

    root.AddComponent<Eat>().psZone = &zone;
    auto& grow = root.AddComponent<Grow>();
    if (player) {
        // The cast succeeds because Trigger got the same player flag and made a capsule; with a
        // sphere it would give null.
        grow.eatCollider = dynamic_cast<sf::CapsuleCollider*>(&eat);
        // Sixteen radii in steps of 0.1, each larger than the starting 0.9: the first is 1.0 and
        // the last 2.5.
        for (int i = 0; i < 16; ++i) grow.newRadiusEatCollider.push_back(EatRadius + 0.1f * static_cast<float>(i + 1));
    }
    root.AddComponent<Die>().psZone = &zone;
    root.AddComponent<Corona>();
}

// Template factory for the player's dragon. Unlike a bot it has a solid sphere and a body that is
// not kinematic, so obstacles and edge walls stop it.
sf::GameObject& MakePlayer(sf::Scene& scene, sf::Transform* parent) {
    sf::Engine& engine = scene.engine();
    auto& root = scene.CreateObject(PlayerTemplate, parent);
    root.tag = "Player";
    root.layer = ArenaLayers::Body(engine);
    auto& player = root.AddComponent<Player>();
    // Without this the dragon would fall, as the flat ground has no collider to hold it up.
    root.AddComponent<sf::Rigidbody>().useGravity = false;
    root.AddComponent<sf::SphereCollider>().radius = BodyRadius;
    DragonParts(scene, root, player, true);
    // The pop-up texts sit at heights 3.2 and 3.6, above the name at 2.3, so they do not cover it.
    // Both start hidden until there is a score to show.
    auto& pop = Label(scene, root.transform(), "ScoreText", 3.2f, 0.7f, sf::Color::Rgba8(255, 235, 59));
    pop.gameObject().SetActive(false);
    player.scoreText = &pop;
    auto& kill = Label(scene, root.transform(), "BotScoreText", 3.6f, 0.95f, sf::Color::Rgba8(255, 112, 67));
    kill.gameObject().SetActive(false);
    player.botScoreText = &kill;
    return root;
}

// Template factory for a bot. The nav agent moves it and steers it round obstacles, so no solid
// collider is added here, just the triggers from DragonParts.
sf::GameObject& MakeBot(sf::Scene& scene, sf::Transform* parent) {
    sf::Engine& engine = scene.engine();
    auto& root = scene.CreateObject(AggressiveBotTemplate, parent);
    root.tag = "Bot";
    root.layer = ArenaLayers::Body(engine);
    auto& bot = root.AddComponent<AggressiveBot>();
    bot.chance = 40;
    bot.duration = 3;
    auto& agent = root.AddComponent<sf::NavAgent>();
    // A little more than the 0.5 body radius of the player, which keeps the bot's path clear of
    // obstacle edges.
    agent.radius = 0.6f;
    agent.acceleration = 16;
    root.AddComponent<sf::DestinationSetter>();
    // Its triggers follow the agent: a kinematic body keeps them moving bodies from the
    // start, so a bot standing still still meets the objects around it.
    auto& body = root.AddComponent<sf::Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    DragonParts(scene, root, bot, false);
    return root;
}

sf::GameObject& MakeCrown(sf::Scene& scene, sf::Transform* parent) {
    auto& root = scene.CreateObject(CrownTemplate, parent);
    root.AddComponent<Crown>();
    // Standing up above the dragon's head: the crown's forward points up, so its spin
    // about its forward axis turns it about the vertical.
    root.transform().localPosition = {0, 2.9f, 0};
    root.transform().localRotation = sf::Quat::Euler(-90, 0, 0);
    auto& s = root.AddComponent<ShapeStack>();
    const sf::Color gold = sf::Color::Rgba8(255, 202, 40), deep = sf::Color::Rgba8(255, 160, 0);
    // A dark band with three gold points and a red jewel. The middle point is the tallest, 0.85
    // against 0.75, and the outer tips at x 0.42 lie beyond the middle of their bases at 0.36, so
    // those points lean outwards.
    s.Add(ShapeStack::Box({0, 0.15f}, {0.5f, 0.15f}), deep);
    s.Add({{-0.5f, 0.28f}, {-0.22f, 0.28f}, {-0.42f, 0.75f}}, gold);
    s.Add({{-0.16f, 0.28f}, {0.16f, 0.28f}, {0, 0.85f}}, gold);
    s.Add({{0.22f, 0.28f}, {0.5f, 0.28f}, {0.42f, 0.75f}}, gold);
    s.Add(ShapeStack::Ellipse({0, 0.15f}, 0.08f, 0.08f, 10), sf::Color::Rgba8(229, 57, 53));
    return root;
}

// Shared recipe for one-shot effects; callers choose the name and the two colours. Both give an
// end colour with alpha 0, so the particles fade out instead of vanishing.
sf::GameObject& MakeBurst(sf::Scene& scene, sf::Transform* parent, const char* name, sf::Color from, sf::Color to) {
    auto& obj = scene.CreateObject(name, parent);
    auto& ps = obj.AddComponent<sf::ParticleSystem>();
    ps.main.duration = 1;
    ps.main.loop = false;
    // An instance does nothing until it is played. It then throws 40 particles at once, because
    // the steady rate is 0.
    ps.main.playOnAwake = false;
    ps.main.startLifetime = 0.8f;
    ps.main.startSpeed = 4;
    ps.main.startSize = 0.35f;
    ps.main.endSize = 0.05f;
    ps.main.startColor = from;
    ps.main.endColor = to;
    ps.main.gravity = 4;
    ps.rateOverTime = 0;
    ps.burstCount = 40;
    ps.shapeRadius = 0.5f;
    ps.coneAngle = 75;
    return obj;
}

sf::GameObject& MakeSplashPiece(sf::Scene& scene, sf::Transform* parent) {
    auto& root = scene.CreateObject("SplashPiece", parent);
    for (int i = 0; i < 6; ++i) {
        auto& part = scene.CreateObject("Part", &root.transform());
        auto& dot = part.AddComponent<sf::ShapeRenderer>();
        dot.onGround = false;
        dot.radius = 0.14f;
        dot.segments = 10;
        dot.color = sf::Color::Rgba8(255, 241, 118);
    }
    // Added last, when its six dots already exist as children. The dots are made in one spot, so
    // spreading them is left to this component.
    root.AddComponent<SplashEffectRb>();
    return root;
}

// The colour of a skin, from the configuration (a bot's colour is the same entry).
sf::Color SkinColor(const SkinsTable& skins, size_t i) {
    // Entries beyond the configured list get a generated colour, so a skin without a colour still
    // has a steady one that is the same in each run.
    if (i < skins.DragonColors.size()) return skins.DragonColors[i];
    // Stepping the hue by 0.618 of a turn keeps neighbouring skins apart: indexes 1, 2 and 3 give
    // 0.618, 0.236 and 0.854.
    float h = std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
    // Three cosines about a third of a turn apart, each moved into the range 0 to 1. A hue of 0
    // gives roughly 1, 0.26, 0.26, a soft red.
    return sf::Color(0.5f + 0.5f * std::cos(6.28f * h), 0.5f + 0.5f * std::cos(6.28f * (h + 0.33f)),
                     0.5f + 0.5f * std::cos(6.28f * (h + 0.67f)));
}

void RegisterSkins(sf::Engine& engine) {
    const auto& skins = engine.resources().Load<SkinsTable>(SkinsTable::Resource);
    for (size_t i = 0; i < skins.Skins.size(); ++i) {
        const std::string& name = skins.Skins[i];
        // Skipped entries still count in i, so the skins after a gap keep the index and colour of
        // their own table row.
        if (name.empty() || engine.templates().Has(name)) continue;
        const sf::Color body = SkinColor(skins, i);
        const int index = static_cast<int>(i);
        // The factory is called long after this function has returned, so it captures its own
        // copies of the name, index and colour.
        engine.templates().Register(name, [name, index, body](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
            auto& obj = ArenaParts::MakeDragonModel(s, p, index, body);
            obj.name = name;
            return obj;
        });
    }
}

// The first registration of a name wins, which lets the arena's templates be requested again on
// the same engine.
void RegisterOnce(sf::Engine& engine, const char* name, sf::TemplateFactory f) {
    if (!engine.templates().Has(name)) engine.templates().Register(name, std::move(f));
}

}  // namespace

// Names of the edible objects in a size group, from 0 to 9: group 2 gives Barrel and Crate. A
// group outside that range, such as -1 or 10, gives an empty list, so check for that before
// picking one.
const std::vector<std::string>& EdibleTemplates(int group) {
    static const std::vector<std::vector<std::string>> table = {
        {"Pebble", "Shell", "Flower"}, {"Ball", "Bucket"},    {"Barrel", "Crate"}, {"Bench", "Bush"},
        {"Cart", "Umbrella"},          {"Boat", "Kiosk"},     {"Hut", "Tree"},     {"House", "Tower"},
        {"Barn", "Windmill"},          {"Castle", "Lighthouse"},
    };
    // Static like the table, so the returned reference stays valid in the out-of-range case too.
    static const std::vector<std::string> none;
    return group >= 0 && group < static_cast<int>(table.size()) ? table[static_cast<size_t>(group)] : none;
}

const std::vector<std::string>& CarTemplates() {
    static const std::vector<std::string> cars = {"Car", "Van", "Taxi", "Bus"};
    return cars;
}

// Call it before building a scene that creates objects by these names. Props go first, so a skin
// that shares a prop's name is skipped and the prop stays.
void RegisterArenaTemplates(sf::Engine& engine) {
    ArenaParts::RegisterProps(engine);
    RegisterSkins(engine);
    RegisterOnce(engine, PlayerTemplate, MakePlayer);
    RegisterOnce(engine, AggressiveBotTemplate, MakeBot);
    RegisterOnce(engine, CrownTemplate, MakeCrown);
    // The lambda fits MakeBurst to the factory signature, which has room for just a scene and a
    // parent, and fixes the name and colours.
    RegisterOnce(engine, "PsLevelUp", [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
        return MakeBurst(s, p, "PsLevelUp", sf::Color::Rgba8(255, 235, 59), sf::Color::Rgba8(255, 152, 0, 0));
    });
    RegisterOnce(engine, "PsDie", [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
        return MakeBurst(s, p, "PsDie", sf::Color::Rgba8(244, 67, 54), sf::Color::Rgba8(90, 90, 90, 0));
    });
    RegisterOnce(engine, "SplashPiece", MakeSplashPiece);
}

}  // namespace skyfang

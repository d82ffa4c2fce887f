/*
 * Puts the boosters and the kill feed into an arena scene in one pass. The booster models are
 * registered as templates first, then the placement points, the Boosters component, the player's
 * trigger and the KillController are created. The canvas comes last, because building it means
 * filling in the handles of those two components. The Looks table ties the models to the countdown
 * panels, giving both the same names, colours and marks.
 */
#include "game/scenes/ArenaBoosters.hpp"

#include <cmath>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/physics/Layers.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/ArenaLayers.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/boosters/BoosterCollider.hpp"
#include "game/arena/boosters/BoosterPopup.hpp"
#include "game/arena/boosters/BoosterRotation.hpp"
#include "game/arena/boosters/Boosters.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/scenes/ArenaSprites.hpp"
#include "game/scenes/BoosterMap.hpp"

namespace skyfang {

namespace {

// The name is both the template's key and the start of the countdown panel's name; the mark is
// drawn on the model and on the panel's badge.
struct Look {
    const char* name;
    sf::Color color;
    const char* mark;
};
// The order is speed, double, immunity, and the panels array in BuildBoosterUi must follow it,
// since both are read with the same index.
const Look Looks[] = {{"BoosterSpeed", sf::Color::Rgba8(41, 182, 246), ">>"},
                      {"BoosterDouble", sf::Color::Rgba8(255, 193, 7), "x2"},
                      {"BoosterImmunity", sf::Color::Rgba8(171, 71, 188), "+"}};

// The pick-ups meet only the player's booster trigger, which also meets the dragons'
// dragon-eating triggers (to eat smaller dragons while immune; those triggers ignore it).
void SetupLayers(sf::Engine& engine, int& boosterLayer, int& triggerLayer) {
    auto* layers = engine.Get<sf::Physics::Layers>();
    // The layer numbers are left as the caller set them, which is 0 in both callers.
    if (!layers) return;
    // Looks the name up before adding it, so the repeated calls, one for each model spawned, keep
    // using the same two layers.
    auto layerOf = [layers](const char* name) {
        int l = layers->NameToLayer(name);
        return l >= 0 ? l : layers->Add(name);
    };
    boosterLayer = layerOf("Booster");
    triggerLayer = layerOf("BoosterCollider");
    // Clears both layers against everything, including each other, so the two wanted pairs must be
    // switched on after this loop.
    for (int other = 0; other < sf::Physics::LayerCount; ++other) {
        layers->SetCollision(boosterLayer, other, false);
        layers->SetCollision(triggerLayer, other, false);
    }
    layers->SetCollision(triggerLayer, boosterLayer, true);
    layers->SetCollision(triggerLayer, ArenaLayers::BotTrigger(engine), true);
}

// Gives tips * 2 points, alternating between the outer and inner radius and starting with a tip
// straight up. With 5 tips the points are 36 degrees apart: for radii 1.2 and 0.55 the first is
// (0, 1.2) and the second about (0.32, 0.44).
std::vector<sf::Vec2> Star(float outer, float inner, int tips) {
    std::vector<sf::Vec2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({r * std::sin(a), r * std::cos(a)});
    }
    return pts;
}

void RegisterModel(sf::Engine& engine, const Look& look) {
    // The look is captured by value, so the stored builder does not depend on the caller's
    // reference. The layers are set up inside it, on the engine of the scene that spawns the
    // model.
    engine.templates().Register(look.name, [look](sf::Scene& scene, sf::Transform* parent) -> sf::GameObject& {
        int boosterLayer = 0, triggerLayer = 0;
        SetupLayers(scene.engine(), boosterLayer, triggerLayer);
        auto& root = scene.CreateObject(look.name, parent);
        root.layer = boosterLayer;
        auto& hit = root.AddComponent<sf::SphereCollider>();
        hit.radius = 1.3f;
        hit.isTrigger = true;
        hit.isStatic = true;
        // The moving parts sit on a child, so changes to its transform leave the trigger sphere on
        // the root as it is.
        auto& visual = scene.CreateObject("Visual", &root.transform());
        visual.transform().localPosition = {0, 1, 0};
        visual.AddComponent<BoosterRotation>().speed = 2;
        visual.AddComponent<BoosterPopup>();
        auto& glow = visual.AddComponent<sf::ShapeRenderer>();
        glow.color = look.color.WithAlpha(0.35f);
        glow.radius = 1.5f;
        auto& star = scene.CreateObject("Star", &visual.transform()).AddComponent<sf::ShapeRenderer>();
        star.shape = sf::ShapeRenderer::Shape::Polygon;
        star.color = look.color;
        star.sortingOrder = 1;
        for (auto& p : Star(1.2f, 0.55f, 5)) star.points.push_back(p);
        auto& mark = scene.CreateObject("Mark", &visual.transform()).AddComponent<sf::WorldText>();
        mark.text = look.mark;
        mark.height = 0.9f;
        mark.bold = true;
        mark.sortingOrder = 2;
        return root;
    });
}

// Makes a system that emits count particles at once and does not start by itself. Callers change
// the returned system where they need something else, as the pick-up effect and the immunity aura
// do.
sf::ParticleSystem& Burst(sf::Scene& scene, sf::Transform* parent, const char* name, sf::Color c, int count) {
    auto& obj = scene.CreateObject(name, parent);
    auto& ps = obj.AddComponent<sf::ParticleSystem>();
    ps.main.loop = false;
    ps.main.playOnAwake = false;
    ps.main.duration = 0.5f;
    ps.main.startLifetime = 0.8f;
    ps.main.startSpeed = 6;
    ps.main.startSize = 0.45f;
    ps.main.startColor = c;
    ps.rateOverTime = 0;
    ps.burstCount = count;
    ps.coneAngle = 80;
    return ps;
}

void RegisterTemplates(sf::Engine& engine) {
    // The templates are registered together, so finding the first one means an earlier arena on
    // this engine has already added them all.
    if (engine.templates().Has(Looks[0].name)) return;
    for (auto& look : Looks) RegisterModel(engine, look);
    engine.templates().Register("BoosterPickupEffect", [](sf::Scene& scene, sf::Transform* parent) -> sf::GameObject& {
        auto& ps = Burst(scene, parent, "BoosterPickupEffect", sf::Color::Rgba8(255, 255, 255), 40);
        // Spawning this template is what starts the effect, so unlike the other bursts it plays on
        // its own.
        ps.main.playOnAwake = true;
        return ps.gameObject();
    });
}

// The trigger is a child object because it needs a layer of its own while still following the
// player. With its radius of 1 and a model's 1.3, at scale 1 a pick-up is touched when the centres
// are 2.3 apart.
void AddPlayerTrigger(sf::Scene& scene, Player& player) {
    int boosterLayer = 0, triggerLayer = 0;
    SetupLayers(scene.engine(), boosterLayer, triggerLayer);
    auto& obj = scene.CreateObject("BoosterCollider", &player.transform());
    obj.layer = triggerLayer;
    auto& c = obj.AddComponent<sf::SphereCollider>();
    c.radius = 1.0f;
    c.isTrigger = true;
    auto& trigger = obj.AddComponent<BoosterCollider>();
    trigger.ps = Burst(scene, &obj.transform(), "PickUp", sf::Color::Rgba8(255, 241, 118), 30);
    // Turns the burst into a steady stream: no particles at once, but 30 a second while it plays.
    // With a lifetime of 0.8 seconds about 24 are alive at a time.
    auto& aura = Burst(scene, &obj.transform(), "AuraImmunity", sf::Color::Rgba8(186, 104, 200, 200), 0);
    aura.main.loop = true;
    aura.rateOverTime = 30;
    aura.shapeRadius = 1.2f;
    aura.main.startSpeed = 1;
    trigger.auraImmunity = aura;
}

// Shared helpers for the canvas. Node places a rectangle by anchor, offset and size, and Box and
// Label add an image or a text to it.
struct Ui {
    sf::Scene& scene;
    sf::GameObject& Node(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size) {
        return sf::CreateAnchoredRect(parent, name, anchor, pos, size).gameObject();
    }
    sf::Image& Box(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                   sf::Color c) {
        auto& img = Node(name, parent, anchor, pos, size).AddComponent<sf::Image>();
        img.color = c;
        // Neither boxes nor labels are raycast targets, so the feed does not catch presses meant
        // for controls beneath it.
        img.raycastTarget = false;
        return img;
    }
    // Labels are always anchored to the middle of their parent, so pos is an offset from that
    // centre.
    sf::Text& Label(const std::string& name, sf::Transform& parent, sf::Vec2 pos, sf::Vec2 size, float fontSize) {
        auto& t = Node(name, parent, {0.5f, 0.5f}, pos, size).AddComponent<sf::Text>();
        t.fontSize = fontSize;
        t.alignment = sf::TextAlign::MiddleCenter;
        t.wrap = false;
        t.bold = true;
        t.color = sf::Color::White();
        t.outlineColor = sf::Color::Rgba8(20, 20, 30);
        t.raycastTarget = false;
        return t;
    }
};

// Fills the panel handles of Boosters. It needs the Graphics service for the badge sprite, and the
// caller returns earlier when there is none.
void BuildBoosterUi(Ui& ui, sf::Transform& canvas, Boosters& boosters) {
    auto& bar = ui.Box("NotificationPanel", canvas, {0.5f, 1}, {0, -150}, {420, 60}, sf::Color::Rgba8(20, 28, 48, 210));
    auto& text = ui.Label("NotificationText", bar.transform(), {0, 0}, {400, 56}, 34);
    text.color = sf::Color::Rgba8(255, 214, 64);
    // No term is set here, unlike the fixed captions of the kill feed.
    text.gameObject().AddComponent<sf::Localize>();
    boosters.notificationPanel = bar.gameObject();
    // Same order as Looks, so that each countdown lands in the panel with its own colour and mark.
    sf::Handle<sf::GameObject>* panels[] = {&boosters.speedBoosterPanel, &boosters.doubleBoosterPanel,
                                            &boosters.immunityBoosterPanel};
    for (int i = 0; i < 3; ++i) {
        // The panels stand at -200, -264 and -328; being 54 high, they leave gaps of 10.
        const float y = -200 - 64 * static_cast<float>(i);
        auto& panel = ui.Box(std::string(Looks[i].name) + "Panel", canvas, {1, 1}, {-90, y}, {150, 54},
                             sf::Color::Rgba8(20, 28, 48, 210));
        // The countdown comes first: the manager takes the panel's first text.
        ui.Label("Countdown", panel.transform(), {24, 0}, {100, 50}, 28).text = "00:00";
        auto& badge = ui.Box("Badge", panel.transform(), {0, 0.5f}, {26, 0}, {40, 40}, Looks[i].color);
        badge.sprite = CircleSprite(ui.scene.engine().Get<sf::Graphics>()->Sprites());
        ui.Label("Mark", badge.transform(), {0, 0}, {40, 40}, 20).text = Looks[i].mark;
        *panels[i] = panel.gameObject();
    }
}

// Must run after BuildBoosterUi, because it passes the finished notification bar on to the
// KillController.
void BuildKillFeed(Ui& ui, sf::Transform& canvas, KillController& feed, Boosters& boosters) {
    // Sits 60 below the notification bar, which is the bar's own height, so both can show at once
    // without overlapping.
    auto& panel = ui.Box("KillPanel", canvas, {0.5f, 1}, {0, -210}, {520, 54}, sf::Color::Rgba8(120, 20, 30, 200));
    auto& pt = panel.transform();
    feed.killerText = ui.Label("KillerText", pt, {-150, 0}, {210, 50}, 26);
    auto& ate = ui.Label("AteText", pt, {0, 0}, {90, 50}, 22);
    ate.text = "ate";
    ate.gameObject().AddComponent<sf::Localize>().SetTerm("Kill feed ate");
    feed.killedText = ui.Label("KilledText", pt, {150, 0}, {210, 50}, 26);
    // Flat on y, so the notice is active but has no visible height until its scale is raised.
    pt.localScale = {1, 0, 1};
    feed.killPanel = panel.gameObject();

    // Lines up with the countdown panels and stands 70 above the first of them, leaving a gap of
    // 16.
    auto& counter = ui.Box("PlayerKills", canvas, {1, 1}, {-90, -130}, {150, 54}, sf::Color::Rgba8(20, 28, 48, 210));
    auto& caption = ui.Label("KillsCaption", counter.transform(), {-30, 0}, {80, 50}, 20);
    caption.text = "Kills";
    caption.gameObject().AddComponent<sf::Localize>().SetTerm("Kill feed kills");
    feed.playerKillerText = ui.Label("PlayerKillerText", counter.transform(), {40, 0}, {60, 50}, 30);
    feed.playerKillerText->text = "0";
    feed.boosterBar = boosters.notificationPanel;
}

}  // namespace

// Expects a scene that has no boosters yet, as each call adds another full set. A null player only
// means that no booster trigger is made.
void BuildArenaBoosters(sf::Scene& scene, const std::string& mapName, Player* player) {
    sf::Engine& engine = scene.engine();
    RegisterTemplates(engine);
    const auto& data = engine.resources().Load<BoosterMap>(BoosterMap::Folder + mapName);
    auto& root = scene.CreateObject("Boosters");
    for (size_t i = 0; i < data.points.size(); ++i) {
        // The points are numbered from 1 and become children of the object that carries Boosters.
        // Their positions are not handed to the component in any other way.
        auto& point = scene.CreateObject("BoosterPoint" + std::to_string(i + 1), &root.transform());
        point.transform().localPosition = data.points[i];
    }
    auto& boosters = root.AddComponent<Boosters>();
    boosters.count = data.count;
    boosters.duration = data.duration;
    boosters.scale = data.scale;
    for (auto& k : data.BoostersList) boosters.BoostersList.push_back(k.booster);
    if (player) AddPlayerTrigger(scene, *player);
    // Created before the Graphics check, so it exists on a bare engine too, with its text and
    // panel handles left unset here.
    auto& feed = scene.CreateObject("KillController").AddComponent<KillController>();
    if (!engine.Get<sf::Graphics>()) return;  // nothing to draw into (bare engine in tests)
    Ui ui{scene};
    auto& canvasObj = scene.CreateObject("ArenaFeedCanvas");
    canvasObj.AddComponent<sf::Canvas>().sortingOrder = 1;
    BuildBoosterUi(ui, canvasObj.transform(), boosters);
    BuildKillFeed(ui, canvasObj.transform(), feed, boosters);
}

}  // namespace skyfang

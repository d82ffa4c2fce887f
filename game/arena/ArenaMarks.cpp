/*
 * Draws rings around items the player can eat and a badge, ring or teeth around dragons to show
 * how their level compares with the player's. Item rings are made once in OnStart as children of
 * their items and then only switched on or off when the player's level changes. Dragon marks are
 * made as dragons appear, and AfterUpdate moves them after their dragons and removes them when the
 * dragon is gone. The marks hold handles, so an object destroyed elsewhere reads as null here.
 */
#include "game/arena/ArenaMarks.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ColorMetrics.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "game/arena/CarSpawner.hpp"
#include "game/arena/EdibleBounds.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/arena/bots/ShapeStack.hpp"

namespace skyfang {
namespace {

// Where the name label sits and how tall it is, in the dragon's own units (the arena
// templates place it so).
constexpr float NameHeight = 2.3f;
constexpr float NameTextHeight = 0.55f;
constexpr float BadgeGap = 0.62f;
constexpr float RingRadius = 1.75f;

std::vector<sf::Vec2> Triangle() { return {{-0.62f, -0.42f}, {0.62f, -0.42f}, {0, 0.66f}}; }
std::vector<sf::Vec2> Diamond() { return {{0, 0.52f}, {0.52f, 0}, {0, -0.52f}, {-0.52f, 0}}; }

}  // namespace

ArenaMarks::Kind ArenaMarks::KindOf(int dragonLevel, int playerLevel) {
    if (dragonLevel > playerLevel) return Kind::Danger;
    if (dragonLevel < playerLevel) return Kind::Prey;
    return Kind::Equal;
}

// The outline is blended over the ground colour first, since a translucent one looks different on
// each ground. The lowest ratio counts; with no ground colours the result stays at the starting
// 21.
float ArenaMarks::WeakestContrast(sf::Color outline, const std::vector<sf::Color>& ground) {
    float weakest = 21;
    for (sf::Color g : ground) weakest = std::min(weakest, sf::ContrastRatio(sf::Over(outline, g), g));
    return weakest;
}

// Picks the outline whose worst case is better. A tie, which includes an empty ground list, goes
// to the light one.
sf::Color ArenaMarks::EdibleOutline(const std::vector<sf::Color>& ground) {
    return WeakestContrast(EdibleDark, ground) > WeakestContrast(EdibleLight, ground) ? EdibleDark : EdibleLight;
}

void ArenaMarks::OnStart() {
    player = Arena().player;
    MarkEdibles();
}

void ArenaMarks::MarkEdibles() {
    auto* items = Arena().items.Get();
    if (items && items->Targets)
        for (size_t g = 0; g < items->Targets->size(); ++g)
            for (auto& t : (*items->Targets)[g].Targets)
                if (auto* obj = t.Get()) MarkEdible(*obj, static_cast<int>(g));
    for (auto& h : cars) {
        auto* spawner = h.Get();
        if (!spawner) continue;
        for (auto& car : spawner->Cars())
            if (auto* obj = car->CarGO.Get()) {
                // A negative group means the tag belongs to no edible group, and such a car gets
                // no mark.
                const int group = Bot::GroupOfTag(obj->tag);
                if (group >= 0) MarkEdible(*obj, group);
            }
    }
}

void ArenaMarks::MarkEdible(sf::GameObject& item, int group) {
    const sf::Vec3 box = EdibleBounds::Of(item);  // before the outline joins its shapes
    auto& mark = scene().CreateObject("EdibleMark", &item.transform());
    auto& ring = mark.AddComponent<sf::ShapeRenderer>();
    ring.shape = sf::ShapeRenderer::Shape::Ring;
    // The larger horizontal side sets the radius: a box 2 wide and 1 deep gives 0.55 * 2 + 0.14 =
    // 1.24. The band is 12% of that, about 0.15, and is kept between 0.07 and 0.3 so that small
    // rings stay visible and big ones stay thin.
    ring.radius = 0.55f * std::max(box.x, box.z) + 0.14f;
    ring.innerRadius = ring.radius - std::clamp(0.12f * ring.radius, 0.07f, 0.3f);
    // The colour is chosen once, so groundColors must be filled before the marks are made.
    ring.color = EdibleOutline(groundColors);
    ring.segments = 28;
    ring.sortingOrder = -1;
    // Marks start hidden; ShowEdibles switches them on by level.
    mark.SetActive(false);
    edibles.push_back({&item, &mark, group});
}

// Does nothing until the level changes, so the walk over the items is rare. A level of -1 hides
// the lot, as groups count from 0.
void ArenaMarks::ShowEdibles(int playerLevel) {
    if (playerLevel == ediblesForLevel) return;
    ediblesForLevel = playerLevel;
    for (auto& e : edibles)
        if (auto* m = e.mark.Get()) m->SetActive(e.group <= playerLevel);
}

int ArenaMarks::EdibleMarksShown() const {
    int n = 0;
    for (auto& e : edibles) {
        auto* m = e.mark.Get();
        // The mark is a child of its item, so an inactive item hides its mark even when the mark's
        // own flag is on.
        if (m && m->ActiveInHierarchy()) ++n;
    }
    return n;
}

bool ArenaMarks::EdibleMarked(const sf::GameObject& item) const {
    for (auto& e : edibles)
        if (e.item.Get() == &item) {
            auto* m = e.mark.Get();
            return m && m->ActiveInHierarchy();
        }
    return false;
}

// Builds the parts for the different kinds up front; Place later picks which of them show. The
// root hangs under this object, not under the dragon, so the mark does not turn with it.
ArenaMarks::DragonMark ArenaMarks::MakeDragonMark(Bot& dragon) {
    DragonMark m;
    m.dragon = &dragon;
    auto& root = scene().CreateObject("DragonMark", &transform());
    m.root = &root;

    auto& badge = scene().CreateObject("Badge", &root.transform());
    m.badge = &badge;
    auto& shape = badge.AddComponent<sf::ShapeRenderer>();
    shape.onGround = false;
    shape.sortingOrder = 2;
    m.badgeShape = &shape;
    auto& text = scene().CreateObject("LevelText", &badge.transform()).AddComponent<sf::WorldText>();
    text.height = 0.5f;
    text.bold = true;
    text.color = sf::Color::White();
    text.outline = sf::Color(0, 0, 0, 0.6f);
    text.sortingOrder = 3;
    m.levelText = &text;

    auto& ring = scene().CreateObject("PreyRing", &root.transform());
    auto& plain = ring.AddComponent<sf::ShapeRenderer>();
    plain.shape = sf::ShapeRenderer::Shape::Ring;
    plain.radius = RingRadius;
    plain.innerRadius = RingRadius - 0.16f;
    plain.color = PreyColor.WithAlpha(0.85f);
    plain.sortingOrder = -1;
    m.ring = &ring;

    // Teeth pointing outwards all round: a shape that reads as "keep away" in any colour.
    auto& teeth = scene().CreateObject("DangerTeeth", &root.transform());
    auto& stack = teeth.AddComponent<ShapeStack>();
    constexpr int Teeth = 12;
    for (int i = 0; i < Teeth; ++i) {
        // Angle 0 points along +y, and the teeth stand 30 degrees (0.52 rad) apart. Each base
        // spans 0.4 rad, which leaves a small gap between neighbours. For i = 3 the tip lies at x
        // = 2.25, y = 0.
        const float a = 6.2831853f * static_cast<float>(i) / Teeth, half = 0.2f;
        auto at = [](float ang, float r) { return sf::Vec2{std::sin(ang) * r, std::cos(ang) * r}; };
        stack.Add({at(a - half, RingRadius - 0.12f), at(a, RingRadius + 0.5f), at(a + half, RingRadius - 0.12f)},
                  DangerColor.WithAlpha(0.9f), 0.01f);
    }
    stack.sortingOrder = -1;
    m.teeth = &teeth;
    return m;
}

// Half the label's width in the dragon's own units, measured again only when the name changes.
// Without Graphics a name of 6 bytes gives 0.5 * 3.3 * 0.55, about 0.91.
float ArenaMarks::NameHalfWidth(DragonMark& m, const Bot& dragon) {
    const std::string& name = dragon.Name();
    if (name == m.nameMeasured && m.nameHalfWidth > 0) return m.nameHalfWidth;
    m.nameMeasured = name;
    float width = 0.55f * static_cast<float>(name.size());  // of the label's height, without a font to ask
    if (auto* g = engine().Get<sf::Graphics>()) {
        sf::TextStyle style;
        style.size = 100;
        style.bold = true;
        // Measuring at size 100 and dividing by 100 gives the width as a multiple of the text
        // height.
        width = g->MeasureText(name, style).x / 100;
    }
    m.nameHalfWidth = 0.5f * width * NameTextHeight;
    return m.nameHalfWidth;
}

void ArenaMarks::Place(DragonMark& m, const Bot& me) {
    Bot* dragon = m.dragon.Get();
    sf::GameObject* root = m.root.Get();
    if (!root) return;
    const bool alive = dragon && !dragon->Eaten() && dragon->gameObject().ActiveInHierarchy();
    // The order matters: a dead or inactive dragon is hidden before anything reads its level, and
    // the player's own dragon is singled out before levels are compared.
    const Kind kind = !alive ? Kind::Hidden : dragon == &me ? Kind::Player : KindOf(dragon->Level(), me.Level());
    if (kind == Kind::Hidden) {
        if (root->ActiveSelf()) root->SetActive(false);
        // Storing Hidden makes the kind differ when the dragon returns, so its shapes are set up
        // again.
        m.kind = kind;
        return;
    }
    if (!root->ActiveSelf()) root->SetActive(true);
    const float s = dragon->transform().LossyScale().x;
    const sf::Vec3 at = dragon->transform().Position();
    root->transform().SetPosition(at);
    // The scale is copied too, so offsets and radii given in dragon units grow with the dragon.
    root->transform().localScale = {s, s, s};
    if (auto* badge = m.badge.Get())
        badge->transform().localPosition = {-(NameHalfWidth(m, *dragon) + BadgeGap), NameHeight, 0};
    // Shapes are touched only when the kind changes, which a level change on either side can
    // cause: a level 3 dragon is Danger to a level 2 player and turns Equal once the player
    // reaches 3.
    if (kind != m.kind) {
        m.kind = kind;
        if (auto* shape = m.badgeShape.Get()) {
            using Shape = sf::ShapeRenderer::Shape;
            switch (kind) {
                case Kind::Danger: shape->shape = Shape::Polygon; shape->points = Triangle(); shape->color = DangerColor; break;
                case Kind::Prey: shape->shape = Shape::Circle; shape->radius = 0.48f; shape->color = PreyColor; break;
                case Kind::Equal: shape->shape = Shape::Polygon; shape->points = Diamond(); shape->color = EqualColor; break;
                default: shape->shape = Shape::Circle; shape->radius = 0.46f; shape->color = PlayerColor; break;
            }
        }
        if (auto* ring = m.ring.Get()) ring->SetActive(kind == Kind::Prey);
        if (auto* teeth = m.teeth.Get()) teeth->SetActive(kind == Kind::Danger);
    }
    if (dragon->Level() != m.shownLevel) {
        m.shownLevel = dragon->Level();
        // Levels count from 0 but are shown from 1, so level 0 reads "1".
        if (auto* text = m.levelText.Get()) text->text = sf::Format("{0}", m.shownLevel + 1);
    }
}

void ArenaMarks::AfterUpdate() {
    Bot* me = player.Get();
    if (!me) {
        player = Arena().player;
        me = player.Get();
        if (!me) return;
    }
    // An eaten player can eat nothing, so -1 takes the item rings down.
    ShowEdibles(me->Eaten() ? -1 : me->Level());
    // New dragons: the bots appear a few seconds into the match.
    const double now = engine().time().time;
    // The search for unmarked dragons runs at most four times a second; a negative time means it
    // has not run yet.
    if (lookedForDragonsAt < 0 || now - lookedForDragonsAt >= 0.25) {
        lookedForDragonsAt = now;
        for (Bot* b : ActiveDragons(Arena()))
            if (std::none_of(dragons.begin(), dragons.end(), [b](const DragonMark& m) { return m.dragon.Get() == b; }))
                dragons.push_back(MakeDragonMark(*b));
    }
    for (auto& m : dragons) Place(m, *me);
    // A mark goes only when its dragon no longer exists. One that is merely eaten or inactive
    // keeps its mark, hidden by Place, and can show it again.
    std::erase_if(dragons, [this](const DragonMark& m) {
        if (m.dragon.Get()) return false;
        if (auto* root = m.root.Get()) engine().Destroy(*root);
        return true;
    });
}

ArenaMarks::Kind ArenaMarks::KindShown(const Bot& dragon) const {
    for (auto& m : dragons)
        if (m.dragon.Get() == &dragon) return m.kind;
    return Kind::Hidden;
}

// Points into the label itself, so use it at once: the text changes with the level and goes away
// with the mark. Null when the dragon has no mark.
const std::string* ArenaMarks::BadgeText(const Bot& dragon) const {
    for (auto& m : dragons)
        if (m.dragon.Get() == &dragon)
            if (auto* t = m.levelText.Get()) return &t->text;
    return nullptr;
}

}  // namespace skyfang

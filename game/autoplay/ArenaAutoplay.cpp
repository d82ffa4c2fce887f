#include "game/autoplay/ArenaAutoplay.hpp"

#include <optional>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "game/arena/ArenaMarks.hpp"
#include "game/autoplay/WindowSight.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/LeaderboardView.hpp"
#include "engine/ui/Button.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/autoplay/AutoplayTap.hpp"
#include "game/autoplay/NoticeTap.hpp"
#include "game/services/Ads.hpp"

namespace skyfang {

namespace {
constexpr float StuckSeconds = 0.8f;
constexpr float StuckDistance = 0.4f;  // less than this moved in StuckSeconds is stuck
constexpr float SidestepSeconds = 0.7f;
constexpr double BlockedSeconds = 8;
constexpr float BoardLookSeconds = 2;
constexpr float WanderAhead = 20;  // units ahead it heads for when it sees nothing to eat
}  // namespace

bool ParsePlayerModel(std::string_view name, PlayerModel& out) {
    for (PlayerModel m : AllPlayerModels)
        if (name == PlayerModelName(m)) {
            out = m;
            return true;
        }
    return false;
}

const char* PlayerModelName(PlayerModel model) {
    switch (model) {
        case PlayerModel::Strong: return "strong";
        case PlayerModel::Newcomer: return "newcomer";
        case PlayerModel::NewcomerSlow: return "newcomer-slow";
        case PlayerModel::NewcomerKeys: return "newcomer-keys";
        case PlayerModel::Idle: return "idle";
    }
    return "strong";
}

ArenaAutoplay::Skill ArenaAutoplay::SkillOf(PlayerModel model) {
    Skill s;
    // A first-time player: a look, then the thumb a moment later, roughly aimed; a big
    // dragon is noticed when it is about to bite.
    Skill newcomer;
    newcomer.decideMin = 0.25f;
    newcomer.decideMax = 0.33f;
    newcomer.delayMin = 0.2f;
    newcomer.delayMax = 0.3f;
    newcomer.headingErrorDegrees = 30;
    newcomer.stickMin = 0.7f;
    newcomer.stickMax = 1.0f;
    newcomer.fleeRadius = -1;  // a danger mark within a hunt's reach
    switch (model) {
        case PlayerModel::Strong: break;
        case PlayerModel::Newcomer: s = newcomer; break;
        case PlayerModel::NewcomerSlow:
            s = newcomer;
            s.decideMin = s.decideMax = 0.7f;
            s.headingErrorDegrees = 45;
            s.stickMin = s.stickMax = 0.8f;
            break;
        case PlayerModel::NewcomerKeys:
            s = newcomer;
            s.keys = true;
            s.stickMin = s.stickMax = 1;
            break;
        case PlayerModel::Idle: s.idle = true; break;
    }
    return s;
}

void ArenaAutoplay::SetModel(PlayerModel model) {
    skill = SkillOf(model);
    pending.clear();
    decideIn = 0;
    stick = 1;
    // On the keys the stick is left alone (the joystick reads the keys first anyway).
    if (skill.keys)
        if (auto* input = engine().Get<sf::Input>()) input->InjectGamepad(false, {});
}

sf::Vec2 ArenaAutoplay::Imprecise(sf::Vec2 dir) {
    if (skill.headingErrorDegrees <= 0 || dir.SqrLength() == 0) return dir;
    const float a = rng.Range(-skill.headingErrorDegrees, skill.headingErrorDegrees) * 0.01745329f;
    const float c = std::cos(a), s = std::sin(a);
    return {dir.x * c - dir.y * s, dir.x * s + dir.y * c};
}

sf::Vec2 ArenaAutoplay::Decide(const View& view, sf::Vec2* chosen) const {
    sf::Vec2 best;
    float bestDist = std::numeric_limits<float>::max();
    auto consider = [&](sf::Vec2 p) {
        for (auto b : view.blocked)
            if ((b - p).SqrLength() < 1.0f) return;
        const float d = (p - view.self).SqrLength();
        if (d < bestDist) { bestDist = d; best = p; }
    };
    for (auto p : view.food) consider(p);
    for (auto& d : view.dragons)
        if (d.level < view.level) consider(d.position);
    const bool found = bestDist < std::numeric_limits<float>::max();
    sf::Vec2 dir = found ? (best - view.self).Normalized() : sf::Vec2{};
    if (chosen && found) *chosen = best;

    for (auto& d : view.dragons) {
        if (d.level <= view.level) continue;
        const sf::Vec2 away = view.self - d.position;
        const float radius = fleeRadius + d.reach;
        const float dist = away.Length();
        if (dist < radius) dir += away.Normalized() * (fleeWeight * (1.0f - dist / radius) + 0.5f);
    }
    // Turn back before the edge of the ground.
    const sf::Vec2 inner = groundHalfSize - sf::Vec2{boundaryMargin, boundaryMargin};
    if (view.self.x > inner.x) dir.x -= (view.self.x - inner.x) / boundaryMargin * 2;
    if (view.self.x < -inner.x) dir.x += (-inner.x - view.self.x) / boundaryMargin * 2;
    if (view.self.y > inner.y) dir.y -= (view.self.y - inner.y) / boundaryMargin * 2;
    if (view.self.y < -inner.y) dir.y += (-inner.y - view.self.y) / boundaryMargin * 2;
    return dir.Normalized();
}

void ArenaAutoplay::RefreshCache() {
    const double now = engine().time().time;
    if (cachedAt >= 0 && now - cachedAt < 1.0) return;
    cachedAt = now;
    player = Arena().player;
    items = Arena().items;
    manager = Arena().manager;
    dragons.clear();
    for (Bot* b : ActiveDragons(Arena())) dragons.emplace_back(b);
}

// Inside the camera's picture and not behind scenery, as seen from the camera.
// What the window shows at this moment; empty when everything counts as seen (no window
// view, no camera).
std::optional<ArenaAutoplay::Sight> ArenaAutoplay::SightNow() const {
    if (!skill.windowView) return std::nullopt;
    const auto* graphics = engine().Get<sf::Graphics>();
    const sf::Camera* camera = graphics ? graphics->MainCamera() : nullptr;
    if (!camera) return std::nullopt;
    return Sight{camera->Projection(), camera->PixelSize(), camera->transform().Position()};
}

bool ArenaAutoplay::Sees(const std::optional<Sight>& sight, sf::Vec3 point) const {
    if (!sight) return true;
    return InCameraView(sight->projection, sight->size, point) && !HiddenByScenery(scenery, sight->eye, point);
}

// The ground rectangle (x, z) that holds every point at height the camera's picture can
// show: the picture's corners cast onto that plane, and a unit of slack. Empty when
// everything may be seen (no window view, no camera) or a corner looks above the plane.
std::optional<ArenaAutoplay::Bounds> ArenaAutoplay::GroundShown(float height) const {
    if (!skill.windowView) return std::nullopt;
    const auto* graphics = engine().Get<sf::Graphics>();
    const sf::Camera* camera = graphics ? graphics->MainCamera() : nullptr;
    if (!camera) return std::nullopt;
    const sf::Vec2 size = camera->PixelSize();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (sf::Vec2 corner : {sf::Vec2{0, 0}, sf::Vec2{size.x, 0}, size, sf::Vec2{0, size.y}}) {
        sf::Vec3 at;
        if (!camera->ScreenToGround(corner, height, at)) return std::nullopt;
        b.min = {std::min(b.min.x, at.x - 1), std::min(b.min.y, at.z - 1)};
        b.max = {std::max(b.max.x, at.x + 1), std::max(b.max.y, at.z + 1)};
    }
    return b;
}

// The level a dragon's badge shows (as an index); without marks, its own.
int ArenaAutoplay::LevelShown(const Bot& dragon, int own) const {
    if (!skill.windowView) return dragon.Level();
    const ArenaMarks* m = marks.Get();
    if (!m) return dragon.Level();
    if (const std::string* text = m->BadgeText(dragon); text && !text->empty()) {
        int shown = 0;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), shown);
        if (ec == std::errc{} && shown > 0) return shown - 1;
    }
    // No number to read: the badge's kind still says bigger, smaller or the same.
    switch (m->KindShown(dragon)) {
        case ArenaMarks::Kind::Danger: return own + 1;
        case ArenaMarks::Kind::Prey: return own - 1;
        default: return own;
    }
}

ArenaAutoplay::View ArenaAutoplay::Look(const Bot& self) {
    View v;
    v.self = self.transform().Position().XZ();
    v.level = self.Level();
    // Food a little above the ground, dragons at their bodies' height.
    constexpr float FoodHeight = 0.3f, DragonHeight = 1.0f;
    const std::optional<Sight> sight = SightNow();
    if (items && items->Targets) {
        // The outlines mark exactly the groups up to the player's level. Food outside the
        // ground the picture shows is passed over before the finer look.
        const std::optional<Bounds> shown = GroundShown(FoodHeight);
        const auto& groups = *items->Targets;
        for (size_t g = 0; g < groups.size() && static_cast<int>(g) <= v.level; ++g)
            for (auto& t : groups[g].Targets)
                if (t && t->ActiveInHierarchy()) {
                    const sf::Vec3 p = t->transform().Position();
                    if (shown && !shown->Holds(p)) continue;
                    if (Sees(sight, {p.x, FoodHeight, p.z})) v.food.push_back(p.XZ());
                }
    }
    for (auto& h : dragons) {
        Bot* b = h.Get();
        if (!b || b == &self || b->Eaten() || !b->gameObject().ActiveInHierarchy()) continue;
        const sf::Vec3 p = b->transform().Position();
        if (!Sees(sight, {p.x, DragonHeight, p.z})) continue;
        v.dragons.push_back({p.XZ(), LevelShown(*b, v.level), b->transform().LossyScale().x});
    }
    return v;
}

void ArenaAutoplay::OnStart() {
    sf::Vec2 screen{1280, 720};
    if (auto* g = engine().Get<sf::Graphics>()) screen = g->ScreenSize();
    // Low in the middle, where no button sits.
    touchPoint = {screen.x * 0.5f, screen.y * 0.7f};
}

// After a look at the final board, press its continue button, as a player would.
void ArenaAutoplay::PressThroughBoard() {
    LeaderboardView* view = boardView.Get();
    if (!view || !view->board || !view->board->BoardShown()) {
        boardSeconds = 0;
        return;
    }
    boardSeconds += engine().time().deltaTime;
    if (boardSeconds >= BoardLookSeconds && view->continueBttn) {
        // Tapped, not pressed: whatever covers the button on screen takes the tap.
        AutoplayTap::Tap(engine(), *view->continueBttn);
        boardSeconds = 0;
    }
}

void ArenaAutoplay::Update() {
    RefreshCache();
    // A player closes the no-connection notice before anything else.
    if (auto* a = ads.Get(); a && a->NoticeShown() && !pointerDown) {
        if (engine().time().time - noticeTapAt > 0.5) {
            TapNoticeClose(*a);
            noticeTapAt = engine().time().time;
        }
    }
    PressThroughBoard();
    Bot* self = player.Get();
    if (!self || self->Eaten()) {
        Release();
        return;
    }
    if (!rngSeeded) {
        // Its own draws, so its imprecision leaves the match's other random numbers alone:
        // one draw from the game's source, at the same frame whatever the model, and no
        // more (a replay plays the match with the built-in player's presses, not its model).
        rng.Seed(engine().random().Next());
        rngSeeded = true;
    }
    if (skill.idle) {
        Release();
        return;
    }
    fleeRadius = skill.fleeRadius >= 0 ? skill.fleeRadius : huntRange;
    const float dt = engine().time().deltaTime;
    const sf::Vec2 pos = self->transform().Position().XZ();
    const double now = engine().time().time;
    std::erase_if(blocked, [now](const Blocked& b) { return b.until < now; });
    decideIn -= dt;
    if (decideIn <= 0) {
        decideIn = skill.decideMax > 0 ? rng.Range(skill.decideMin, skill.decideMax) : 0;
        View view = Look(*self);
        for (auto& b : blocked) view.blocked.push_back(b.at);
        const bool seesPrey = std::any_of(view.dragons.begin(), view.dragons.end(),
                                          [&](const Dragon& d) { return d.level < view.level; });
        lastView = view;
        ++decisions;
        if (skill.windowView && view.food.empty() && !seesPrey) {
            // Nothing to eat in sight: it flies on the way it went, looking for some.
            if (wander.SqrLength() == 0) {
                const float a = rng.Range(0.0f, 6.2831853f);
                wander = {std::cos(a), std::sin(a)};
            }
            if (decided.SqrLength() > 0) wander = decided;
            view.food.push_back(view.self + wander * WanderAhead);
        }
        Pending p{};
        p.heading = Imprecise(Decide(view, &p.target));
        p.hasTarget = p.target.SqrLength() > 0;
        p.stick = skill.stickMax > skill.stickMin ? rng.Range(skill.stickMin, skill.stickMax) : skill.stickMax;
        p.at = now + (skill.delayMax > 0 ? rng.Range(skill.delayMin, skill.delayMax) : 0);
        decided = p.heading;
        pending.push_back(p);
    }
    Act(now);

    if (sidestepTime > 0) {
        sidestepTime -= dt;
        heading = (heading * 0.3f + sidestep).Normalized();
    } else if (self->RefreshTime() != 0 && heading.SqrLength() > 0) {
        stuckTime += dt;
        if (stuckTime >= StuckSeconds) {
            if ((pos - lastPosition).Length() < StuckDistance) {
                // Something stands between it and its food: give that food up for a while.
                if (hasTarget) blocked.push_back({target, now + BlockedSeconds});
                const float side = rng.Value() < 0.5f ? 1.0f : -1.0f;
                sidestep = sf::Vec2{-heading.y, heading.x} * side;
                sidestepTime = SidestepSeconds;
            }
            stuckTime = 0;
            lastPosition = pos;
        }
    }
    Steer(heading);
}

// The hand takes up every decision whose delay has passed; the latest one holds.
void ArenaAutoplay::Act(double now) {
    size_t done = 0;
    while (done < pending.size() && pending[done].at <= now + 1e-9) {
        const Pending& p = pending[done];
        heading = p.heading;
        stick = p.stick;
        target = p.target;
        hasTarget = p.hasTarget;
        ++done;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(done));
}

// Eight directions: each axis pressed when the heading leans past 22.5 degrees its way.
void ArenaAutoplay::PressKeys(sf::Vec2 dir) {
    auto* input = engine().Get<sf::Input>();
    if (!input) return;
    constexpr float Lean = 0.3827f;  // sin 22.5 degrees
    const int want = (dir.x < -Lean ? 1 : 0) | (dir.x > Lean ? 2 : 0) | (dir.y > Lean ? 4 : 0) | (dir.y < -Lean ? 8 : 0);
    const sf::Key keys[] = {sf::Key::Left, sf::Key::Right, sf::Key::Up, sf::Key::Down};
    for (int k = 0; k < 4; ++k)
        if (((want ^ keysHeld) >> k) & 1) input->InjectKey(keys[k], (want >> k) & 1);
    keysHeld = want;
}

void ArenaAutoplay::Steer(sf::Vec2 dir) {
    auto* input = engine().Get<sf::Input>();
    if (!input) return;
    if (skill.keys) {
        PressKeys(dir);
    } else {
        // The heading goes in as a gamepad's left stick, which the joystick reads whenever
        // no finger is on it: analog, and nothing on screen can take it away.
        input->InjectGamepad(true, dir * stick);
    }
    const bool tutorial = manager && manager->State() == GameState::Tutorial;
    if (tutorial && !pointerDown) {
        // A touch held for a moment ends the tutorial, as a player's first touch does.
        input->InjectPointerDown(touchPoint);
        pointerDown = true;
        heldFrames = 0;
    } else if (pointerDown && ++heldFrames >= 3) {
        Release();
    }
}

void ArenaAutoplay::Release() {
    if (!pointerDown) return;
    if (auto* input = engine().Get<sf::Input>()) input->InjectPointerUp(touchPoint);
    pointerDown = false;
}

void ArenaAutoplay::OnDisable() {
    Release();
    PressKeys({});
    if (auto* input = engine().Get<sf::Input>()) input->InjectGamepad(false, {});
}

}  // namespace skyfang

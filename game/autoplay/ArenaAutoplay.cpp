#include "game/autoplay/ArenaAutoplay.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/render/Graphics.hpp"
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
}  // namespace

bool ParsePlayerModel(std::string_view name, PlayerModel& out) {
    for (PlayerModel m : {PlayerModel::Strong, PlayerModel::Newcomer, PlayerModel::Idle})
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
        case PlayerModel::Idle: return "idle";
    }
    return "strong";
}

ArenaAutoplay::Skill ArenaAutoplay::SkillOf(PlayerModel model) {
    Skill s;
    switch (model) {
        case PlayerModel::Strong: break;
        case PlayerModel::Newcomer:
            // About what a first-time player takes in: the part of the screen around its
            // dragon, a look and a thumb's move apart, and a big dragon seen when close.
            s.viewRadius = 11;
            s.reactionSeconds = 0.45f;
            s.headingErrorDegrees = 30;
            s.fleeRadius = 4;
            break;
        case PlayerModel::Idle: s.idle = true; break;
    }
    return s;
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

ArenaAutoplay::View ArenaAutoplay::Look(const Bot& self) {
    View v;
    v.self = self.transform().Position().XZ();
    v.level = self.Level();
    if (items && items->Targets) {
        const auto& groups = *items->Targets;
        for (size_t g = 0; g < groups.size() && static_cast<int>(g) <= v.level; ++g)
            for (auto& t : groups[g].Targets)
                if (t && t->ActiveInHierarchy()) v.food.push_back(t->transform().Position().XZ());
    }
    if (skill.viewRadius > 0) {
        const float r2 = skill.viewRadius * skill.viewRadius;
        std::erase_if(v.food, [&](sf::Vec2 p) { return (p - v.self).SqrLength() > r2; });
    }
    for (auto& h : dragons) {
        Bot* b = h.Get();
        if (!b || b == &self || b->Eaten() || !b->gameObject().ActiveInHierarchy()) continue;
        if (skill.viewRadius > 0 &&
            (b->transform().Position().XZ() - v.self).SqrLength() > skill.viewRadius * skill.viewRadius)
            continue;
        v.dragons.push_back({b->transform().Position().XZ(), b->Level(), b->transform().LossyScale().x});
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
    if (skill.idle) {
        Release();
        return;
    }
    if (!rngSeeded) {
        // Its own draws, so its imprecision leaves the match's other random numbers alone.
        rng.Seed(engine().random().Next());
        rngSeeded = true;
    }
    fleeRadius = skill.fleeRadius;
    const float dt = engine().time().deltaTime;
    const sf::Vec2 pos = self->transform().Position().XZ();
    const double now = engine().time().time;
    std::erase_if(blocked, [now](const Blocked& b) { return b.until < now; });
    decideIn -= dt;
    if (decideIn <= 0) {
        decideIn = skill.reactionSeconds;
        View view = Look(*self);
        for (auto& b : blocked) view.blocked.push_back(b.at);
        const bool seesPrey = std::any_of(view.dragons.begin(), view.dragons.end(),
                                          [&](const Dragon& d) { return d.level < view.level; });
        if (skill.viewRadius > 0 && view.food.empty() && !seesPrey) {
            // Nothing to eat in sight: it flies on the way it went, looking for some.
            if (wander.SqrLength() == 0) {
                const float a = rng.Range(0.0f, 6.2831853f);
                wander = {std::cos(a), std::sin(a)};
            }
            if (heading.SqrLength() > 0) wander = heading;
            view.food.push_back(view.self + wander * (skill.viewRadius * 2));
        }
        target = {};
        heading = Imprecise(Decide(view, &target));
        hasTarget = target.SqrLength() > 0;
    }

    if (sidestepTime > 0) {
        sidestepTime -= dt;
        heading = (heading * 0.3f + sidestep).Normalized();
    } else if (self->RefreshTime() != 0 && heading.SqrLength() > 0) {
        stuckTime += dt;
        if (stuckTime >= StuckSeconds) {
            if ((pos - lastPosition).Length() < StuckDistance) {
                // Something stands between it and its food: give that food up for a while.
                if (hasTarget) blocked.push_back({target, now + BlockedSeconds});
                const float side = engine().random().Value() < 0.5f ? 1.0f : -1.0f;
                sidestep = sf::Vec2{-heading.y, heading.x} * side;
                sidestepTime = SidestepSeconds;
            }
            stuckTime = 0;
            lastPosition = pos;
        }
    }
    Steer(heading);
}

void ArenaAutoplay::Steer(sf::Vec2 dir) {
    auto* input = engine().Get<sf::Input>();
    if (!input) return;
    // The heading goes in as a gamepad's left stick, which the joystick reads whenever no
    // finger is on it: analog, and nothing on screen can take it away.
    input->InjectGamepad(true, dir);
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
    if (auto* input = engine().Get<sf::Input>()) input->InjectGamepad(false, {});
}

}  // namespace skyfang

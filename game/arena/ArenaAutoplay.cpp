/*
 * Plays a match by turning what it sees into one heading per frame and feeding that to the input
 * system. Update refreshes the cached handles, handles the final board, builds a View with Look,
 * lets Decide choose a heading and a target, then bends the heading if a sidestep is running and
 * passes it to Steer. Decide works from the View and the tuning fields alone, so it can be called
 * without a scene. The list of blocked points links the frames: the stuck check adds to it and
 * Decide skips food near those points.
 */
#include "game/arena/ArenaAutoplay.hpp"

#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/render/Graphics.hpp"
#include "game/arena/ArenaFind.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/LeaderboardView.hpp"
#include "engine/ui/Button.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/bots/Bot.hpp"

namespace skyfang {

namespace {
constexpr float StuckSeconds = 0.8f;
constexpr float StuckDistance = 0.4f;  // less than this moved in StuckSeconds is stuck
constexpr float SidestepSeconds = 0.7f;
constexpr double BlockedSeconds = 8;
constexpr float BoardLookSeconds = 2;
}  // namespace

// The pull toward food has length 1, and the pushes from bigger dragons and from the edge are
// added to it before the sum is normalized, so their sizes act as weights against the food. A
// dragon of the same level is neither food nor a threat.
sf::Vec2 ArenaAutoplay::Decide(const View& view, sf::Vec2* chosen) const {
    sf::Vec2 best;
    float bestDist = std::numeric_limits<float>::max();
    auto consider = [&](sf::Vec2 p) {
        // Food within one unit of a blocked point is passed over, so a target that has moved
        // slightly still counts as the one given up.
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
        // The push grows as the dragon gets closer and is still 0.5 at the rim of the radius. With
        // a reach of 1 the radius is 10, and at distance 4 the push is 2.5 * 0.6 + 0.5 = 2, twice
        // the pull of food.
        if (dist < radius) dir += away.Normalized() * (fleeWeight * (1.0f - dist / radius) + 0.5f);
    }
    // Turn back before the edge of the ground.
    const sf::Vec2 inner = groundHalfSize - sf::Vec2{boundaryMargin, boundaryMargin};
    // With a half size of 50 and a margin of 4 the push starts at 46. At 48 it is 1, which cancels
    // a heading straight outwards, and at 50 it is 2, which reverses it.
    if (view.self.x > inner.x) dir.x -= (view.self.x - inner.x) / boundaryMargin * 2;
    if (view.self.x < -inner.x) dir.x += (-inner.x - view.self.x) / boundaryMargin * 2;
    if (view.self.y > inner.y) dir.y -= (view.self.y - inner.y) / boundaryMargin * 2;
    if (view.self.y < -inner.y) dir.y += (-inner.y - view.self.y) / boundaryMargin * 2;
    return dir.Normalized();
}

// The scene-wide searches run at most once a second; a negative cachedAt means none has run yet.
// Between searches the handles may lose their objects, so users check them for null.
void ArenaAutoplay::RefreshCache() {
    const double now = engine().time().time;
    if (cachedAt >= 0 && now - cachedAt < 1.0) return;
    cachedAt = now;
    player = FindPlayerDragon(engine());
    items = engine().FindObjectOfType<ScoreManager>(true);
    manager = engine().FindObjectOfType<GameManager>(true);
    boardView = engine().FindObjectOfType<LeaderboardView>(true);
    dragons.clear();
    for (Bot* b : engine().FindObjectsOfType<Bot>()) dragons.emplace_back(b);
}

ArenaAutoplay::View ArenaAutoplay::Look(const Bot& self) {
    View v;
    v.self = self.transform().Position().XZ();
    v.level = self.Level();
    if (items && items->Targets) {
        const auto& groups = *items->Targets;
        // The group index is compared with the dragon's level, both from 0: at level 2 groups 0, 1
        // and 2 count as food.
        for (size_t g = 0; g < groups.size() && static_cast<int>(g) <= v.level; ++g)
            for (auto& t : groups[g].Targets)
                if (t && t->ActiveInHierarchy()) v.food.push_back(t->transform().Position().XZ());
    }
    for (auto& h : dragons) {
        Bot* b = h.Get();
        // The search also returns the player's own dragon, which must not become its own prey or
        // threat.
        if (!b || b == &self || b->Eaten() || !b->gameObject().ActiveInHierarchy()) continue;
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
        view->continueBttn->Press();
        // The wait starts over after a press, so a board that stays up is pressed again only after
        // another full look.
        boardSeconds = 0;
    }
}

void ArenaAutoplay::Update() {
    RefreshCache();
    PressThroughBoard();
    Bot* self = player.Get();
    if (!self || self->Eaten()) {
        Release();
        return;
    }
    const float dt = engine().time().deltaTime;
    const sf::Vec2 pos = self->transform().Position().XZ();
    const double now = engine().time().time;
    // Expired points go before the view is filled, so food given up earlier can be chosen again in
    // this same frame.
    std::erase_if(blocked, [now](const Blocked& b) { return b.until < now; });
    View view = Look(*self);
    for (auto& b : blocked) view.blocked.push_back(b.at);
    // Decide leaves the target untouched when it finds no food, so the previous one has to be
    // cleared first.
    target = {};
    heading = Decide(view, &target);
    hasTarget = target.SqrLength() > 0;

    if (sidestepTime > 0) {
        sidestepTime -= dt;
        // The sidestep is at right angles to the heading it was made from and outweighs the
        // current one, so the dragon moves mostly sideways while still leaning toward its food.
        heading = (heading * 0.3f + sidestep).Normalized();
    } else if (self->RefreshTime() != 0 && heading.SqrLength() > 0) {
        stuckTime += dt;
        if (stuckTime >= StuckSeconds) {
            // Progress is compared over windows of 0.8 s, not per frame: less than 0.4 units in a
            // window means stuck. Time spent sidestepping does not count toward a window.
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
        // The touch is let go on the third Steer call after the press. If the tutorial is still
        // running then, the next call presses again.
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

// Lets go of a held touch and disconnects the injected gamepad, so no input stays behind when the
// component is switched off.
void ArenaAutoplay::OnDisable() {
    Release();
    if (auto* input = engine().Get<sf::Input>()) input->InjectGamepad(false, {});
}

}  // namespace skyfang

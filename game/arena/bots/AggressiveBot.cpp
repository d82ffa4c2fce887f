/*
 * Steers a computer dragon towards food or the player. Each Update first takes over the match's
 * refreshTime in Move, then lets SetTarget check the claim, choose a new goal if the old one is
 * lost, and start or end a hunt. The goal is kept in target, and the claim fields record which
 * shared busy flag this bot has set; during a hunt the goal is the player and no flag is held.
 * FindTarget leaves its choice in currentTarget and indexItem, which Claim needs straight
 * afterwards.
 */
#include "game/arena/bots/AggressiveBot.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/nav/DestinationSetter.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Animator.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

void AggressiveBot::Initialization() {
    Bot::Initialization();
    ai = GetComponent<sf::NavAgent>();
    aIDestinationSetter = GetComponentInChildren<sf::DestinationSetter>(true);
    player = Arena().player;
    // Turns the percentage into a fraction, 50 into 0.5, for the comparison with a random value in
    // SetTargetPlayer. It must happen once only: a second run would make it 0.005.
    chance /= 100.0f;
}

void AggressiveBot::OnStart() {
    Bot::OnStart();
    if (auto* agent = ai.Get()) agent->maxSpeed = SpeedOf(0);
}

void AggressiveBot::Update() {
    Move();
    SetTarget();
}

float AggressiveBot::SpeedOf(int lvl) const {
    // Without a table the bot gets speed 0. The test also keeps size() - 1 below from wrapping
    // around on an empty table.
    if (!Speed || Speed->empty()) return 0;
    // A table shorter than the level table keeps its last speed.
    size_t i = std::min(static_cast<size_t>(std::max(lvl, 0)), Speed->size() - 1);
    return (*Speed)[i];
}

void AggressiveBot::Move() {
    Bot::Move();
    // Bot::Move has just updated refreshTime, so this has to come after it.
    if (auto* agent = ai.Get()) agent->canMove = refreshTime != 0;
    if (auto* anim = animator.Get()) anim->SetFloat("Move", 1);
}

void AggressiveBot::SetTarget() {
    // Runs first because it may clear target, and then the search below finds a new goal in the
    // same frame.
    WatchClaim();
    sf::GameObject* goal = target.Get();
    // Eaten objects are switched off rather than removed, so an inactive goal counts as lost.
    if (!goal || !goal->ActiveInHierarchy()) {
        target = FindTarget();
        if (target) Claim(currentTarget, indexItem);
        SetAiDestination();
    }
    // The flag covers the hunt and the pause after it. With duration 4, the goal is dropped after
    // 4 seconds, and ResetTargetPlayer clears the flag after its own wait.
    if (targetIsPlayer) {
        currentTime += engine().time().deltaTime;
        if (currentTime >= duration) {
            ResetPlayerTarget();
            StartRoutine(ResetTargetPlayer());
        }
    }
    Player* p = player.Get();
    if (p && level > p->Level() && !targetIsPlayer) {
        sf::Vec3 d = p->transform().Position() - transform().Position();
        // The squared length is compared with distance as it stands, so 70 means a range of about
        // 8.4 units.
        if (d.SqrLength() < distance) {
            SetTargetPlayer();
            SetAiDestination();
        } else {
            ResetPlayerTarget();
        }
    }
}

// A claim ends when its object is gone (eaten by anyone), when the bot no longer goes
// for it, or when it took too long: then the object is passed over for a while.
void AggressiveBot::WatchClaim() {
    if (claimIndex < 0) return;
    sf::GameObject* obj = claimed.Get();
    if (!obj || !obj->ActiveInHierarchy() || target.Get() != obj) {
        ReleaseClaim();
        return;
    }
    // Time in which the bot is held still doesn't count against the claim.
    if (refreshTime != 0) claimAge += engine().time().deltaTime;
    if (claimAge < claimSeconds) return;
    givenUp = obj;
    // With claimSeconds 6, an object claimed at 20 and given up at 26 is passed over until 32.
    givenUpUntil = engine().time().time + claimSeconds;
    target.Reset();
    ReleaseClaim();
}

void AggressiveBot::Claim(int group, int index) {
    // The old claim goes first, so a bot never holds two flags; this also happens when the new
    // indices turn out to be invalid.
    ReleaseClaim();
    if (!targets || group < 0 || group >= static_cast<int>(targets->size())) return;
    Target& g = (*targets)[static_cast<size_t>(group)];
    if (index < 0 || index >= static_cast<int>(g.IsBusy.size())) return;
    g.IsBusy[static_cast<size_t>(index)] = true;
    claimed = g.Targets[static_cast<size_t>(index)];
    claimGroup = group;
    claimIndex = index;
    claimAge = 0;
}

// Does no harm without a claim, since claimIndex is then -1 and only the fields are reset.
void AggressiveBot::ReleaseClaim() {
    if (claimIndex >= 0 && targets && claimGroup < static_cast<int>(targets->size()))
        (*targets)[static_cast<size_t>(claimGroup)].Free(static_cast<size_t>(claimIndex));
    claimed.Reset();
    claimGroup = -1;
    claimIndex = -1;
    claimAge = 0;
}

// Without this, the flag of a destroyed bot would stay set and no other bot could choose that
// object.
void AggressiveBot::OnDestroy() { ReleaseClaim(); }

bool AggressiveBot::Choosable(const Target& group, size_t i) const {
    // Objects appended after the flags were made have no flag and are never chosen.
    if (i >= group.IsBusy.size() || group.IsBusy[i]) return false;
    const sf::GameObject* obj = group.Targets[i].Get();
    return obj && obj->ActiveInHierarchy();
}

sf::GameObject* AggressiveBot::FindTarget() {
    if (!targets || targets->empty()) return nullptr;
    // A bot of level 2 searches groups 0 to 2; with four groups, a bot of level 5 stops at group
    // 3.
    const int last = std::min(level, static_cast<int>(targets->size()) - 1);
    const sf::GameObject* passOver =
        givenUp && engine().time().time < givenUpUntil ? givenUp.Get() : nullptr;
    const sf::Vec2 at = transform().Position().XZ();
    int bestGroup = -1;
    size_t bestIndex = 0;
    // Distances are squared and ignore height. The limit for a radius of 12 is 144, and an object
    // exactly on it is still accepted as long as nothing else has been found.
    float bestDist = sightRadius * sightRadius;
    // Stores the choice in three places: group and index for Claim, and rndTarget for CheckEat,
    // which recognises the chosen goal by it.
    auto take = [&](int g, size_t i) {
        currentTarget = g;
        indexItem = static_cast<int>(i);
        sf::GameObject* obj = (*targets)[static_cast<size_t>(g)].Targets[i].Get();
        rndTarget = obj;
        return obj;
    };
    // The nearest in sight; a strictly nearer one replaces it, so ties keep list order.
    for (int g = 0; g <= last; ++g) {
        Target& group = (*targets)[static_cast<size_t>(g)];
        for (size_t i = group.FirstMaybeFree(); i < group.Targets.size(); ++i) {
            if (!Choosable(group, i)) continue;
            const sf::GameObject* obj = group.Targets[i].Get();
            if (obj == passOver) continue;
            const float d = (obj->transform().Position().XZ() - at).SqrLength();
            if (d <= bestDist && (bestGroup < 0 || d < bestDist)) {
                bestDist = d;
                bestGroup = g;
                bestIndex = i;
            }
        }
    }
    if (bestGroup >= 0) return take(bestGroup, bestIndex);
    // Nothing in sight: the first free object in list order, wherever it is.
    std::optional<std::pair<int, size_t>> skipped;
    for (int g = 0; g <= last; ++g) {
        Target& group = (*targets)[static_cast<size_t>(g)];
        for (size_t i = group.FirstMaybeFree(); i < group.Targets.size(); ++i) {
            if (!Choosable(group, i)) continue;
            if (group.Targets[i].Get() == passOver) {
                skipped = {g, i};
                continue;
            }
            return take(g, i);
        }
    }
    // The object given up is the only one left: better than standing still.
    if (skipped) return take(skipped->first, skipped->second);
    return nullptr;
}

void AggressiveBot::SetAiDestination() {
    sf::DestinationSetter* setter = aIDestinationSetter.Get();
    sf::GameObject* goal = target.Get();
    // Without a goal the setter is left untouched and keeps its previous destination.
    if (Destroyed() || !setter || !goal) return;
    setter->SetTarget(&goal->transform());
}

void AggressiveBot::SetTargetPlayer() {
    // Set before the draw, so a declined hunt also stops SetTarget from drawing again in the next
    // frame. With a chance of 0.5, a value of 0.3 starts the hunt and 0.7 declines it.
    targetIsPlayer = true;
    Player* p = player.Get();
    if (p && p->Level() < level && engine().random().Value() <= chance) {
        target = &p->gameObject();
        // The food it was heading for becomes free for other bots while it hunts.
        ReleaseClaim();
        p->OnHunted.Raise();
        return;
    }
    StartRoutine(ResetTargetPlayer());
}

// Drops the goal so that the next SetTarget looks for food. The flag itself stays set, which keeps
// a new hunt from starting at once.
void AggressiveBot::ResetPlayerTarget() {
    if (!targetIsPlayer) return;
    target.Reset();
    ReleaseClaim();
    currentTime = 0;
}

sf::Routine AggressiveBot::ResetTargetPlayer() {
    co_await sf::Wait(duration);
    targetIsPlayer = false;
}

void AggressiveBot::CheckEat(sf::Collider& other) {
    sf::GameObject& obj = other.gameObject();
    // Read before the base call, because eating switches the object off. An object that was
    // already inactive must not earn the second helping.
    bool wasActive = obj.ActiveInHierarchy();
    Bot::CheckEat(other);
    // The chosen goal is eaten a second time: its points, OnEat and the level check twice.
    if (wasActive && rndTarget.Get() == &obj) {
        target.Reset();
        // With a group Score of 5 and coeffScore 1, the goal brings 10 points, and the two level
        // checks can raise the bot by two levels.
        Eat(other);
    }
}

void AggressiveBot::LvlUp() {
    Bot::LvlUp();
    // The base call may have raised level, so the speed is read after it; if it hasn't, the same
    // speed is set again.
    if (auto* agent = ai.Get()) agent->maxSpeed = SpeedOf(level);
}

}  // namespace skyfang

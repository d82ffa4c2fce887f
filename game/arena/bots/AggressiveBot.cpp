#include "game/arena/bots/AggressiveBot.hpp"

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
    if (!Speed || Speed->empty()) return 0;
    // A table shorter than the level table keeps its last speed.
    size_t i = std::min(static_cast<size_t>(std::max(lvl, 0)), Speed->size() - 1);
    return (*Speed)[i];
}

void AggressiveBot::Move() {
    Bot::Move();
    if (auto* agent = ai.Get()) agent->canMove = refreshTime != 0;
    if (auto* anim = animator.Get()) anim->SetFloat("Move", 1);
}

void AggressiveBot::SetTarget() {
    sf::GameObject* goal = target.Get();
    if (!goal || !goal->ActiveInHierarchy()) {
        target = FindTarget();
        if (target && targets) {
            auto& group = (*targets)[static_cast<size_t>(currentTarget)];
            if (indexItem < static_cast<int>(group.IsBusy.size())) group.IsBusy[static_cast<size_t>(indexItem)] = true;
        }
        SetAiDestination();
    }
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
        if (d.SqrLength() < distance) {
            SetTargetPlayer();
            SetAiDestination();
        } else {
            ResetPlayerTarget();
        }
    }
}

sf::GameObject* AggressiveBot::FindTarget() {
    if (!targets || targets->empty()) return nullptr;
    int last = std::min(level, static_cast<int>(targets->size()) - 1);
    for (int g = 0; g <= last; ++g) {
        Target& group = (*targets)[static_cast<size_t>(g)];
        // The first free object in list order; those before the cursor are all taken.
        for (size_t i = group.FirstMaybeFree(); i < group.Targets.size(); ++i) {
            // Objects appended after the flags were made have no flag and are never chosen.
            if (i >= group.IsBusy.size()) break;
            sf::GameObject* obj = group.Targets[i].Get();
            if (!obj || !obj->ActiveInHierarchy() || group.IsBusy[i]) continue;
            currentTarget = g;
            indexItem = static_cast<int>(i);
            rndTarget = obj;
            return obj;
        }
    }
    return nullptr;
}

void AggressiveBot::SetAiDestination() {
    sf::DestinationSetter* setter = aIDestinationSetter.Get();
    sf::GameObject* goal = target.Get();
    if (Destroyed() || !setter || !goal) return;
    setter->SetTarget(&goal->transform());
}

void AggressiveBot::SetTargetPlayer() {
    targetIsPlayer = true;
    Player* p = player.Get();
    if (p && p->Level() < level && engine().random().Value() <= chance) {
        target = &p->gameObject();
        p->OnHunted.Raise();
        return;
    }
    StartRoutine(ResetTargetPlayer());
}

void AggressiveBot::ResetPlayerTarget() {
    if (!targetIsPlayer) return;
    target.Reset();
    currentTime = 0;
}

sf::Routine AggressiveBot::ResetTargetPlayer() {
    co_await sf::Wait(duration);
    targetIsPlayer = false;
}

void AggressiveBot::CheckEat(sf::Collider& other) {
    sf::GameObject& obj = other.gameObject();
    bool wasActive = obj.ActiveInHierarchy();
    Bot::CheckEat(other);
    // The chosen goal is eaten a second time: its points, OnEat and the level check twice.
    if (wasActive && rndTarget.Get() == &obj) {
        target.Reset();
        Eat(other);
    }
}

void AggressiveBot::LvlUp() {
    Bot::LvlUp();
    if (auto* agent = ai.Get()) agent->maxSpeed = SpeedOf(level);
}

}  // namespace skyfang

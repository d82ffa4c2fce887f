/*
 * Holds an agent's destination and decides when a new path is worth asking for; the crowd work
 * itself is done by NavWorld. The agent joins the world when enabled and leaves when disabled, and
 * without a NavWorld the destination is merely remembered.
 */
#include "engine/nav/NavAgent.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/nav/NavWorld.hpp"

namespace sf {

void NavAgent::SetDestination(Vec3 target) {
    const bool first = !hasDestination || !sent;
    destination = target;
    hasDestination = true;
    // A far agent need not replan for every step of its target: the allowance
    // grows with the distance between them.
    const Vec3 moved = target - requested;
    // With the default repathDistance, an agent 50 units away tolerates 5 units of target
    // movement, and one 1 unit away tolerates 0.25. Movement is measured from the last point sent,
    // so small steps add up.
    const float allowance = std::max(repathDistance, 0.1f * Vec2::Distance(transform().Position().XZ(), requested.XZ()));
    if (!first && moved.x * moved.x + moved.z * moved.z < allowance * allowance) return;
    if (auto* world = engine().Get<NavWorld>()) world->RequestMove(*this);
}

// The flags must change first, because RequestMove reads hasDestination to choose between steering
// and stopping.
void NavAgent::ClearDestination() {
    hasDestination = false;
    sent = false;
    if (auto* world = engine().Get<NavWorld>()) world->RequestMove(*this);
}

bool NavAgent::ReachedDestination() const {
    return hasDestination && RemainingDistance() <= stoppingDistance;
}

float NavAgent::RemainingDistance() const {
    if (!hasDestination) return 0;
    const Vec3 p = transform().Position();
    const Vec3 goal = sent ? meshTarget : destination;
    return Vec2::Distance(p.XZ(), goal.XZ());
}

void NavAgent::OnEnable() {
    if (auto* world = engine().Get<NavWorld>()) world->Add(*this);
}

void NavAgent::OnDisable() {
    if (auto* world = engine().Get<NavWorld>()) world->Remove(*this);
}

}  // namespace sf

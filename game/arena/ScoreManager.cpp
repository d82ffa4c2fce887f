/*
 * Builds the edible groups once at the start, then brings some eaten objects back. BuildGroup
 * fills Targets and enters the objects that may return in a list, each with its own delay. Update
 * moves these entries between present, waiting and away by looking at whether the object is
 * active, so whatever eats an object only has to deactivate it. The player's growth raises the
 * distance that Watch demands.
 */
#include "game/arena/ScoreManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "game/arena/ArenaDevice.hpp"
#include "game/arena/ArenaLayers.hpp"
#include "game/arena/EdibleBounds.hpp"
#include "game/arena/LevelsObjects.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

ScoreManager::ScoreManager() : Targets(std::make_shared<std::vector<Target>>()) {}

void ScoreManager::OnStart() {
    // A size set by the scene is kept; only an empty array gets the ten default groups.
    if (Targets->empty()) Targets->resize(10);
    player = Arena().player;
    auto* container = edibles.Get();
    const bool lowMemory = ArenaDevice::IsLowMemory(engine());
    for (size_t g = 0; g < Targets->size(); ++g) {
        if (!container || g >= container->transform().ChildCount()) {
            sf::Log::Warn("edible group {} has no container under LevelsObjects; it stays empty", g);
            (*Targets)[g].Targets.clear();
            (*Targets)[g].IsBusy.clear();
            (*Targets)[g].FlagsReset();
            // The group is emptied but stays in the array, so later groups keep their index.
            continue;
        }
        BuildGroup(g, *container->transform().GetChild(g), lowMemory);
    }
    if (Player* p = player.Get()) p->OnGrow().Add(this, &ScoreManager::SetDistance);
}

void ScoreManager::OnDestroy() {
    if (Player* p = player.Get()) p->OnGrow().Remove(this, &ScoreManager::SetDistance);
}

void ScoreManager::BuildGroup(size_t group, sf::Transform& container, bool lowMemory) {
    Target& t = (*Targets)[group];
    // A fresh list and fresh flags: whatever was appended before is dropped.
    t.Targets.clear();
    // IsBusy runs parallel to Targets: flag i belongs to object i, so both must have one entry per
    // child.
    t.IsBusy.assign(container.ChildCount(), false);
    t.FlagsReset();
    const int itemLayer = ArenaLayers::Item(engine());
    const std::string tag = std::to_string(group);
    std::vector<sf::Transform*> children = container.Children();
    for (sf::Transform* child : children) {
        sf::GameObject& obj = child->gameObject();
        t.Targets.emplace_back(&obj);
        obj.layer = itemLayer;
        obj.tag = tag;
        auto& box = obj.AddComponent<sf::BoxCollider>();
        box.isTrigger = true;
        box.isStatic = true;
        box.size = EdibleBounds::Of(obj);
        box.SyncTransform();
        float delay = ReturnDelayFor(obj, lowMemory);
        if (delay >= 0) returning.push_back({&obj, delay});
    }
}

// Cars leave before the random draw and low-memory devices skip the second one. The generator is
// the engine's, so adding or reordering draws here changes what follows in a seeded run.
float ScoreManager::ReturnDelayFor(const sf::GameObject& obj, bool lowMemory) {
    if (obj.name.find("car") != std::string::npos) return -1;
    if (engine().random().Range(0, 2) == 1) return -1;
    return lowMemory ? 40.0f : engine().random().Range(10.0f, 30.0f);
}

float ScoreManager::ReturnDelayOf(const sf::GameObject& obj) const {
    for (const auto& r : returning)
        if (r.obj.Get() == &obj) return r.delay;
    // Also the answer for an object that is in no group.
    return -1;
}

void ScoreManager::Update() {
    const double now = engine().time().time;
    for (auto& r : returning) {
        sf::GameObject* obj = r.obj.Get();
        if (!obj) continue;
        switch (r.phase) {
            case Returning::Phase::Present:
                if (!obj->ActiveSelf()) {
                    // The delay runs from the frame that notices the absence: noticed at 12 s with
                    // a delay of 20, the object is due at 32 s.
                    r.phase = Returning::Phase::Waiting;
                    r.dueAt = now + r.delay;
                }
                break;
            case Returning::Phase::Waiting:
                if (now >= r.dueAt) Watch(r);
                break;
            case Returning::Phase::Away:
                // Nothing here ends this phase; the entry becomes Present again only once other
                // code has reactivated the object.
                if (obj->ActiveSelf()) r.phase = Returning::Phase::Present;
                break;
        }
    }
}

void ScoreManager::Watch(Returning& r) {
    sf::GameObject* obj = r.obj.Get();
    // Something else may have reactivated it during the wait, so there is nothing left to decide.
    if (obj->ActiveSelf()) {
        r.phase = Returning::Phase::Present;
        return;
    }
    Player* p = player.Get();
    // One check per absence: an object the player is standing near stays away.
    if (p && !p->Destroyed()) {
        sf::Vec3 d = p->transform().Position() - obj->transform().Position();
        // Both sides are squared. The initial 500 means about 22.4 units; after one growth, 800
        // means about 28.3.
        if (d.SqrLength() > distance) {
            obj->SetActive(true);
            r.phase = Returning::Phase::Present;
            return;
        }
    }
    // Reached when the player is too near, and also when there is no living player to measure
    // from.
    r.phase = Returning::Phase::Away;
}

}  // namespace skyfang

/*
 * Builds a fixed pool of cars once and then reuses it, so driving never creates or destroys
 * objects. OnCreate prepares the cars and hands them to the score groups; Update switches on a
 * waiting one; the end-of-path callback switches it off again. Being inactive is what marks a car
 * as free for the next launch.
 */
#include "game/arena/CarSpawner.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/tween/SplineComputer.hpp"
#include "engine/tween/SplineFollower.hpp"
#include "game/arena/ArenaLayers.hpp"
#include "game/arena/EdibleBounds.hpp"
#include "game/arena/ScoreManager.hpp"

namespace skyfang {

void CarSpawner::OnCreate() {
    scoreManager = Arena().items;
    if (carPrefabs.empty()) return;
    const int itemLayer = ArenaLayers::Item(engine());
    std::vector<sf::Handle<sf::GameObject>> made;
    for (int i = 0; i < count; ++i) {
        int pick = engine().random().Range(0, static_cast<int>(carPrefabs.size()));
        sf::GameObject* car = engine().Instantiate(carPrefabs[static_cast<size_t>(pick)], &transform());
        if (!car) continue;
        car->tag = std::to_string(minLevel);
        car->SetActive(false);
        auto& box = car->AddComponent<sf::BoxCollider>();
        box.isTrigger = true;
        box.size = EdibleBounds::Of(*car);
        car->layer = itemLayer;
        auto* follower = car->GetComponent<sf::SplineFollower>();
        if (!follower) follower = &car->AddComponent<sf::SplineFollower>();
        follower->followSpeed = speed;
        auto record = std::make_unique<Car>();
        record->CarGO = car;
        // The callback captures handles rather than raw pointers, so it does nothing for a car or
        // follower that has been destroyed.
        record->Spline = follower;
        // At the end of the road the car leaves it and waits at the start for its next launch.
        record->endOfPath = follower->onEndReached.Subscribe([carGO = record->CarGO, spline = record->Spline](double) {
            if (auto* obj = carGO.Get()) obj->SetActive(false);
            if (auto* f = spline.Get()) f->Restart(0);
        });
        made.emplace_back(car);
        cars.push_back(std::move(record));
    }
    // With minLevel 5 and groups at 1, 4 and 6, the cars join group 6. If no group reaches
    // minLevel they join none, though they still drive.
    if (auto* sm = scoreManager.Get())
        for (auto& group : *sm->Targets)
            if (group.MinLevel >= minLevel) {
                group.Targets.insert(group.Targets.end(), made.begin(), made.end());
                break;
            }
}

void CarSpawner::Update() {
    currentTime += engine().time().deltaTime;
    if (currentTime <= delay) return;
    // The timer restarts even when every car is on the road, so the next try comes a full delay
    // later.
    currentTime = 0;
    for (auto& car : cars) {
        sf::GameObject* obj = car->CarGO.Get();
        if (!obj || obj->ActiveSelf()) continue;
        obj->SetActive(true);
        // Without any paths the car still becomes active and its follower keeps the spline it had.
        if (auto* follower = car->Spline.Get(); follower && !splineComputer.empty()) {
            int pick = engine().random().Range(0, static_cast<int>(splineComputer.size()));
            follower->SetSpline(splineComputer[static_cast<size_t>(pick)].Get());
        }
        return;
    }
}

}  // namespace skyfang

#pragma once
// Cars as edible objects on spline paths. When created it makes count cars (copies of
// uniformly chosen carPrefabs, tagged with minLevel, trigger boxes on "Item", inactive)
// and appends them to the first group whose MinLevel >= minLevel. Every delay seconds
// it launches the first car that is off the road on a uniformly chosen path.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "game/arena/Car.hpp"

namespace sf { class SplineComputer; }

namespace skyfang {

class ScoreManager;

class CarSpawner : public sf::Component, public ArenaPart {
public:
    std::vector<std::string> carPrefabs;
    std::vector<sf::Handle<sf::SplineComputer>> splineComputer;
    float delay = 3;
    float speed = 6;
    int count = 0;
    int minLevel = 5;
    std::string layer = "Item";

    const std::vector<std::unique_ptr<Car>>& Cars() const { return cars; }

    void OnCreate() override;
    void Update() override;

private:
    sf::Handle<ScoreManager> scoreManager;
    float currentTime = 0;
    std::vector<std::unique_ptr<Car>> cars;
};

}  // namespace skyfang

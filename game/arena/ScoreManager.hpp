#pragma once
// The edible-item manager. Before its first frame it turns the objects under the
// scene's LevelsObjects container into edible groups: child g of the container is group
// g; every object gets the tag "g", a trigger box on the layer "Item" and an entry in
// Targets[g] (with its IsBusy flag). About half the objects (never a car) come back
// some time after they are eaten, but only while the player is farther away than
// distance (squared); distance grows by 300 at each player level-up.
//
// Targets is shared: every dragon holds the same array (Bot::Targets()), so the busy
// flags bots set are seen by all.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "game/arena/bots/Target.hpp"

namespace skyfang {

class LevelsObjects;
class Player;

class ScoreManager : public sf::Component, public ArenaPart {
public:
    ScoreManager();

    // One Target per group; the scene sets its size and the groups' Score/MinLevel.
    std::shared_ptr<std::vector<Target>> Targets;
    std::string layer = "Item";
    sf::Handle<LevelsObjects> edibles;  // the groups' container, wired by the builder
    float distance = 500;

    void SetDistance() { distance += 300; }
    // Seconds after which an object comes back, or a negative value when it never does.
    float ReturnDelayOf(const sf::GameObject& obj) const;

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Returning {
        sf::Handle<sf::GameObject> obj;
        float delay = 0;
        double dueAt = 0;
        enum class Phase { Present, Waiting, Away } phase = Phase::Present;
    };
    void BuildGroup(size_t group, sf::Transform& container, bool lowMemory);
    float ReturnDelayFor(const sf::GameObject& obj, bool lowMemory);
    void Watch(Returning& r);

    sf::Handle<Player> player;
    std::vector<Returning> returning;
};

}  // namespace skyfang

#pragma once
// A computer dragon. Each frame it picks the first free, active object of the groups up
// to its level (claiming it for all bots through the shared IsBusy flags) and lets its
// nav agent fly there; when the player is smaller and within range it hunts the player
// with probability chance for duration seconds, then leaves the player alone for
// duration seconds (also after a declined hunt). Its chosen goal is eaten twice on
// contact. Its agent's speed follows its speed table by level, and it stands still
// while the match's refreshTime is 0.
#include <memory>
#include <vector>

#include "game/arena/bots/Bot.hpp"

namespace sf {
class NavAgent;
class DestinationSetter;
}

namespace skyfang {

class Player;

class AggressiveBot : public Bot {
public:
    float distance = 70;   // hunting range, compared with the squared distance
    float chance = 50;     // percent; divided by 100 at creation
    float duration = 4;    // seconds of a hunt, and of the pause after it
    std::shared_ptr<const std::vector<float>> Speed;  // agent speed by level (shared per kind)

    sf::GameObject* GoalObject() const { return target.Get(); }
    sf::GameObject* RndTarget() const { return rndTarget.Get(); }
    bool TargetIsPlayer() const { return targetIsPlayer; }
    int IndexItem() const { return indexItem; }

    void Initialization() override;
    void Move() override;
    void CheckEat(sf::Collider& other) override;
    void LvlUp() override;
    virtual void SetTargetPlayer();
    virtual void ResetPlayerTarget();

    void SetTarget();
    sf::GameObject* FindTarget();
    void SetAiDestination();

    void OnStart() override;
    void Update() override;

private:
    sf::Routine ResetTargetPlayer();
    float SpeedOf(int lvl) const;

    sf::Handle<sf::GameObject> rndTarget;
    sf::Handle<sf::DestinationSetter> aIDestinationSetter;
    float currentTime = 0;
    sf::Handle<Player> player;
    sf::Handle<sf::GameObject> target;
    sf::Handle<sf::NavAgent> ai;
    int indexItem = 0;
    bool targetIsPlayer = false;
};

}  // namespace skyfang

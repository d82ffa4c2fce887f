#pragma once
// A computer dragon. Its food rule, this game's own: when it has no goal it takes the
// nearest free, active object of the groups up to its level within sightRadius of it
// (ties go to the earlier group, then the earlier object of the group's list); only when
// none is in sight does it take the first free one in list order, wherever it lies. Its
// goal is claimed for all bots through the shared IsBusy flags, so no two bots go for one
// object. It gives the claim up when any dragon eats the object, when a hunt takes over,
// when it dies, and after claimSeconds of moving without reaching it; an object given up
// that way is passed over for the next claimSeconds, so it looks elsewhere. A bot that
// goes for the nearest bite gathers about as well as a person does, which lets the
// player be as quick as its peers.
//
// When the player is smaller and within range it hunts the player with probability
// chance for duration seconds, then leaves the player alone for duration seconds (also
// after a declined hunt). Its chosen goal is eaten twice on contact. Its agent's speed
// follows its speed table by level, and it stands still while the match's refreshTime
// is 0.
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
    float sightRadius = 12;   // units: the nearest food within it is the next goal
    float claimSeconds = 6;   // moving this long without reaching the goal gives it up
    std::shared_ptr<const std::vector<float>> Speed;  // agent speed by level (shared per kind)

    sf::GameObject* GoalObject() const { return target.Get(); }
    sf::GameObject* RndTarget() const { return rndTarget.Get(); }
    bool TargetIsPlayer() const { return targetIsPlayer; }
    int IndexItem() const { return indexItem; }
    // The object claimed through its IsBusy flag (null when none is).
    sf::GameObject* Claimed() const { return claimed.Get(); }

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
    void OnDestroy() override;

private:
    sf::Routine ResetTargetPlayer();
    float SpeedOf(int lvl) const;
    bool Choosable(const Target& group, size_t i) const;
    void Claim(int group, int index);
    void ReleaseClaim();
    void WatchClaim();

    sf::Handle<sf::GameObject> rndTarget;
    sf::Handle<sf::DestinationSetter> aIDestinationSetter;
    float currentTime = 0;
    sf::Handle<Player> player;
    sf::Handle<sf::GameObject> target;
    sf::Handle<sf::NavAgent> ai;
    int indexItem = 0;
    bool targetIsPlayer = false;
    // The claim: its object, group and index, and the seconds moved since it was made.
    sf::Handle<sf::GameObject> claimed;
    int claimGroup = -1;
    int claimIndex = -1;
    float claimAge = 0;
    // The object last given up for taking too long, passed over until givenUpUntil.
    sf::Handle<sf::GameObject> givenUp;
    double givenUpUntil = -1;
};

}  // namespace skyfang

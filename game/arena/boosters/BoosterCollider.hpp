#pragma once
// The player's booster trigger. Touching a booster model raises GetBooster with its
// kind and starts that kind's timed effect: Speed sets IsSpeedUp (movement x 1.5),
// Double doubles the player's coeffScore, Immunity turns the dragon-eating collider
// off (nothing can eat the player) while this trigger eats smaller dragons in its
// place. Each kind keeps one remaining time: a second pick-up of a running kind adds
// TimeActive once but runs a second countdown on the same time, so both end together
// (the double multiplier goes 1 -> 2 -> 4 -> 1). Countdowns run on the frame clock
// and stand while the match is paused: a pause keeps what is left of every effect.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace sf {
class Collider;
class ParticleSystem;
class Text;
}  // namespace sf

namespace skyfang {

class BotCollider;
class Boosters;
class Player;
struct Booster;

class BoosterCollider : public sf::Component {
public:
    sf::Handle<sf::ParticleSystem> auraImmunity;
    sf::Handle<sf::ParticleSystem> ps;
    sf::Event<int> GetBooster;

    bool isActiveImmunity = false;
    float curTimeSpeedBooster = 0;
    float curTimeImmunityBooster = 0;
    float curTimeDoubleBooster = 0;
    bool IsSpeedUp = false;

    // "{0:00}:{1:00}" of the whole minutes and seconds of a remaining time.
    static std::string Countdown(float seconds);
    // Starts the effect of kind (as a pick-up does, without the object).
    void StartEffect(const Booster& kind);

    void OnCreate() override;
    void OnTriggerEnter(sf::Collider& other) override;

private:
    sf::Routine SpeedSequence(float time);
    sf::Routine DoubleSequence(float time);
    sf::Routine ImmunitySequence(float time, sf::Handle<sf::Collider> collider);
    // False while the match is paused: countdowns hold.
    bool Counting() const;
    void PickUpEffects(const Booster& kind, sf::GameObject& picked);

    sf::Handle<Boosters> boosters;
    sf::Handle<Player> bot;
    sf::Handle<BotCollider> botCollider;
};

}  // namespace skyfang

#pragma once
// Splashes where the player's dragon eats (one piece of the scene's shared splash pool,
// tinted from the colour settings by the eaten object's name, grown by Level / 10;
// at most one splash per frame, none during the first second) and tints the zone ring
// with the dragon's colour.
#include "engine/core/Event.hpp"
#include "game/arena/abilities/Ability.hpp"

namespace sf { class Transform; }

namespace skyfang {

class SplashEffect;

class Eat : public Ability {
public:
    sf::Handle<sf::GameObject> psZone;  // the zone ring: its shapes take the owner's colour

    bool SplashPending() const { return isSplashEffect; }

    void Initialization() override;
    void CreateSplashEffect(sf::Transform& item);
    void OnDestroy() override;

private:
    sf::Routine ClearSplashFlag();
    void TintZone();

    sf::Handle<SplashEffect> splash;
    bool isSplashEffect = false;
};

}  // namespace skyfang

#pragma once
// Shows the plate drawn under a hangar cell marker only while the marker's particle
// effect plays, so closed cells and unlit highlights stay out of sight.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class ParticleSystem;
class ShapeRenderer;
}

namespace skyfang {

class MarkerPlate : public sf::Component {
public:
    sf::Handle<sf::ParticleSystem> marker;
    sf::Handle<sf::ShapeRenderer> plate;

    void AfterUpdate() override;
};

}  // namespace skyfang

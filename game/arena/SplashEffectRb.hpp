#pragma once
// One splash piece: its flying parts burst apart each time it is activated, and 1 s
// later the piece returns itself to the pool (scale 1, parts back at the centre,
// inactive). It deactivates itself when created.
//
// The parts fly on a small ballistic motion of their own (an impulse per axis drawn
// uniformly in [-minMaxForce, minMaxForce], then gravity): the physics world only
// covers the ground plane, and the parts are decoration that touches nothing.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sf { class ShapeRenderer; }

namespace skyfang {

class SplashEffectRb : public sf::Component {
public:
    struct Part {
        sf::Handle<sf::GameObject> object;
        sf::Vec3 velocity;
    };
    // The flying parts; every child of the piece when the list is left empty.
    std::vector<Part> rb;
    // The shapes of the children (Eat colours them); collected when created.
    std::vector<sf::Handle<sf::ShapeRenderer>> Mr;
    float minMaxForce = 5;
    float gravity = 9.81f;
    float lifetime = 1;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    sf::Routine ReturnToPool();
};

}  // namespace skyfang

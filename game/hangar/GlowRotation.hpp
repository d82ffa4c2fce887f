#pragma once
// A spinning glow: turns its object about its own forward axis by `speed` degrees
// every frame (per frame, as the artwork was timed).
#include "engine/core/Component.hpp"

namespace skyfang {

class GlowRotation : public sf::Component {
public:
    float speed = 1;
    void Update() override;
};

}  // namespace skyfang

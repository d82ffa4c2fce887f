#pragma once
// A tap reaction of a dragon model: a press on its collider, while the model's
// animator plays its idle ("animation" 1), switches it off for a second and back on.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf { class Animator; }

namespace skyfang {

class DragonTap : public sf::Component, public sf::PointerHandler {
public:
    static constexpr const char* motionName = "animation";

    void OnPointerDown(sf::PointerEvent& e) override;
    bool Reacting() const { return reacting; }

private:
    sf::Routine BackOn(sf::Handle<sf::Animator> animator);
    bool reacting = false;
};

}  // namespace skyfang

#pragma once
// Plays the trash's animation parameters on its interface picture: "Open" tips the lid
// up, "Reject0" and "Reject1" shake the bin (one to each side) for half a second.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Animator; }

namespace skyfang {

class TrashView : public sf::Component {
public:
    sf::Handle<sf::Animator> animator;
    sf::Handle<sf::GameObject> lid;
    sf::Handle<sf::GameObject> body;

    void AfterUpdate() override;

private:
    float lidAngle = 0;
};

}  // namespace skyfang

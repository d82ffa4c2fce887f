#pragma once
// The built-in player of the consent scene: a second after the scene starts it accepts
// the consent, if the consent panel is up (a later start shows only the logo).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

class UserInfo;

class ConsentAutoplay : public sf::Component {
public:
    sf::Handle<UserInfo> info;  // wired by the consent scene's builder
    float delay = 1.0f;

    void OnStart() override;

private:
    sf::Routine Accept();
};

}  // namespace skyfang

#pragma once
// The consent scene's controller. The privacy consent shows once per installation
// (the preference "FirstPlay" turns 1 on acceptance); after it the scene shows the
// logo and, a second later, loads "MergeLogo" the first time and "Merge" on every
// later start.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

class UserInfo : public sf::Component {
public:
    static constexpr const char* FirstPlayKey = "FirstPlay";

    sf::Handle<sf::GameObject> UserPanel;  // the consent panel: privacy link, accept, quit
    sf::Handle<sf::GameObject> LogoPanel;  // shown while the next scene loads

    void OpenUrl();     // the privacy policy in the system browser
    void UserAccect();  // accepts the consent (the name is the button binding's)
    void Quit();

    void OnStart() override;

private:
    sf::Routine LoadAfterLogo(std::string scene);
};

}  // namespace skyfang

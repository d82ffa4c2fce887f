#pragma once
// The game's logo panel, shared by the consent scene and "MergeLogo".
namespace sf { class GameObject; class Transform; }

namespace skyfang {

sf::GameObject& BuildLogoPanel(sf::Transform& parent);

}  // namespace skyfang

/*
 * Builds the logo as a full-screen backdrop with coloured boxes and a title as children, and
 * returns the backdrop, so a caller can switch the whole at once.
 */
#include "game/scenes/ConsentSceneLogo.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace skyfang {

sf::GameObject& BuildLogoPanel(sf::Transform& parent) {
    sf::Image& back = sf::CreateImage(parent, "LogoPanel", {}, {}, sf::Color::Rgba8(18, 24, 52));
    back.gameObject().GetComponent<sf::RectTransform>()->Stretch();
    sf::Transform& t = back.transform();
    // A stylised fang: two pointed wings around a gold diamond.
    sf::CreateImage(t, "WingLeft", {-150, 60}, {180, 46}, sf::Color::Rgba8(255, 120, 40));
    sf::CreateImage(t, "WingRight", {150, 60}, {180, 46}, sf::Color::Rgba8(255, 120, 40));
    // Reaches 55 to each side of the middle; the wings' inner edges are at 150 - 90 = 60, which
    // leaves a gap of 5.
    sf::CreateImage(t, "Emblem", {0, 60}, {110, 110}, sf::Color::Rgba8(255, 196, 64));
    sf::Text& title = sf::CreateText(t, "Title", "Sky Fang Clash", {0, -60}, {900, 100}, 72, sf::Color::Rgba8(255, 196, 64));
    title.bold = true;
    title.outlineColor = sf::Color::Rgba8(90, 30, 10);
    return back.gameObject();
}

}  // namespace skyfang

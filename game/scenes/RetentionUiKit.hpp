#pragma once
// Small builders shared by the retention windows of the hangar (tasks, gifts, wheel,
// rate-us, rank, survival): anchored boxes, labels, localised labels, buttons and the
// modal window shape (a full-screen dim that takes every press, a card in the middle).
// Positions are canvas units, y up, relative to the anchor point of the parent.
#include <string>

#include "engine/core/Math.hpp"

namespace sf {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
}

namespace skyfang::retention_ui {

inline const sf::Color Ink = sf::Color::Rgba8(20, 20, 30);
inline const sf::Color Card = sf::Color::Rgba8(22, 30, 52, 240);
inline const sf::Color Gold = sf::Color::Rgba8(255, 214, 64);
inline const sf::Color Green = sf::Color::Rgba8(67, 160, 71);
inline const sf::Color Blue = sf::Color::Rgba8(66, 110, 200);
inline const sf::Color Grey = sf::Color::Rgba8(90, 98, 120);
inline const sf::Color Red = sf::Color::Rgba8(230, 40, 40);

sf::Image& Box(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size, sf::Color c);
sf::Text& Label(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                float fontSize, const std::string& text = "");
// A label with a Localize component showing term (fallback until the term is set).
sf::Text& Term(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
               float fontSize, const std::string& term, const std::string& fallback);
// A plain button without a label child.
sf::Button& Button(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                   sf::Color c);
// A button with a localised label.
sf::Button& TermButton(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                       sf::Color c, const std::string& term, const std::string& fallback, float fontSize = 30);
// A red "!" dot.
sf::GameObject& Badge(sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos);

struct Window {
    sf::GameObject* root = nullptr;  // the dim, stretched over the canvas; hidden at first
    sf::Transform* card = nullptr;
};
// A modal window on canvas: dim plus a card of size, with a title term at its top.
Window MakeWindow(sf::Transform& canvas, const std::string& name, sf::Vec2 size, const std::string& titleTerm,
                  const std::string& titleFallback);

}  // namespace skyfang::retention_ui

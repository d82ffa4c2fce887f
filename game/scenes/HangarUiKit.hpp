#pragma once
// The hangar interface's building blocks, shared by every hangar builder (MergeUi.cpp
// and the windows of the economy, shops, retention and front end): anchored boxes,
// labels, localised labels and plain buttons in the hangar's colours, and the modal
// window (a full-screen dim that takes every press and a card in the middle, on its
// own canvas, see game/windows/ModalWindow.hpp).
//
//   HangarUi ui{scene};
//   auto w = ui.Window("OfflineEarnings", {520, 420}, ModalWindow::OrderOfflineEarnings);
//   ui.Term("Title", w.card, {0.5f, 1}, {0, -40}, {480, 50}, 36, "Offline Title", "WELCOME BACK!");
//   auto& claim = ui.TextButton("Claim", w.card, {0.5f, 0}, {0, 60}, {220, 70}, HangarUi::Green, "Offline Claim", "CLAIM");
//   controller.justClaimBttn = claim;  // the window's controller owns its buttons
//
// The window's name is its id: the built-in player finds its player by it.
//
// Positions are canvas units (1280 x 720), y up from the anchor, as RectTransform has.
#include <string>

#include "engine/core/Math.hpp"

namespace sf {
class Button;
class Engine;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Sprite;
class Text;
class Transform;
}

namespace skyfang {

class ModalWindow;

struct HangarUi {
    static const sf::Color Ink;
    static const sf::Color Card;
    static const sf::Color Gold;
    static const sf::Color Green;
    static const sf::Color Orange;
    static const sf::Color Blue;
    static const sf::Color Grey;
    static const sf::Color Dim;

    sf::Scene& scene;

    sf::RectTransform& Node(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size);
    sf::Image& Box(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                   sf::Color c, const sf::Sprite* sprite = nullptr);
    sf::Text& Label(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                    float fontSize, const std::string& text = "");
    // A label showing a localised term (fallback until the term is found).
    sf::Text& Term(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                   float fontSize, const std::string& term, const std::string& fallback);
    // A coloured button with no label of its own.
    sf::Button& Button(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                       sf::Color c);
    // A button with a centred localised bold label (shrinks to fit).
    sf::Button& TextButton(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                           sf::Color c, const std::string& term, const std::string& fallback, float fontSize = 30);

    struct Modal {
        ModalWindow& window;
        sf::Transform& root;  // the dim, full screen
        sf::Transform& card;  // the centred card
    };
    // A closed modal window (its own canvas at ModalWindow::SortingOrder) named `name`.
    Modal Window(const std::string& name, sf::Vec2 cardSize, int queueOrder);
    // The window contract on an object laid out otherwise (a full-screen panel of its own):
    // the one way a window is made besides Window.
    static ModalWindow& MakeWindow(sf::GameObject& obj, const std::string& id, int queueOrder);
    // A red "X" inside the card's top-right corner that closes the window. A "Title"
    // already on the card is narrowed to keep clear of it (its text drawn smaller if need be).
    sf::Button& CloseCross(Modal& modal);
};

// The shared sprites drawn by code: a gold coin and a blue diamond.
const sf::Sprite* HangarCoinSprite(sf::Engine& engine);
const sf::Sprite* HangarDiamondSprite(sf::Engine& engine);

}  // namespace skyfang

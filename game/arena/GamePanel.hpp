#pragma once
// The panel of the Game state; each of its buttons moves the match to Game.
#include <vector>

#include "game/arena/Panel.hpp"

namespace sf { class Button; }

namespace skyfang {

class GamePanel : public Panel {
public:
    std::vector<sf::Handle<sf::Button>> gameButton;
    void Initialization() override;
};

}  // namespace skyfang

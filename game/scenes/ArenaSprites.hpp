#pragma once
// Pictures the arena draws by code: the countdown ("3", "2", "1", "GO!" and an empty
// fifth), the medals of places 1-3 and a disc. Registered once per sprite registry.
#include <vector>

namespace sf {
class Sprite;
class SpriteRegistry;
}

namespace skyfang {

std::vector<const sf::Sprite*> CountdownSprites(sf::SpriteRegistry& sprites);
std::vector<const sf::Sprite*> MedalSprites(sf::SpriteRegistry& sprites);
// A white disc with a grey rim (the joystick's ring and knob).
const sf::Sprite* CircleSprite(sf::SpriteRegistry& sprites);

}  // namespace skyfang

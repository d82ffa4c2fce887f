#pragma once
// Pictures the arena draws by code: the countdown ("3", "2", "1", "GO!" and an empty
// fifth) and the medals of places 1-3. Registered once per sprite registry.
#include <vector>

namespace sf {
class Sprite;
class SpriteRegistry;
}

namespace skyfang {

std::vector<const sf::Sprite*> CountdownSprites(sf::SpriteRegistry& sprites);
std::vector<const sf::Sprite*> MedalSprites(sf::SpriteRegistry& sprites);

}  // namespace skyfang

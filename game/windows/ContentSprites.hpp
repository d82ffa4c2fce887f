#pragma once
// Registers the pictures the configuration records name, so that every name resolves in
// the sprite registry (each is painted when its pixels are first read, not here): dragon icons (one look per level: colour, size, horns, wings,
// spikes), skin textures (their top-left pixel is the dragon's colour), horn badges,
// rank medals, flags and the rank pages' unlock icons. A name that already has a
// sprite (a shipped PNG, another room's drawing) is left as it is. Nothing happens
// without a Graphics room.
namespace sf { class Engine; }

namespace skyfang {

class ContentSprites {
public:
    static void Register(sf::Engine& engine);
};

}  // namespace skyfang

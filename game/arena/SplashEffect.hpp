#pragma once
// The pool of splash pieces the player's eat ability uses: before its first frame it
// makes count copies (10 on a low-memory device) of the piece template at the scene
// root. A piece is free while it is inactive; Take() hands out the first free one in
// pool order, or null when all are in flight.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace skyfang {

class SplashEffectRb;

class SplashEffect : public sf::Component {
public:
    std::vector<sf::Handle<SplashEffectRb>> splashEffects;
    std::string splashEffect = "SplashPiece";  // the piece template
    int count = 20;

    static constexpr int LowMemoryCount = 10;

    // The first piece that is not active, or null.
    SplashEffectRb* Take() const;

    void OnStart() override;
};

}  // namespace skyfang

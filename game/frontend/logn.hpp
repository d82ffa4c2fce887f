#pragma once
// Sends its scene straight on to the next arena map: before its first frame it asks
// the Loader to load one. The "MergeLogo" scene carries it, so the first accepted
// start goes into a match at once.
#include "engine/core/Component.hpp"

namespace skyfang {

class logn : public sf::Component {
public:
    void OnStart() override;
};

}  // namespace skyfang

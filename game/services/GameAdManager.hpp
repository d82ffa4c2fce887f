#pragma once
// A marker on the ad objects; it has no behaviour.
#include "engine/core/Component.hpp"

namespace skyfang {

class GameAdManager : public sf::Component {};

}  // namespace skyfang

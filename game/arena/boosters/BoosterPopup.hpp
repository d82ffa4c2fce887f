#pragma once
// Marks a booster's pop-up; it has no behaviour.
#include "engine/core/Component.hpp"

namespace skyfang {

class BoosterPopup : public sf::Component {};

}  // namespace skyfang

#pragma once
// Marks the crown model (the copy Corona shows on the leader); no behaviour.
#include "engine/core/Component.hpp"

namespace skyfang {

class Crown : public sf::Component {};

}  // namespace skyfang

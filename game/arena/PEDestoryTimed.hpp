#pragma once
// Marks an effect object; it has no behaviour of its own (effects are destroyed by
// whoever made them, after their particle system's duration).
#include "engine/core/Component.hpp"

namespace skyfang {

class PEDestoryTimed : public sf::Component {};

}  // namespace skyfang

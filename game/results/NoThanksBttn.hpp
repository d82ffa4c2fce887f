#pragma once
// Marks the result panel's no-thanks button; it has no behaviour.
#include "engine/core/Component.hpp"

namespace skyfang {

class NoThanksBttn : public sf::Component {};

}  // namespace skyfang

#pragma once
// Marks the result panel's no-thanks button; it has no behaviour.
#include "engine/core/Component.hpp"

namespace skyfang {

class NoThanksButton : public sf::Component {};

}  // namespace skyfang

#include "game/arena/bots/Target.hpp"

namespace skyfang {

int Target::IndexOf(const sf::GameObject& obj) const {
    for (size_t i = 0; i < Targets.size(); ++i)
        if (Targets[i].Get() == &obj) return static_cast<int>(i);
    return -1;
}

}  // namespace skyfang

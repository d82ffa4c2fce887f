/*
 * Finds and releases the claimable objects of one group, with a remembered start index that lets
 * searches skip taken entries.
 */
#include "game/arena/bots/Target.hpp"

#include <algorithm>

namespace skyfang {

int Target::IndexOf(const sf::GameObject& obj) const {
    for (size_t i = 0; i < Targets.size(); ++i)
        if (Targets[i].Get() == &obj) return static_cast<int>(i);
    return -1;
}

size_t Target::FirstMaybeFree() {
    // With 5 objects and 3 flags, the search stops at 3.
    const size_t flagged = std::min(Targets.size(), IsBusy.size());
    while (firstMaybeFree < flagged && (IsBusy[firstMaybeFree] || !Targets[firstMaybeFree].Get())) ++firstMaybeFree;
    return firstMaybeFree;
}

void Target::Free(size_t i) {
    if (i >= IsBusy.size()) return;
    IsBusy[i] = false;
    firstMaybeFree = std::min(firstMaybeFree, i);
}

}  // namespace skyfang

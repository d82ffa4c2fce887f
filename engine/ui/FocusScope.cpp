/*
 * Numbers the scopes from one shared counter each time they are enabled, so the latest enabled has
 * the highest serial.
 */
#include "engine/ui/FocusScope.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace sf {
namespace {
uint64_t nextSerial = 0;
}

void FocusScope::OnEnable() { serial = ++nextSerial; }

int FocusScope::DrawOrder() const {
    const Canvas* c = GetComponentInParent<Canvas>();
    return c ? c->DrawOrder() : 0;
}

}  // namespace sf

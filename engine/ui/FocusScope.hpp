#pragma once
// Marks a subtree as one place of the keyboard and gamepad focus (a window, a drop-down
// list). While the scope is the topmost reachable one (highest canvas, then enabled
// last), the focus moves only among its elements, starts on firstSelected, and the back
// key goes to onBack first: a drop-down list closes alone, not with the card under it.
#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf {

class Selectable;

class FocusScope : public Component {
public:
    Handle<Selectable> firstSelected;
    // The back key while this scope is on top; true when it used the press (which then
    // reaches no one else this frame).
    std::function<bool()> onBack;

    uint64_t EnableSerial() const { return serial; }
    // The draw order of the canvas the scope is drawn in (0 outside every canvas).
    int DrawOrder() const;

    void OnEnable() override;

private:
    uint64_t serial = 0;
};

}  // namespace sf

#pragma once
// The keys section of the settings card: one row per action (Up, Down, Left, Right,
// Back) with a button per slot showing its key, and a gamepad column (Submit, Back and
// the d-pad directions). Pressing a slot waits for the next key (or gamepad button),
// which then takes that slot (and leaves any other it held); a key pressed while a
// gamepad slot waits cancels the wait. "Defaults" puts WASD, the arrows, Escape and the
// pad's A, B and d-pad back. Every change is saved in the preferences. While a slot
// waits, the keyboard focus holds still (FocusNavigator::Capture).
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/Input.hpp"

namespace sf { class Button; class Text; }

namespace skyfang {

class KeysPanel : public sf::Component {
public:
    struct Slot {
        sf::KeyAction action;
        int slot;
        sf::Handle<sf::Button> button;
        sf::Handle<sf::Text> label;
        bool gamepad = false;                       // a gamepad slot: padAction's
        sf::PadAction padAction = sf::PadAction::Submit;
    };
    std::vector<Slot> slots;
    sf::Handle<sf::Button> defaultsButton;

    // While a slot of this (shown) panel waits for its key, or took one this frame: the
    // back key must not also close the card.
    bool Capturing() const;
    bool Waiting() const { return waiting >= 0; }

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();

private:
    void StopWaiting();
    int waiting = -1;
    int waitFrames = 0;
    uint64_t boundFrame = UINT64_MAX;
};

}  // namespace skyfang

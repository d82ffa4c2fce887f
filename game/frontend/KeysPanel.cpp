/*
 * Lets the player rebind one slot at a time. A click on a slot starts the wait and takes the focus
 * navigator's capture; Update then takes the first usable press, writes it into the input
 * bindings, saves and ends the wait. Refresh then redraws the labels from the bindings.
 */
#include "game/frontend/KeysPanel.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/StoredKeys.hpp"

namespace skyfang {

// Stays true for the rest of the frame in which a key was bound, so that BackKey, if it updates
// later in that frame, does not take the same press as Back.
bool KeysPanel::Capturing() const {
    return gameObject().ActiveInHierarchy() && (Waiting() || boundFrame == engine().time().frameCount);
}

void KeysPanel::OnCreate() {
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* b = slots[i].button.Get();
        if (!b) continue;
        const int index = static_cast<int>(i);
        b->onClick.Subscribe(*this, [this, index] {
            // A click on another slot during a wait moves the wait there, and Refresh gives the
            // first slot its key name back.
            waiting = index;
            waitFrames = 0;
            if (auto* nav = engine().Get<sf::FocusNavigator>()) nav->Capture(*this);
            Refresh();
        });
    }
    if (auto* b = defaultsButton.Get()) b->onClick.Subscribe(*this, [this] {
        if (auto* input = engine().Get<sf::Input>()) {
            input->Bindings().ResetDefaults();
            input->PadButtons().ResetDefaults();
        }
        StoredKeys::Save(engine());
        StopWaiting();
        Refresh();
    });
    Refresh();
}

// Hiding the panel ends the wait, so a hidden panel does not keep the navigator's capture.
void KeysPanel::OnDisable() { StopWaiting(); }

void KeysPanel::StopWaiting() {
    waiting = -1;
    if (auto* nav = engine().Get<sf::FocusNavigator>()) nav->ReleaseCapture(*this);
}

void KeysPanel::Update() {
    if (waiting < 0) return;
    auto* input = engine().Get<sf::Input>();
    if (!input) return;
    // The frame of the click itself may carry an Enter or Space: take keys from the next one.
    if (++waitFrames < 2) return;
    const Slot& s = slots[static_cast<size_t>(waiting)];
    const sf::Key key = input->FirstKeyPressed();
    if (s.gamepad) {
        const sf::GamepadButton b = input->FirstPadButtonPressed();
        // A keyboard key pressed for a gamepad slot ends the wait and leaves the button as it was.
        if (b == sf::GamepadButton::Count && key == sf::Key::Unknown) return;
        if (b != sf::GamepadButton::Count) input->PadButtons().Set(s.padAction, s.slot, b);
    } else {
        // These two function keys are passed over and the wait goes on.
        if (key == sf::Key::Unknown || key == sf::Key::F11 || key == sf::Key::F12) return;
        input->Bindings().Set(s.action, s.slot, key);
    }
    StoredKeys::Save(engine());
    boundFrame = engine().time().frameCount;  // this press bound a key; it does nothing else
    StopWaiting();
    Refresh();
}

void KeysPanel::Refresh() {
    auto* input = engine().Get<sf::Input>();
    auto* loc = engine().Get<sf::Localization>();
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* t = slots[i].label.Get();
        if (!t || !input) continue;
        if (static_cast<int>(i) == waiting) {
            const std::string prompt =
                loc ? loc->GetTerm(slots[i].gamepad ? "Settings Key Press Pad" : "Settings Key Press") : "";
            t->text = prompt.empty() ? "..." : prompt;
        } else {
            const Slot& s = slots[i];
            const char* name = s.gamepad ? sf::GamepadButtonName(input->PadButtons().Get(s.padAction, s.slot))
                                         : sf::KeyName(input->Bindings().Get(s.action, s.slot));
            // A slot with an empty key name shows a dash.
            t->text = *name ? name : "-";
        }
    }
}

}  // namespace skyfang

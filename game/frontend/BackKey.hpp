#pragma once
// Escape (or the key bound to Back, or the gamepad's Back) as the phone's back key.
// In the hangar it closes the side bar, else the topmost window; in an arena it
// pauses a running match into the settings card and closes the card again. A key
// being bound in the settings card is not a back press.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

class SettingsBar;
class KeysPanel;
class SettingsPanel;

class BackKey : public sf::Component {
public:
    sf::Handle<SettingsBar> bar;          // the hangar's side bar (optional)
    sf::Handle<SettingsPanel> settings;   // the arena's card (optional)
    sf::Handle<KeysPanel> keys;           // the card's key bindings (optional)

    void Update() override;
    // What one back press does now; true when it did something.
    bool Back();
};

}  // namespace skyfang

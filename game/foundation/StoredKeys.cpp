/*
 * Moves the keyboard and gamepad bindings between the input service and the preferences as text;
 * without an input service both directions do nothing.
 */
#include "game/foundation/StoredKeys.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"

namespace skyfang::StoredKeys {

void Apply(sf::Engine& engine) {
    auto* input = engine.Get<sf::Input>();
    if (!input) return;
    // Start from the defaults, so FromText never builds on earlier bindings.
    input->Bindings().ResetDefaults();
    input->Bindings().FromText(engine.prefs().GetString(PrefKey));
    input->PadButtons().ResetDefaults();
    input->PadButtons().FromText(engine.prefs().GetString(PadPrefKey));
}

void Save(sf::Engine& engine) {
    if (auto* input = engine.Get<sf::Input>()) {
        engine.prefs().SetString(PrefKey, input->Bindings().ToText());
        engine.prefs().SetString(PadPrefKey, input->PadButtons().ToText());
    }
}

}  // namespace skyfang::StoredKeys

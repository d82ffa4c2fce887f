/*
 * Keeps the hint's term in step with the last used input device. Update calls Show only when that
 * device changes or while no Show has succeeded yet.
 */
#include "game/frontend/SteerHint.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"

namespace skyfang {
namespace {

// The first slot with a non-empty key name wins; an action without one gives "-", so the term
// still gets four arguments.
std::string KeyOf(const sf::Input& input, sf::KeyAction a) {
    for (int s = 0; s < sf::KeyBindings::Slots; ++s)
        if (const char* name = sf::KeyName(input.Bindings().Get(a, s)); *name) return name;
    return "-";
}

}  // namespace

void SteerHint::OnStart() { Show(); }

void SteerHint::Update() {
    auto* input = engine().Get<sf::Input>();
    if (input && (!shown || input->LastDevice() != device)) Show();
}

void SteerHint::Show() {
    auto* input = engine().Get<sf::Input>();
    auto* localize = GetComponent<sf::Localize>();
    // Leaving before shown is set makes Update try again each frame until both exist.
    if (!input || !localize) return;
    device = input->LastDevice();
    shown = true;
    switch (device) {
        case sf::Input::Device::Keys:
            localize->SetTerm(KeysTerm, {KeyOf(*input, sf::KeyAction::Up), KeyOf(*input, sf::KeyAction::Left),
                                         KeyOf(*input, sf::KeyAction::Down), KeyOf(*input, sf::KeyAction::Right)});
            break;
        case sf::Input::Device::Gamepad: localize->SetTerm(StickTerm); break;
        case sf::Input::Device::Pointer: localize->SetTerm(PointerTerm); break;
    }
}

}  // namespace skyfang

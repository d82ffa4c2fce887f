/*
 * Turns a back press into one action: Update filters the press, and Back returns after the first
 * thing that applies.
 */
#include "game/frontend/BackKey.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "game/arena/GameManager.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/frontend/KeysPanel.hpp"
#include "game/frontend/SettingsBar.hpp"
#include "game/frontend/SettingsPanel.hpp"

namespace skyfang {

void BackKey::Update() {
    auto* input = engine().Get<sf::Input>();
    // Tested before the press is read, so a key being bound cannot also close the card.
    if (auto* k = keys.Get(); k && k->Capturing()) return;
    if (!input || !input->BackPressed()) return;
    Back();
}

bool BackKey::Back() {
    if (auto* s = settings.Get()) {
        auto* manager = s->manager.Get();
        if (s->IsOpen()) {
            s->Close();
            return true;
        }
        if (manager && manager->State() == GameState::Game) {
            manager->SettingsState();
            return true;
        }
        // With an arena card present, the bar and the windows below are not tried.
        return false;
    }
    if (auto* b = bar.Get(); b && b->IsOpen()) {
        b->Close();
        return true;
    }
    return ModalWindow::CloseTop(engine());
}

}  // namespace skyfang

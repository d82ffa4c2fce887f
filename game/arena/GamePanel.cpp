/*
 * Subscribes the panel's buttons to the match manager, looked up at click time, so buttons can be
 * wired before AddPanel sets it.
 */
#include "game/arena/GamePanel.hpp"

#include "engine/ui/Button.hpp"
#include "game/arena/GameManager.hpp"

namespace skyfang {

void GamePanel::Initialization() {
    Panel::Initialization();
    for (auto& b : gameButton)
        if (b) b->onClick.Subscribe(*this, [this] {
            if (auto* m = manager.Get()) m->GameSetState();
        });
}

}  // namespace skyfang

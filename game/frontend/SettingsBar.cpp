/*
 * Slides the side bar in and out and opens windows from its buttons. Open activates the bar before
 * its tween starts, while Close deactivates it only when the tween completes, so IsOpen stays true
 * during the slide out. Both keep the anchored y and move x alone.
 */
#include "game/frontend/SettingsBar.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace skyfang {

void SettingsBar::OnCreate() {
    if (auto* b = openPanel.Get()) b->onClick.Subscribe(*this, [this] { Open(); });
    if (auto* b = closePanel.Get()) b->onClick.Subscribe(*this, [this] { Close(); });
    for (auto& entry : panels) {
        auto* b = entry.openWindow.Get();
        if (!b) continue;
        // The handler keeps a copy of the handle and resolves it at the click, so a window that is
        // gone is skipped.
        sf::Handle<sf::GameObject> window = entry.window;
        b->onClick.Subscribe(*this, [this, window] {
            if (auto* w = window.Get()) {
                if (showWindow) showWindow(*w);
                else w->SetActive(true);
            }
            Close();
        });
    }
}

bool SettingsBar::IsOpen() const {
    auto* p = panel.Get();
    return p && p->ActiveSelf();
}

void SettingsBar::Open() {
    auto* p = panel.Get();
    auto* rect = panelTransform.Get();
    if (!p || !rect) return;
    p->SetActive(true);
    sf::DoAnchorPos(*rect, {OpenX, rect->anchoredPosition.y}, Duration);
}

void SettingsBar::Close() {
    auto* rect = panelTransform.Get();
    if (!rect) return;
    // The callback holds its own handle and not this, since the component may be gone when the
    // slide ends.
    sf::Handle<sf::GameObject> bar = panel;
    sf::DoAnchorPos(*rect, {ClosedX, rect->anchoredPosition.y}, Duration).OnComplete([bar] {
        if (auto* p = bar.Get()) p->SetActive(false);
    });
}

}  // namespace skyfang

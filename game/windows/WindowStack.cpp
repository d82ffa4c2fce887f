/*
 * Keeps one registry of windows per engine, created on first use and published as an engine
 * service so that later calls find it. Windows are held by handle, and a handle that no longer
 * resolves is skipped.
 */
#include "game/windows/WindowStack.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {

WindowStack& WindowStack::Of(sf::Engine& engine) {
    // A stack that is still registered but already destroyed is passed over, and a new one takes
    // its place.
    if (auto* s = engine.Get<WindowStack>(); s && !s->Destroyed()) return *s;
    auto& stack = engine.scenes().PersistentScene().CreateObject("WindowStack").AddComponent<WindowStack>();
    engine.services().Add<WindowStack>(&stack);
    return stack;
}

void WindowStack::Add(ModalWindow& window) {
    // Dead handles are purged here because Windows() is const and can only skip them.
    std::erase_if(windows, [](const sf::Handle<ModalWindow>& h) { return !h.Get(); });
    if (std::none_of(windows.begin(), windows.end(), [&](const auto& h) { return h.Get() == &window; }))
        windows.emplace_back(&window);
}

std::vector<ModalWindow*> WindowStack::Windows() const {
    std::vector<ModalWindow*> out;
    for (auto& h : windows)
        if (auto* w = h.Get(); w && !w->Destroyed()) out.push_back(w);
    return out;
}

void WindowStack::OnDestroy() { engine().services().Remove<WindowStack>(this); }

}  // namespace skyfang

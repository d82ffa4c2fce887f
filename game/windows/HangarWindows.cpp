/*
 * Lets queued windows appear one after another, checking each frame whether the view is free.
 */
#include "game/windows/HangarWindows.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/windows/Loader.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/windows/WindowStack.hpp"

namespace skyfang {

HangarWindows* HangarWindows::Of(sf::Engine& engine) { return WindowStack::Of(engine).queue.Get(); }

// A missing Loader or an empty loadingScreen handle counts as no cover, so the queue is not held
// up.
bool HangarWindows::CoverUp(sf::Engine& engine) {
    auto* loader = Loader::Of(engine);
    auto* cover = loader ? loader->loadingScreen.Get() : nullptr;
    return cover && cover->ActiveInHierarchy();
}

void HangarWindows::Update() {
    if (CoverUp(engine()) || ModalWindow::AnyOpen(engine())) return;
    if (auto* next = ModalWindow::NextQueued(engine())) next->Open();
}

}  // namespace skyfang

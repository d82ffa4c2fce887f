#include "game/windows/ModalWindow.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/windows/HangarWindows.hpp"

namespace skyfang {
namespace {

// Orders openings and queue requests; only their order matters.
long serials = 0;

}  // namespace

void ModalWindow::Open() {
    queued = false;
    if (open) return;
    gameObject().SetActive(true);
}

void ModalWindow::Queue() {
    if (open || queued) return;
    if (!HangarWindows::Of(engine())) {
        Open();
        return;
    }
    queued = true;
    queueSerial = ++serials;
}

void ModalWindow::Close() {
    queued = false;
    gameObject().SetActive(false);
}

void ModalWindow::OnEnable() {
    if (open) return;
    open = true;
    queued = false;
    openSerial = ++serials;
    openedAt = engine().time().time;
    sf::Log::Debug("window {} opened", id.empty() ? gameObject().name : id);
    Opened.Raise();
}

void ModalWindow::OnDisable() {
    if (!open) return;
    open = false;
    Closed.Raise();
}

bool ModalWindow::AnyOpen(sf::Engine& engine) {
    for (auto* w : engine.FindObjectsOfType<ModalWindow>())
        if (w->open) return true;
    return false;
}

ModalWindow* ModalWindow::Top(sf::Engine& engine) {
    ModalWindow* top = nullptr;
    for (auto* w : engine.FindObjectsOfType<ModalWindow>())
        if (w->open && (!top || w->openSerial > top->openSerial)) top = w;
    return top;
}

bool ModalWindow::CloseTop(sf::Engine& engine) {
    ModalWindow* top = Top(engine);
    if (!top) return false;
    if (top->BackPressed.HasSubscribers()) top->BackPressed.Raise();
    else top->Close();
    return true;
}

ModalWindow* ModalWindow::NextQueued(sf::Engine& engine) {
    ModalWindow* next = nullptr;
    for (auto* w : engine.FindObjectsOfType<ModalWindow>(true)) {
        if (!w->queued || w->open) continue;
        if (!next || w->queueOrder < next->queueOrder ||
            (w->queueOrder == next->queueOrder && w->queueSerial < next->queueSerial))
            next = w;
    }
    return next;
}

}  // namespace skyfang

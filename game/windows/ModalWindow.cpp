/*
 * Open() and Close() only switch the object's active state; OnEnable() and OnDisable() do the
 * bookkeeping and raise the events, so a window shown by SetActive is recorded the same way. The
 * static queries scan the windows held by WindowStack, whose single serial counter orders both
 * openings and queue requests.
 */
#include "game/windows/ModalWindow.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/windows/WindowStack.hpp"

namespace skyfang {

void ModalWindow::Open() {
    queued = false;
    if (open) return;
    gameObject().SetActive(true);
}

void ModalWindow::Queue() {
    if (open || queued) return;
    WindowStack& stack = WindowStack::Of(engine());
    if (!stack.queue) {
        // With no scene queue to serve the request it opens at once, even over another open
        // window.
        Open();
        return;
    }
    stack.Add(*this);
    queued = true;
    queueSerial = stack.NextSerial();
}

void ModalWindow::Close() {
    queued = false;
    gameObject().SetActive(false);
}

void ModalWindow::OnEnable() {
    if (open) return;
    open = true;
    queued = false;
    WindowStack& stack = WindowStack::Of(engine());
    stack.Add(*this);
    openSerial = stack.NextSerial();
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
    for (auto* w : WindowStack::Of(engine).Windows())
        if (w->open) return true;
    return false;
}

ModalWindow* ModalWindow::Top(sf::Engine& engine) {
    ModalWindow* top = nullptr;
    for (auto* w : WindowStack::Of(engine).Windows())
        if (w->open && (!top || w->openSerial > top->openSerial)) top = w;
    return top;
}

bool ModalWindow::CloseTop(sf::Engine& engine) {
    ModalWindow* top = Top(engine);
    if (!top) return false;
    // A subscriber takes over the whole dismissal: the window stays open unless it closes it, yet
    // the result is still true.
    if (top->BackPressed.HasSubscribers()) top->BackPressed.Raise();
    else top->Close();
    return true;
}

ModalWindow* ModalWindow::NextQueued(sf::Engine& engine) {
    ModalWindow* next = nullptr;
    for (auto* w : WindowStack::Of(engine).Windows()) {
        if (!w->queued || w->open) continue;
        // Equal orders go by request time: order 20 with serial 7 beats order 20 with serial 9,
        // and both beat order 30 with serial 1.
        if (!next || w->queueOrder < next->queueOrder ||
            (w->queueOrder == next->queueOrder && w->queueSerial < next->queueSerial))
            next = w;
    }
    return next;
}

}  // namespace skyfang

#include "game/windows/HangarWindows.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/windows/Loader.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {

HangarWindows* HangarWindows::Of(sf::Engine& engine) { return engine.FindObjectOfType<HangarWindows>(); }

bool HangarWindows::CoverUp(sf::Engine& engine) {
    auto* loader = engine.FindObjectOfType<Loader>(true);
    auto* cover = loader ? loader->loadingScreen.Get() : nullptr;
    return cover && cover->ActiveInHierarchy();
}

void HangarWindows::Update() {
    if (CoverUp(engine()) || ModalWindow::AnyOpen(engine())) return;
    if (auto* next = ModalWindow::NextQueued(engine())) next->Open();
}

void HangarWindows::AddAutoplayAction(sf::Component& owner, std::function<bool()> act) {
    actions.push_back({sf::Handle<sf::Component>(&owner), std::move(act)});
}

bool HangarWindows::TryAutoplayAction() {
    std::erase_if(actions, [](const Action& a) { return !a.owner.Get(); });
    for (size_t tried = 0; tried < actions.size(); ++tried) {
        const size_t i = (nextAction + tried) % actions.size();
        if (actions[i].act()) {
            nextAction = i + 1;
            return true;
        }
    }
    return false;
}

void HangarWindows::AddAutoplayHold(sf::Component& owner, std::function<bool()> holds_, std::function<bool()> act) {
    holds.push_back({sf::Handle<sf::Component>(&owner), std::move(holds_), std::move(act)});
}

bool HangarWindows::AutoplayHeld() {
    std::erase_if(holds, [](const Hold& h) { return !h.owner.Get(); });
    for (auto& h : holds)
        if (h.holds()) return true;
    return false;
}

bool HangarWindows::ActWhileHeld() {
    std::erase_if(holds, [](const Hold& h) { return !h.owner.Get(); });
    for (auto& h : holds)
        if (h.act && h.holds()) return h.act();
    return TryAutoplayAction();
}

void HangarWindows::AddAutoplayStay(sf::Component& owner, std::function<bool()> stays_) {
    stays.push_back({sf::Handle<sf::Component>(&owner), std::move(stays_)});
}

bool HangarWindows::AutoplayStays() {
    std::erase_if(stays, [](const Action& a) { return !a.owner.Get(); });
    for (auto& s : stays)
        if (s.act()) return true;
    return false;
}

}  // namespace skyfang

/*
 * Keeps a box on a cell over a hidden dragon until it is tapped open or removed. SetValue ties the
 * box to its cell and to the models the view holds, and the other methods work through those
 * links. A tap reveals the dragon or hands the box to its controller; AllDestroy and
 * DestroyWithDragon alter the cell's saved and shown state.
 */
#include "game/rewards/Gift.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/AudioManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tween.hpp"
#include "game/foundation/CellViews.hpp"
#include "game/save/Cell.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/GiftController.hpp"

namespace skyfang {

// The dragon must already stand on the cell, as its handles are copied from the view here.
// mainModel is kept so that AllDestroy(false) can put it back.
void Gift::SetValue(Cell& c, CellView* v, bool isSuper) {
    cell = &c;
    view = v;
    super = isSuper;
    if (view) {
        currentModel = view->CurrentModel;
        mainModel = view->dragonModel;
    }
}

void Gift::OnStart() {
    // The dragon waits hidden under the box (and cannot be picked up or merged).
    if (auto* m = currentModel.Get()) m->SetActive(false);
}

void Gift::Update() {
    currentTime += engine().time().deltaTime;
    if (currentTime < timer) return;
    currentTime = 0;
    // Two yoyo loops grow the box to 1.15 and bring it back, 0.3 s in all.
    sf::DoScale(transform(), 1.15f, 0.15f).SetLoops(2, sf::LoopType::Yoyo);
}

void Gift::OnShowWindow() {
    if (ModalWindow::AnyOpen(engine())) return;
    if (ShowWindow) {
        if (auto* audio = AudioManager::Instance(engine())) audio->PlayCue("GiftOpen");
        if (auto* m = currentModel.Get()) m->SetActive(true);
        if (auto* burst = engine().Instantiate("PsStart", transform().Position(), sf::Quat::Identity())) {
            if (auto* ps = burst->GetComponentInChildren<sf::ParticleSystem>()) ps->Play();
            engine().Destroy(*burst, 2);
        }
        // Only the box goes; the cell stays busy because the dragon now stands on it in view.
        engine().Destroy(gameObject());
        return;
    }
    // From here on, a tap that finds no window open would open this box like an ordinary one.
    ShowWindow = true;
    if (auto* c = giftController.Get()) c->SetTapSuperGift(this);
}

// Destroys nothing: true frees the cell and clears the view's model, false takes both back. A box
// already destroyed is passed over, or it would mark a freed cell busy again.
void Gift::AllDestroy(bool reset) {
    if (!cell || Destroyed()) return;
    cell->IsBusy = !reset;
    if (view) view->dragonModel = reset ? sf::Handle<sf::GameObject>{} : mainModel;
}

void Gift::DestroyWithDragon() {
    if (auto* m = currentModel.Get()) {
        sf::Log::Info("gifts: a level {} dragon goes with its box", cell ? cell->Index + 1 : 0);
        engine().Destroy(*m);
    }
    if (cell) {
        cell->IsBusy = false;
        if (view) {
            view->CurrentModel = {};
            view->dragonModel = {};
        }
    }
    engine().Destroy(gameObject());
}

}  // namespace skyfang

#include "game/frontend/TutorialSteps.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/foundation/ScreenPoint.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/windows/HangarWindows.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/services/AnalyticsEvents.hpp"

namespace skyfang {
namespace {

enum Step { Welcome = 0, FirstMerge = 1, Choose = 2, ButtonHint = 3, IdleHint = 4 };

bool Within(const sf::GameObject* obj, const sf::GameObject* root) {
    for (auto* t = obj ? &obj->transform() : nullptr; t; t = t->Parent())
        if (&t->gameObject() == root) return true;
    return false;
}

}  // namespace

TutorialData* TutorialSteps::Data() const {
    auto* store = DataSaver::Instance(engine());
    return store ? &store->Saver.Tutorial : nullptr;
}

int TutorialSteps::CurrentStep() const {
    auto* d = Data();
    return d ? d->CurrentStep : 0;
}

void TutorialSteps::OnStart() {
    for (size_t i = 0; i < tutorialSteps.size(); ++i) {
        const int step = static_cast<int>(i);
        if (auto* b = tutorialSteps[i].ButtonDone.Get()) b->onClick.Subscribe(*this, [this, step] { Finish(step, true); });
        for (auto& skip : tutorialSteps[i].ButtonSkip)
            if (auto* b = skip.Get()) b->onClick.Subscribe(*this, [this, step] { Finish(step, false); });
    }
    if (auto* b = bttnStepFour.Get()) b->onClick.Subscribe(*this, [this] {
        if (CurrentStep() == ButtonHint) Finish(ButtonHint, PanelsShown(ButtonHint));
    });
    // The UI's own click on BUY: a press that lands on the button, whatever is drawn over the field.
    if (auto* b = buyButton.Get()) b->onClick.Subscribe(*this, [this] {
        if (CurrentStep() == IdleHint && (idleShown || buyArmed)) {
            Finish(IdleHint, true);
            ShowPanels(IdleHint, false);
            idleShown = buyArmed = false;
            currentTime = 0;
        }
    });
    for (int i = 0; i < static_cast<int>(tutorialSteps.size()); ++i) ShowPanels(i, false);
    StartRoutine(Begin());
}

sf::Routine TutorialSteps::Begin() {
    auto* store = DataSaver::Instance(engine());
    if (!store) co_return;
    TutorialData& tutorial = store->Saver.Tutorial;
    // A damaged or older save may hold any number here.
    tutorial.CurrentStep = std::clamp(tutorial.CurrentStep, 0, StepCount - 1);
    if (tutorial.IsFirstInitializeTutorial && store->Saver.SkinsData.CurrentStep > 0) {
        // Someone who has bought a dragon already knows the hangar.
        tutorial.CurrentStep = IdleHint;
        tutorial.IsFirstInitializeTutorial = false;
    }
    co_await sf::Wait(0.001f);
    if (store->Saver.FirstStart == 0 && tutorial.IsFirstInitializeTutorial) {
        if (auto* wallet = Wallet::Of(engine())) wallet->Coins().Earn(WalletSource::StartPurse, startCoins);
        if (buySkin && (!hasFreeCell || hasFreeCell())) buySkin(0);
        tutorial.IsFirstInitializeTutorial = false;
        sf::Log::Info("tutorial: start purse of {} coins and a first dragon", startCoins);
    }
    // The steps walk a player through the hangar from the purse on; before the first
    // match (the consent screen leads into one) there is nothing to walk through yet.
    if (tutorial.IsFirstInitializeTutorial) co_return;
    begun = true;
    Activate();
}

bool TutorialSteps::PanelsShown(int step) const {
    if (step < 0 || step >= static_cast<int>(tutorialSteps.size())) return false;
    for (auto& p : tutorialSteps[static_cast<size_t>(step)].StepPanels)
        if (p && p->ActiveSelf()) return true;
    return false;
}

void TutorialSteps::ShowPanels(int step, bool show) {
    if (step < 0 || step >= static_cast<int>(tutorialSteps.size())) return;
    for (auto& p : tutorialSteps[static_cast<size_t>(step)].StepPanels) {
        auto* obj = p.Get();
        if (!obj || obj->ActiveSelf() == show) continue;
        // A card of the step is one of the hangar's windows: it takes its turn in the queue.
        if (auto* w = obj->GetComponent<ModalWindow>()) {
            if (show) w->Queue();
            else w->Close();
        } else {
            obj->SetActive(show);
        }
    }
}

void TutorialSteps::Finish(int i, bool done) {
    auto* d = Data();
    if (!d || !begun || i != d->CurrentStep) return;
    const std::string& name = i < static_cast<int>(tutorialSteps.size()) ? tutorialSteps[static_cast<size_t>(i)].NameStep
                                                                          : std::string();
    AnalyticsEvents::Tutorial(engine(), d->CurrentStep + 1, name, done ? "done" : "skip");
    sf::Log::Info("tutorial: step {} ({}) {} at {:.1f} s", d->CurrentStep + 1, name, done ? "done" : "skip", engine().time().time);
    if (i == IdleHint) idleReported = true;
    if (d->CurrentStep < StepCount - 1) {
        ++d->CurrentStep;
        if (d->CurrentStep == IdleHint) idleStepReached = true;
        Activate();
    }
}

void TutorialSteps::Activate() {
    for (int i = 0; i < static_cast<int>(tutorialSteps.size()); ++i) ShowPanels(i, false);
    const int step = CurrentStep();
    if (step == Welcome || step == FirstMerge) ShowPanels(step, true);
    pointing = choseDragon = choosePanelsShown = false;
    pointed = {};
    stepTimer = 0;
    hintShown = hintDone = false;
    idleShown = false;
    currentTime = 0;
}

void TutorialSteps::OnMerge() {
    if (begun && CurrentStep() == FirstMerge) Finish(FirstMerge, true);
}

void TutorialSteps::OnShowcaseChanged() {
    if (begun && CurrentStep() == Choose && pointing && choseDragon) Finish(Choose, true);
}

// Timed hints wait for the loading cover and for any open window.
bool TutorialSteps::Blocked() const { return HangarWindows::CoverUp(engine()) || ModalWindow::AnyOpen(engine()); }

void TutorialSteps::Update() {
    if (auto* g = overlay.Get()) {
        const bool hide = ModalWindow::AnyOpen(engine());
        g->alpha = hide ? 0.0f : 1.0f;
        g->interactable = g->blocksRaycasts = !hide;
    }
    if (!begun) return;
    switch (CurrentStep()) {
        case FirstMerge: UpdateFirstMerge(); break;
        case Choose: UpdateChoose(); break;
        case ButtonHint: UpdateButtonHint(); break;
        case IdleHint: UpdateIdleHint(); break;
        default: break;
    }
}

void TutorialSteps::UpdateFirstMerge() {
    auto* text = mergeText.Get();
    if (!text || !hasPair) return;
    const int pair = hasPair() ? 1 : 0;
    if (pair == mergeTextPair) return;
    mergeTextPair = pair;
    text->SetTerm(pair ? "Tutorial Merge" : "Tutorial Merge Buy First");
}

void TutorialSteps::UpdateChoose() {
    auto* store = DataSaver::Instance(engine());
    if (!store || store->Saver.SkinsData.IndexSkin < changeSkinIndex) return;
    auto* dragon = pointed.Get();
    if (!dragon) {
        // The dragon to choose: one on the field, else a new one once a cell is free.
        pointing = false;
        choosePanelsShown = false;
        ShowPanels(Choose, false);
        if (dragonOfIndex) dragon = dragonOfIndex(1);
        if (!dragon && buySkin && (!hasFreeCell || hasFreeCell())) {
            buySkin(1);
            if (dragonOfIndex) dragon = dragonOfIndex(1);
        }
        if (!dragon) return;
        pointed = *dragon;
        pointing = true;
    }
    if (auto* f = finger.Get()) {
        sf::Vec2 at;
        auto* parent = f->transform().Parent();
        auto* area = parent ? parent->gameObject().GetComponent<sf::RectTransform>() : nullptr;
        if (area && ScreenOf(engine(), dragon->transform().Position(), at)) {
            // Just right of the dragon, where the finger does not hide it.
            f->SetAnchor({0.5f, 0.5f});
            f->anchoredPosition = area->ScreenToLocal(at) + sf::Vec2{70, -10};
        }
    }
    if (Blocked()) return;
    if (!choosePanelsShown) {
        ShowPanels(Choose, true);
        choosePanelsShown = true;
    }
    auto* input = engine().Get<sf::Input>();
    auto* events = engine().Get<sf::EventSystem>();
    if (!input || !input->Pointer().pressed) return;
    if (events && events->IsPointerOverUI()) return;  // the interface, the skip button included
    auto* target = events ? events->PressTarget() : nullptr;
    if (target && Within(&target->gameObject(), dragon)) {
        choseDragon = true;
        return;
    }
    choseDragon = false;
    Finish(Choose, false);
}

void TutorialSteps::UpdateButtonHint() {
    if (hintDone) return;
    if (hintShown) {
        if (!PanelsShown(ButtonHint)) hintDone = true;
        return;
    }
    stepTimer += engine().time().deltaTime;
    if (stepTimer < delayStepFour) return;
    if (Blocked()) {
        stepTimer -= 0.3f;
        return;
    }
    ShowPanels(ButtonHint, true);
    hintShown = true;
}

void TutorialSteps::UpdateIdleHint() {
    auto* input = engine().Get<sf::Input>();
    const bool pressed = input && input->Pointer().pressed;
    if (pressed && idleShown) {
        auto* events = engine().Get<sf::EventSystem>();
        auto* target = events ? events->PressTarget() : nullptr;
        auto* buy = buyButton.Get();
        // A press on BUY waits for the button's own click to report "done"; any
        // other press hides the hint and is "skip".
        buyArmed = buy && target && Within(&target->gameObject(), &buy->gameObject());
        if (!buyArmed) {
            ShowPanels(IdleHint, false);
            idleShown = false;
            Finish(IdleHint, false);
        }
        currentTime = 0;
        return;
    }
    // Only this hint hides while the screen is held: the other steps' buttons must
    // survive the press that clicks them. A tap pressed and released inside one frame
    // is never held, yet it is a press all the same.
    if (input && (input->PrimaryHeld() || pressed)) {
        if (!buyArmed) {
            idleShown = false;
            ShowPanels(IdleHint, false);
        }
        currentTime = 0;
        return;
    }
    buyArmed = false;
    currentTime += engine().time().deltaTime;
    if (currentTime < IdleLimit) return;
    if (Blocked()) {
        currentTime -= 0.3f;
        return;
    }
    if (!idleShown) {
        ShowPanels(IdleHint, true);
        idleShown = true;
    }
}

bool TutorialSteps::AwaitsPlayer() const {
    switch (CurrentStep()) {
        case Choose: return pointing;
        case ButtonHint: return !hintDone;
        // Reaching the idle step in this visit, a player waits for its hint once.
        case IdleHint: return idleStepReached && !idleReported;
        default: return false;
    }
}

bool TutorialSteps::MidSteps() const {
    return begun && (CurrentStep() < IdleHint || (idleStepReached && !idleReported));
}

sf::GameObject* TutorialSteps::PointedDragon() const {
    return CurrentStep() == Choose && choosePanelsShown ? pointed.Get() : nullptr;
}

sf::Button* TutorialSteps::HintedButton() const {
    switch (CurrentStep()) {
        case ButtonHint: return PanelsShown(ButtonHint) ? bttnStepFour.Get() : nullptr;
        case IdleHint: return idleShown ? buyButton.Get() : nullptr;
        default: return nullptr;
    }
}

}  // namespace skyfang

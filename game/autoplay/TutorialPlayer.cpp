/*
 * Plays the tutorial's steps and tells its caller when to leave the field alone. Holds keeps a
 * clock per step, Step taps the hinted button or starts a drag, and the busy flag ties the two
 * together while that drag runs.
 */
#include "game/autoplay/TutorialPlayer.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "game/autoplay/AutoplayTap.hpp"
#include "game/foundation/ScreenPoint.hpp"
#include "game/frontend/TutorialSteps.hpp"

namespace skyfang {

bool TutorialPlayer::Holds(double now) {
    auto* t = steps.Get();
    if (!t || !t->Begun()) return false;
    // A drag under way keeps the hold even if the tutorial stops waiting halfway through it.
    if (!busy && !t->AwaitsPlayer()) return false;
    const int step = t->CurrentStep();
    if (step != heldStep) {
        heldStep = step;
        heldSince = now;
        holdGivenUp = false;
    }
    // A step first held at 50 s is held up to 170 s; after that Holds returns false until the step
    // number changes.
    if (now - heldSince <= MaxHold) return true;
    if (!holdGivenUp)
        sf::Log::Info("tutorial: step {} still waits after {:.0f} s; the built-in player goes on", step + 1, MaxHold);
    holdGivenUp = true;
    return false;
}

bool TutorialPlayer::Step(sf::Component& owner) {
    auto* t = steps.Get();
    if (!t || !t->Begun() || busy) return false;
    if (auto* dragon = t->PointedDragon()) {
        owner.StartRoutine(DragToShowcase(owner, dragon));
        return true;
    }
    // Tapped, not pressed: a hint lying over its own button would take the tap.
    if (auto* b = t->HintedButton()) return AutoplayTap::Tap(owner.engine(), *b);
    return false;
}

bool TutorialPlayer::Stays() const {
    auto* t = steps.Get();
    return t && t->MidSteps();
}

sf::Routine TutorialPlayer::DragToShowcase(sf::Component& owner, sf::Handle<sf::GameObject> dragon) {
    sf::Engine& engine = owner.engine();
    auto* input = engine.Get<sf::Input>();
    auto* t = steps.Get();
    auto* target = t ? t->showcase.Get() : nullptr;
    sf::Vec2 from, to;
    if (!input || !target || !dragon.Get() || !ScreenOf(engine, dragon.Get()->transform().Position(), from) ||
        !ScreenOf(engine, target->transform().Position(), to))
        co_return;
    // Set only after the checks above, so a drag that cannot start leaves no hold behind; from
    // here each path reaches the reset at the end.
    busy = true;
    input->InjectPointerDown(from);
    co_await sf::NextFrame();
    for (int i = 1; i <= 10; ++i) {
        // Moves in tenths of the way: from x 0 to x 100, the third frame is at 30.
        input->InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
        co_await sf::NextFrame();
    }
    co_await sf::Wait(0.05f);
    input->InjectPointerUp(to);
    co_await sf::Wait(0.6f);
    busy = false;
}

}  // namespace skyfang

/*
 * Hides a canvas group on enable, then a routine started there waits and raises its alpha frame by
 * frame.
 */
#include "game/foundation/FadeBttn.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace skyfang {

void FadeBttn::OnCreate() { canvasGroup = GetComponent<sf::CanvasGroup>(); }

void FadeBttn::OnEnable() {
    if (!canvasGroup) return;
    canvasGroup->interactable = false;
    canvasGroup->alpha = 0;
    StartRoutine(FadeTo(1, alphaTime));
}

sf::Routine FadeBttn::FadeTo(float aValue, float aTime) {
    co_await sf::Wait(duration);
    if (!canvasGroup) co_return;
    canvasGroup->interactable = true;
    const float start = canvasGroup->alpha;
    // t is the elapsed share of aTime: a 0.07 s frame of a 0.7 s fade adds 0.1.
    for (float t = 0; t < 1; t += engine().time().deltaTime / aTime) {
        canvasGroup->alpha = start + (aValue - start) * t;
        co_await sf::NextFrame();
    }
}

}  // namespace skyfang

/*
 * Turns hovering and dropping into animator parameters: a lasting "Open" flag, and a randomly
 * picked reject trigger that a routine clears afterwards.
 */
#include "game/hangar/Trash.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/Animator.hpp"

namespace skyfang {

void Trash::OnStart() { animator = GetComponentInChildren<sf::Animator>(true); }

void Trash::TrashOpen() {
    if (auto* a = animator.Get()) a->SetBool("Open", true);
}

void Trash::TrashClose() {
    if (auto* a = animator.Get()) a->SetBool("Open", false);
}

void Trash::TrashReject() {
    // n is 0 or 1, matching the two trigger names.
    const int n = engine().random().Range(0, 2);
    ++rejects;
    if (auto* a = animator.Get()) a->SetTrigger(sf::Format("Reject{0}", n));
    StartRoutine(TrashReset());
}

// Clears both reject triggers because it is not told which was picked.
sf::Routine Trash::TrashReset() {
    co_await sf::Wait(0.5f);
    if (auto* a = animator.Get()) {
        a->ResetTrigger("Open");
        a->ResetTrigger("Reject0");
        a->ResetTrigger("Reject1");
    }
}

}  // namespace skyfang

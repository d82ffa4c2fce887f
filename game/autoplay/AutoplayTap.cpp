/*
 * Turns a component's on-screen rect into one queued click at its centre; TapLive puts a button's
 * own state checks in front of Tap, which itself does not look at interactable.
 */
#include "game/autoplay/AutoplayTap.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

namespace skyfang::AutoplayTap {

bool Tap(sf::Engine& engine, const sf::Component& target) {
    auto* input = engine.Get<sf::Input>();
    const sf::GameObject& obj = target.gameObject();
    auto* rect = obj.GetComponent<sf::RectTransform>();
    if (!input || !rect || !obj.ActiveInHierarchy()) return false;
    const sf::Rect r = rect->ScreenRect();
    // A rect at 100, 40 that is 60 wide and 20 high is pressed at 130, 50.
    const sf::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    input->InjectPointerDown(at);
    input->InjectPointerUp(at);
    return true;
}

bool TapLive(const sf::Button* button) {
    return button && button->gameObject().ActiveInHierarchy() && button->interactable && Tap(button->engine(), *button);
}

}  // namespace skyfang::AutoplayTap

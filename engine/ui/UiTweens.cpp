/*
 * Starts tweens that animate one property of a UI component. Each function supplies a getter and a
 * setter for its property, and a shared helper hands them to the engine's tween service and ties
 * the result to the component. Target values are passed on as given, without clamping here.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace sf {
namespace {

// The callbacks hold plain references to the component, so the link is what keeps them from
// running after it is destroyed. The id is the component's address, shared by all its tweens:
// killing by it stops a fade and a colour change on one graphic together.
template <class T, class Get, class Set>
Tween Make(Component& owner, Get get, Set set, T to, float duration) {
    auto* tweens = owner.engine().Get<Tweens>();
    if (!tweens) return {};
    Tween t = tweens->To(std::function<T()>(get), std::function<void(T)>(set), to, duration);
    t.SetLink(owner).SetId(&owner);
    return t;
}

}  // namespace

Tween DoFillAmount(Image& i, float to, float d) {
    return Make<float>(i, [&i] { return i.fillAmount; }, [&i](float v) { i.fillAmount = v; }, to, d);
}

Tween DoFade(Graphic& g, float alpha, float d) {
    return Make<float>(g, [&g] { return g.color.a; }, [&g](float v) { g.color.a = v; }, alpha, d);
}

Tween DoFade(CanvasGroup& g, float alpha, float d) {
    return Make<float>(g, [&g] { return g.alpha; }, [&g](float v) { g.alpha = v; }, alpha, d);
}

// Writes the whole colour, alpha included, so it competes with a DoFade running on the same
// graphic.
Tween DoColor(Graphic& g, Color to, float d) {
    return Make<Color>(g, [&g] { return g.color; }, [&g](Color v) { g.color = v; }, to, d);
}

Tween DoAnchorPos(RectTransform& r, Vec2 to, float d) {
    return Make<Vec2>(r, [&r] { return r.anchoredPosition; }, [&r](Vec2 v) { r.anchoredPosition = v; }, to, d);
}

Tween DoSizeDelta(RectTransform& r, Vec2 to, float d) {
    return Make<Vec2>(r, [&r] { return r.sizeDelta; }, [&r](Vec2 v) { r.sizeDelta = v; }, to, d);
}

Tween DoHorizontalNormalizedPos(ScrollRect& s, float to, float d) {
    return Make<float>(s, [&s] { return s.HorizontalNormalizedPosition(); },
                       [&s](float v) { s.SetHorizontalNormalizedPosition(v); }, to, d);
}

Tween DoVerticalNormalizedPos(ScrollRect& s, float to, float d) {
    return Make<float>(s, [&s] { return s.VerticalNormalizedPosition(); },
                       [&s](float v) { s.SetVerticalNormalizedPosition(v); }, to, d);
}

}  // namespace sf

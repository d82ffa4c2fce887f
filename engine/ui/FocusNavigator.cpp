#include "engine/ui/FocusNavigator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"

namespace sf {
namespace {

constexpr size_t HistoryLength = 8;
constexpr float StickThreshold = 0.5f;

Vec2 Centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }


// How far b lies from a along dir (a unit axis step): the distance along the axis plus
// three times the gap across it, so the next element of a row or column wins over a
// nearer one off to the side. Negative when b is not that way.
float DirectionalScore(const Rect& a, const Rect& b, Vec2 dir) {
    const Vec2 ca = Centre(a), cb = Centre(b);
    const bool horizontal = dir.x != 0;
    const float along = horizontal ? (cb.x - ca.x) * dir.x : (cb.y - ca.y) * dir.y;
    if (along <= 1) return -1;
    const float lo1 = horizontal ? a.y : a.x, hi1 = horizontal ? a.y + a.h : a.x + a.w;
    const float lo2 = horizontal ? b.y : b.x, hi2 = horizontal ? b.y + b.h : b.x + b.w;
    const float gap = std::fmax(0.0f, std::fmax(lo2 - hi1, lo1 - hi2));
    return along + 3 * gap;
}

}  // namespace

FocusNavigator::FocusNavigator(Engine& e) : engine(e) {
    engine.services().Add<FocusNavigator>(this);
    if (auto* g = engine.Get<Graphics>()) {
        g->AddLayer(this);
        registered = true;
    }
}

FocusNavigator::~FocusNavigator() {
    if (registered)
        if (auto* g = engine.Get<Graphics>()) g->RemoveLayer(this);
    engine.services().Remove<FocusNavigator>(this);
}

Selectable* FocusNavigator::Focused() const { return dynamic_cast<Selectable*>(focused.Get()); }

void FocusNavigator::Capture(Component& owner) { capturer = &owner; }

void FocusNavigator::ReleaseCapture(const Component& owner) {
    if (capturer.Get() == &owner) capturer.Reset();
}

bool FocusNavigator::Captured() const {
    const Component* c = capturer.Get();
    return c && !c->Destroyed() && c->IsActiveAndEnabled();
}

bool FocusNavigator::Valid(const Selectable* s) const {
    const auto* events = engine.Get<EventSystem>();
    return s && events && !s->Destroyed() && s->IsActiveAndEnabled() && s->navigable && s->IsInteractable() &&
           s->FocusReachable(*events);
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    std::vector<Selectable*> out;
    for (Selectable* s : engine.FindObjectsOfType<Selectable>())
        if (Valid(s)) out.push_back(s);
    // The topmost scope holding a reachable element keeps the focus among its own.
    const FocusScope* top = TopScope(out, false);
    if (top) std::erase_if(out, [&](Selectable* s) { return !s->transform().IsChildOf(top->transform()); });
    return out;
}

bool FocusNavigator::Passive() const {
    if (Captured()) return true;
    auto* events = engine.Get<EventSystem>();
    if (auto* field = events ? dynamic_cast<InputField*>(events->Selected()) : nullptr; field && field->IsFocused())
        return true;
    return false;
}

// An on-screen stick a pointer could press takes the directions (the arena's steering).
bool FocusNavigator::DirectionsTaken() const {
    const auto* events = engine.Get<EventSystem>();
    if (!events) return false;
    for (Joystick* j : engine.FindObjectsOfType<Joystick>()) {
        if (!j->IsActiveAndEnabled()) continue;
        auto* rt = j->GetComponent<RectTransform>();
        if (!rt) continue;
        const Graphic* hit = events->RaycastUI(Centre(rt->ScreenRect()));
        if (hit && hit->transform().IsChildOf(j->transform())) return true;
    }
    return false;
}

Vec2 FocusNavigator::ReadDirection(double now) {
    auto* input = engine.Get<Input>();
    Vec2 dir;
    // A tap shorter than a frame is pressed and released in one: it counts as held.
    auto held = [&](KeyAction k, PadAction p) {
        return input->ActionHeld(k) || input->ActionPressed(k) || input->PadActionHeld(p) || input->PadActionPressed(p);
    };
    if (held(KeyAction::Up, PadAction::Up)) dir = {0, -1};
    else if (held(KeyAction::Down, PadAction::Down)) dir = {0, 1};
    else if (held(KeyAction::Left, PadAction::Left)) dir = {-1, 0};
    else if (held(KeyAction::Right, PadAction::Right)) dir = {1, 0};
    else {
        const Vec2 s = input->LeftStick();  // y up
        if (std::fabs(s.x) >= StickThreshold || std::fabs(s.y) >= StickThreshold)
            dir = std::fabs(s.x) > std::fabs(s.y) ? Vec2{s.x > 0 ? 1.0f : -1.0f, 0} : Vec2{0, s.y > 0 ? -1.0f : 1.0f};
    }
    if (dir.x == 0 && dir.y == 0) {
        heldDir = {};
        return {};
    }
    // A new direction moves at once; a held one repeats after a pause.
    if (dir != heldDir) {
        heldDir = dir;
        heldSince = lastRepeat = now;
        return dir;
    }
    if (now - heldSince >= RepeatDelay && now - lastRepeat >= RepeatInterval) {
        lastRepeat = now;
        return dir;
    }
    return {};
}

void FocusNavigator::BeginFrame(Engine&) {
    auto* input = engine.Get<Input>();
    if (!input) return;
    const PointerState& p = input->Pointer();
    if (p.pressed || p.delta.x != 0 || p.delta.y != 0) ringVisible = false;
    Selectable* current = Focused();
    if (current && !Valid(current)) {
        // Kept to come back to when the window that covered it closes.
        current->SetFocusShown(false);
        Remember(*current);
        focused.Reset();
        if (ringVisible) EnsureFocus();
    }
    // A list opened over the focus (a scope on top that does not hold it) takes it in.
    if (Selectable* s = Focused(); s && ringVisible) {
        const std::vector<Selectable*> all = Candidates();
        if (std::find(all.begin(), all.end(), s) == all.end()) {
            s->SetFocusShown(false);
            Remember(*s);
            focused.Reset();
        }
    }
    // The window or scene that held the focus is gone: the ring moves to what is there now.
    if (ringVisible && !Focused()) EnsureFocus();
    if (Selectable* s = Focused()) s->SetFocusShown(ringVisible);

    if (Passive()) {
        heldDir = {};
        return;
    }
    if (input->BackPressed() && Back()) input->ConsumeBack();

    if (DirectionsTaken()) {
        // The keys steer here; the focus comes back once a window covers the stick.
        ringVisible = false;
        heldDir = {};
        if (Selectable* s = Focused()) s->SetFocusShown(false);
        return;
    }
    const Vec2 dir = ReadDirection(engine.time().unscaledTime);
    const bool submit = input->KeyPressed(Key::Enter) || input->KeyPressed(Key::Space) ||
                        input->PadActionPressed(PadAction::Submit);
    const bool tab = input->KeyPressed(Key::Tab);
    if (!submit && !tab && dir.x == 0 && dir.y == 0) return;
    if (!ringVisible) {
        // The first key only shows where the focus is.
        ringVisible = true;
        EnsureFocus();
        if (Selectable* s = Focused()) s->SetFocusShown(true);
        return;
    }
    EnsureFocus();
    Selectable* s = Focused();
    if (!s) return;
    if (tab) Cycle(input->KeyHeld(Key::LeftShift) || input->KeyHeld(Key::RightShift) ? -1 : 1);
    else if (dir.x != 0 || dir.y != 0) {
        if (!s->OnMove(dir)) Move(dir);
        ++moves;
    } else if (submit) {
        ++moves;
        s->OnSubmit();
    }
}

void FocusNavigator::EnsureFocus() {
    if (Valid(Focused())) return;
    const std::vector<Selectable*> all = Candidates();
    if (all.empty()) return;
    // What had the focus before the window that took it opened, the latest first.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        auto* s = dynamic_cast<Selectable*>(it->Get());
        if (s && std::find(all.begin(), all.end(), s) != all.end()) {
            Focus(s);
            return;
        }
    }
    for (FocusScope* scope : engine.FindObjectsOfType<FocusScope>())
        if (auto* first = scope->firstSelected.Get(); first && std::find(all.begin(), all.end(), first) != all.end()) {
            Focus(first);
            return;
        }
    Vec2 centre{0, 0};
    if (auto* g = engine.Get<Graphics>()) centre = g->ScreenSize() * 0.5f;
    Selectable* best = nullptr;
    float bestD = 0;
    for (Selectable* s : all) {
        Rect r;
        if (!s->FocusRect(r)) continue;
        const float d = (Centre(r) - centre).SqrLength();
        if (!best || d < bestD) best = s, bestD = d;
    }
    Focus(best);
}

void FocusNavigator::Move(Vec2 dir) {
    Selectable* from = Focused();
    Rect a;
    if (!from || !from->FocusRect(a)) return;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : Candidates()) {
        Rect b;
        if (s == from || !s->FocusRect(b)) continue;
        const float score = DirectionalScore(a, b, dir);
        if (score >= 0 && (!best || score < bestScore)) best = s, bestScore = score;
    }
    if (best) Focus(best);
}

void FocusNavigator::Cycle(int step) {
    std::vector<std::pair<Rect, Selectable*>> order;
    for (Selectable* s : Candidates()) {
        Rect r;
        if (s->FocusRect(r)) order.push_back({r, s});
    }
    if (order.empty()) return;
    // Reading order: rows from the top (centres within half a row count as one), then left to right.
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
        const float dy = Centre(x.first).y - Centre(y.first).y;
        if (std::fabs(dy) > std::fmin(x.first.h, y.first.h) * 0.5f) return dy < 0;
        return Centre(x.first).x < Centre(y.first).x;
    });
    const auto it = std::find_if(order.begin(), order.end(), [&](const auto& e) { return e.second == Focused(); });
    const int n = static_cast<int>(order.size());
    const int i = it == order.end() ? 0 : (static_cast<int>(it - order.begin()) + step + n) % n;
    Focus(order[static_cast<size_t>(i)].second);
}

void FocusNavigator::Focus(Selectable* s) {
    Selectable* old = Focused();
    if (old == s) return;
    if (old) {
        old->SetFocusShown(false);
        Remember(*old);
    }
    focused = s;
    if (!s) return;
    std::erase_if(history, [&](const Handle<Component>& h) { return h.Get() == s || !h.Get(); });
    s->SetFocusShown(ringVisible);
    FollowInScroll(*s);
}

void FocusNavigator::Remember(Selectable& s) {
    std::erase_if(history, [&](const Handle<Component>& h) { return h.Get() == &s || !h.Get(); });
    history.emplace_back(&s);
    if (history.size() > HistoryLength) history.erase(history.begin());
}

void FocusNavigator::SetFocused(Selectable* s) {
    ringVisible = s != nullptr;
    Focus(s);
    if (s) s->SetFocusShown(true);
}

void FocusNavigator::FollowInScroll(Selectable& s) {
    if (!s.gameObject().transform().Parent()) return;
    auto* scroll = s.GetComponentInParent<ScrollRect>();
    Rect r;
    if (scroll && s.FocusRect(r)) scroll->ScrollIntoView(r);
}

bool FocusNavigator::Back() {
    if (Selectable* s = Focused(); s && Valid(s) && s->OnCancel()) return true;
    FocusScope* top = TopScope(Candidates(), true);
    return top && top->onBack();
}

// The highest canvas's scope, enabled last among equals, that holds one of these
// elements (and has a back handler when asked).
FocusScope* FocusNavigator::TopScope(const std::vector<Selectable*>& elements, bool withBack) const {
    FocusScope* top = nullptr;
    for (FocusScope* scope : engine.FindObjectsOfType<FocusScope>()) {
        if (!scope->IsActiveAndEnabled() || (withBack && !scope->onBack)) continue;
        const bool holds = std::any_of(elements.begin(), elements.end(),
                                       [&](Selectable* s) { return s->transform().IsChildOf(scope->transform()); });
        if (!holds) continue;
        if (!top || scope->DrawOrder() > top->DrawOrder() ||
            (scope->DrawOrder() == top->DrawOrder() && scope->EnableSerial() > top->EnableSerial()))
            top = scope;
    }
    return top;
}

void FocusNavigator::Draw(DrawList& list, Vec2) {
    const Selectable* s = Focused();
    Rect r;
    if (!ringVisible || !s || !s->FocusShown() || !s->FocusRect(r)) return;
    // A dark line outside a bright one shows on light and dark buttons alike.
    const float pad = 5;
    auto frame = [&](float grow, float width, Color c) {
        const Vec2 a{r.x - grow, r.y - grow}, b{r.x + r.w + grow, r.y + r.h + grow};
        list.Line({a.x, a.y}, {b.x, a.y}, width, c);
        list.Line({b.x, a.y}, {b.x, b.y}, width, c);
        list.Line({b.x, b.y}, {a.x, b.y}, width, c);
        list.Line({a.x, b.y}, {a.x, a.y}, width, c);
    };
    frame(pad + 2, 3, Color::Rgba8(20, 20, 40, 200));
    frame(pad, 3, Color::Rgba8(255, 230, 90));
}

}  // namespace sf

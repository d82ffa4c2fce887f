/*
 * Drives a Merge dragon from keys or a pad by feeding it the pointer events a finger would cause.
 * The reachable places are rebuilt on demand from the saved cells, the trash and the showcase, and
 * each is turned into a screen point. Submit sends a pointer down at that point, Update repeats a
 * drag there while the dragon is carried, and a requested drop sends the pointer up once the
 * cursor has rested long enough. The trash is told through its ItsRubbish flag, which the dragon's
 * release reads, so that flag must be right before the pointer goes up.
 */
#include "game/hangar/FieldCursor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/save/Cell.hpp"
#include "game/save/CellData.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/CellsController.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/Trash.hpp"

namespace skyfang {
namespace {

sf::Camera* MainCamera(sf::Engine& engine) {
    auto* g = engine.Get<sf::Graphics>();
    return g ? g->MainCamera() : nullptr;
}


// The trash and the showcase carry cell -1, so comparing both fields works for all kinds.
bool SameSpot(const FieldCursor::Spot& a, const FieldCursor::Spot& b) { return a.kind == b.kind && a.cell == b.cell; }

}  // namespace

std::vector<FieldCursor::Spot> FieldCursor::Spots() const {
    std::vector<Spot> out;
    // Bounded by both the scene's cells and the saved list, since either may be the longer one.
    if (auto* c = cells.Get(); c && c->CellsSettings)
        for (int i = 0; i < c->SceneCellCount() && i < static_cast<int>(c->CellsSettings->Cells.size()); ++i)
            if (c->CellsSettings->Cells[static_cast<size_t>(i)].IsOpen) out.push_back({Spot::Kind::Cell, i});
    if (trash.Get()) out.push_back({Spot::Kind::Trash, -1});
    if (showcase.Get()) out.push_back({Spot::Kind::Showcase, -1});
    return out;
}

const FieldCursor::Spot& FieldCursor::Here() const {
    const std::vector<Spot> spots = Spots();
    const bool known = std::any_of(spots.begin(), spots.end(), [&](const Spot& s) { return SameSpot(s, current); });
    // Changes current from a const method, without restarting arrivedAt. With no spots at all the
    // old value is returned, so callers still check it through ScreenPoint.
    if (!known && !spots.empty()) current = spots.front();
    return current;
}

bool FieldCursor::ScreenPoint(const Spot& s, sf::Vec2& out) const {
    if (s.kind == Spot::Kind::Trash) {
        auto* rt = trash.Get() ? trash.Get()->GetComponent<sf::RectTransform>() : nullptr;
        if (!rt) return false;
        // The trash is a UI element and already has a screen rectangle; the other spots are world
        // positions that go through the camera.
        const sf::Rect r = rt->ScreenRect();
        out = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        return true;
    }
    sf::Vec3 world;
    if (s.kind == Spot::Kind::Showcase) {
        if (!showcase.Get()) return false;
        world = showcase.Get()->transform().Position();
    } else {
        auto* c = cells.Get();
        // Also refuses the default Spot, whose cell is -1.
        if (!c || !c->CellsSettings || s.cell < 0 || s.cell >= static_cast<int>(c->CellsSettings->Cells.size()))
            return false;
        world = c->CellsSettings->Cells[static_cast<size_t>(s.cell)].CellGO;
    }
    sf::Camera* cam = MainCamera(engine());
    if (!cam) return false;
    const sf::Vec3 p = cam->WorldToScreen(world);
    out = {p.x, p.y};
    // A point behind the camera still projects to some x and y, so the depth decides whether the
    // result may be used.
    return p.z > 0;
}

// A spot counts while no window covers it and, for a field spot, no button lies over it.
bool FieldCursor::SpotReachable(const Spot& s, const sf::EventSystem& events) const {
    sf::Vec2 p;
    if (!ScreenPoint(s, p)) return false;
    const sf::Graphic* hit = events.RaycastUI(p);
    // The trash is UI itself, so the topmost hit must be the trash or one of its children; on a
    // field spot a hit means something covers it.
    if (s.kind == Spot::Kind::Trash) return hit && trash.Get() && hit->transform().IsChildOf(trash.Get()->transform());
    return hit == nullptr;
}

bool FieldCursor::FocusRect(sf::Rect& out) const {
    sf::Vec2 p;
    if (!ScreenPoint(Here(), p)) return false;
    // About a cell's size on the screen (the field is laid out for a 720 px tall view).
    auto* g = engine().Get<sf::Graphics>();
    // On a 1440 px tall screen the side is 96 * 2 = 192 px.
    const float side = 96.0f * (g ? g->ScreenSize().y / 720.0f : 1.0f);
    out = {p.x - side * 0.5f, p.y - side * 0.5f, side, side};
    return true;
}

bool FieldCursor::FocusReachable(const sf::EventSystem& events) const {
    if (ModalWindow::AnyOpen(engine())) return false;
    // The current spot is tried first; one other reachable spot is enough, because OnMove can go
    // there.
    if (SpotReachable(Here(), events)) return true;
    for (const Spot& s : Spots())
        if (SpotReachable(s, events)) return true;
    return false;
}

void FieldCursor::MoveTo(Spot spot) {
    // Staying on the same spot must not restart the settle time below.
    if (SameSpot(spot, current)) return;
    // Only a carried dragon sets or clears the flag. It is cleared while current still names the
    // trash, and set again further down if the new spot is the trash.
    if (Trash* t = trash.Get(); t && carried.Get() && current.kind == Spot::Kind::Trash) t->ItsRubbish = false;
    current = spot;
    arrivedAt = engine().time().time;
    if (Trash* t = trash.Get(); t && carried.Get() && current.kind == Spot::Kind::Trash) t->ItsRubbish = true;
}

bool FieldCursor::OnMove(sf::Vec2 dir) {
    auto* events = engine().Get<sf::EventSystem>();
    sf::Vec2 from;
    // The result tells whether the move was used up: true keeps the focus here, false lets it go
    // on to other controls.
    if (!events || !ScreenPoint(Here(), from)) return carried.Get() != nullptr;
    const Spot* best = nullptr;
    float bestScore = 0;
    // best points into this vector, so it has to outlive the loop.
    const std::vector<Spot> spots = Spots();
    for (const Spot& s : spots) {
        sf::Vec2 p;
        if (SameSpot(s, current) || !ScreenPoint(s, p) || !SpotReachable(s, *events)) continue;
        const sf::Vec2 d = p - from;
        const float along = d.x * dir.x + d.y * dir.y;
        // Drops spots behind, beside or less than about a pixel ahead.
        if (along <= 1) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Sideways distance costs double, so a spot straight ahead beats a nearer one off to the
        // side. Moving right, a spot at (100, 10) scores 100 + 20 = 120 and one at (60, 40) scores
        // 60 + 80 = 140, so the first wins.
        const float score = along + 2 * across;
        if (!best || score < bestScore) best = &s, bestScore = score;
    }
    if (best) MoveTo(*best);
    // Carrying, the dragon never leaves the field with the focus.
    return best != nullptr || carried.Get() != nullptr;
}

Merge* FieldCursor::DragonOn(int cell) const {
    auto* c = cells.Get();
    if (!c || !c->CellsSettings || cell < 0 || cell >= static_cast<int>(c->CellsSettings->Cells.size())) return nullptr;
    // Dragons point at their entry in the saved list, so the address identifies the cell.
    const Cell* target = &c->CellsSettings->Cells[static_cast<size_t>(cell)];
    auto* mc = controller.Get();
    for (Merge* m : mc ? mc->FieldDragons() : std::vector<Merge*>{})
        if (m->cell == target && !m->IsMerging() && !m->Destroyed()) return m;
    return nullptr;
}

void FieldCursor::OnSubmit() {
    if (carried.Get()) {
        // Only a request: Update releases the dragon when the settle time is over.
        dropPending = true;
        return;
    }
    if (Here().kind != Spot::Kind::Cell) return;
    Merge* m = DragonOn(current.cell);
    sf::Vec2 p;
    if (!m || !ScreenPoint(current, p)) return;
    sf::PointerEvent e;
    // The dragon keeps its offset from this point for the whole drag, so pressing at the cell's
    // own point carries it centred on the cursor.
    e.position = e.pressPosition = p;
    m->OnPointerDown(e);
    // A reward window open over the field refuses the pick-up, as it does a finger's.
    if (!m->IsHeld()) return;
    carried = m;
    arrivedAt = engine().time().time;
    homeward = false;
    sf::Log::Info("hangar: the keys picked up a level {} dragon", m->Index + 1);
}

bool FieldCursor::OnCancel() {
    Merge* m = carried.Get();
    // Without a dragon the cancel is left to the caller.
    if (!m) return false;
    // Home is the dragon's own cell; there the release puts it back.
    auto* c = cells.Get();
    if (c && c->CellsSettings && m->cell)
        for (size_t i = 0; i < c->CellsSettings->Cells.size(); ++i)
            if (&c->CellsSettings->Cells[i] == m->cell) MoveTo({Spot::Kind::Cell, static_cast<int>(i)});
    homeward = true;
    // MoveTo has restarted the settle time, so triggers touched at the former spot can end before
    // the release.
    dropPending = true;
    return true;
}

void FieldCursor::Carry() {
    Merge* m = carried.Get();
    sf::Vec2 p;
    if (!m || !ScreenPoint(current, p)) return;
    sf::PointerEvent e;
    e.position = p;
    e.dragging = true;
    // The drag also makes the dragon open or close the trash according to ItsRubbish.
    m->OnPointerDrag(e);
}

void FieldCursor::Drop() {
    Merge* m = carried.Get();
    dropPending = false;
    // Let go before the release, which may destroy the dragon or start its merge.
    carried.Reset();
    if (!m || m->Destroyed()) return;
    sf::PointerEvent e;
    ScreenPoint(current, e.position);
    m->OnPointerUp(e);
    // Cleared only after OnPointerUp, which reads it to decide on a throw.
    if (Trash* t = trash.Get()) t->ItsRubbish = false;
}

void FieldCursor::Update() {
    Merge* m = carried.Get();
    if (!m) {
        // The dragon vanished while carried; a drop left pending would release the next one picked
        // up.
        dropPending = false;
        return;
    }
    if (!m->IsHeld()) {
        // Taken from us (a window opened and the dragon went home).
        carried.Reset();
        return;
    }
    // The drag comes before the drop, so the dragon is at the spot when released. Arriving at
    // 10.00 s with a press at 10.04 s, it drops on the first frame from 10.10 s.
    Carry();
    if (dropPending && engine().time().time - arrivedAt >= SettleSeconds) Drop();
}

// Leaving the scene (or the cursor switched off) puts a carried dragon down where it
// is, never into the trash.
void FieldCursor::OnDisable() {
    sf::Selectable::OnDisable();
    if (!carried.Get()) return;
    // Must precede Drop, or the release would throw the dragon away.
    if (Trash* t = trash.Get()) t->ItsRubbish = false;
    if (current.kind == Spot::Kind::Trash) current = {};
    Drop();
}

}  // namespace skyfang

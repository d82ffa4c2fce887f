#pragma once
// The hangar field by keys and gamepad. While the keyboard focus is on the field, the
// directions move a cursor over its spots (the open cells, the trash and the showcase);
// Enter or the pad's A picks up the dragon under the cursor, which then follows the
// cursor as it would follow a finger, and a second press drops it on the spot: the
// dragon's own release, so a merge, a throw into the trash or a drop on the showcase
// is the very same as by pointer (same events, same saves). Back while carrying brings
// the dragon home. A direction with no spot that way leaves the field for the buttons
// around it (never while carrying).
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Selectable.hpp"

namespace sf { class Camera; }

namespace skyfang {

class CellsController;
class MergeController;
class Merge;
class Trash;

class FieldCursor : public sf::Selectable {
public:
    // A dropped dragon is released once it has stood this long on the spot: its
    // trigger has met what lies there by then.
    static constexpr double SettleSeconds = 0.1;

    sf::Handle<CellsController> cells;
    sf::Handle<MergeController> controller;  // whose dragons stand on the cells
    sf::Handle<sf::GameObject> showcase;
    sf::Handle<Trash> trash;

    struct Spot {
        enum class Kind { Cell, Trash, Showcase } kind = Kind::Cell;
        int cell = -1;  // scene cell index (Kind::Cell)
    };
    const Spot& Current() const { return current; }
    // The dragon carried, if any.
    Merge* Carried() const { return carried.Get(); }
    // Puts the cursor on a cell (tests, and the focus arriving by pointer-less means).
    void MoveTo(Spot spot);

    bool FocusRect(sf::Rect& out) const override;
    bool FocusReachable(const sf::EventSystem& events) const override;
    bool OnMove(sf::Vec2 dir) override;
    void OnSubmit() override;
    bool OnCancel() override;
    void Update() override;
    void OnDisable() override;

private:
    std::vector<Spot> Spots() const;
    bool ScreenPoint(const Spot& s, sf::Vec2& out) const;
    bool SpotReachable(const Spot& s, const sf::EventSystem& events) const;
    Merge* DragonOn(int cell) const;
    void Carry();
    void Drop();

    // The cursor's spot, moved to the first spot when it holds none (a fresh field, a
    // cell closed since).
    const Spot& Here() const;
    mutable Spot current;
    sf::Handle<Merge> carried;
    double arrivedAt = 0;
    bool dropPending = false;
    bool homeward = false;
};

}  // namespace skyfang

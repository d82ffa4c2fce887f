#pragma once
// One hangar cell as the save keeps it: the level index of the dragon on it, where it
// stands, whether a dragon is there and whether the cell is open. What the hangar draws
// on it (the dragon object, the markers) is its view (game/foundation/CellViews).
#include "engine/core/Math.hpp"

namespace skyfang {

struct Cell {
    Cell() = default;
    Cell(sf::Vec3 position, bool isBusy) : CellGO(position), IsBusy(isBusy) {}

    int Index = 0;       // level index of that dragon
    sf::Vec3 CellGO{};   // world position of the cell
    bool IsBusy = false;
    bool IsOpen = false;

    template <class V>
    void Visit(V&& v) {
        v("Index", Index);
        v("CellGO", CellGO);
        v("IsBusy", IsBusy);
        v("IsOpen", IsOpen);
    }
};

}  // namespace skyfang

#pragma once
// The hangar cells, one per cell of the hangar scene in scene order.
#include <vector>

#include "game/save/Cell.hpp"
#include "game/save/SaveData.hpp"

namespace skyfang {

struct CellData : SaveData {
    std::vector<Cell> Cells;
    // Dragons given to the player (a video watched, a gift opened) when no cell was
    // free, by level index, oldest first: placed as cells free, also after a restart.
    std::vector<int> Owed;
    static constexpr size_t MaxOwed = 64;  // a damaged save's longer list is cut at load

    // The place of a record of this list in it (its view's index).
    size_t IndexOf(const Cell& cell) const { return static_cast<size_t>(&cell - Cells.data()); }

    template <class V>
    void Visit(V&& v) {
        v("Cells", Cells);
        v("Owed", Owed);
    }
};

}  // namespace skyfang

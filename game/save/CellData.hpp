#pragma once
// The hangar cells, one per cell of the hangar scene in scene order.
#include <vector>

#include "game/save/Cell.hpp"
#include "game/save/SaveData.hpp"

namespace skyfang {

struct CellData : SaveData {
    std::vector<Cell> Cells;

    template <class V>
    void Visit(V&& v) { v("Cells", Cells); }
};

}  // namespace skyfang

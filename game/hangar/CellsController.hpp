#pragma once
// Links the saved hangar cells to the scene's cell objects at every start. Entry i of
// the save's cell list always describes scene cell i: a first run appends one free,
// closed entry per scene cell; later runs keep each entry's Index, IsBusy and IsOpen
// and give it the scene's position and fresh markers (the cell object's own particle
// effect is the idle marker, a copy of cellSelectedPrefab the highlight marker).
// Saved entries past the scene's cells are kept in the save untouched.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace skyfang {

struct Cell;
struct CellData;

class CellsController : public sf::Component {
public:
    std::vector<sf::Handle<sf::GameObject>> Cells;   // the scene's cell objects, field order
    std::string cellSelectedPrefab = "CellSelected";  // the highlight marker template
    CellData* CellsSettings = nullptr;                // the save's cell list

    // Runs once, before the controller's first frame (and before the hangar
    // controller's, which is created after it).
    void Initialization();
    int SceneCellCount() const { return static_cast<int>(Cells.size()); }

    // The first entry of the list, in order, that is open and free; null if none.
    static Cell* FirstFreeCell(CellData& data);

    void OnStart() override { Initialization(); }

private:
    bool initialized = false;
};

}  // namespace skyfang

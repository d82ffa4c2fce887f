/*
 * Pairs scene cells with save entries by their index, then records the two particle effects of
 * each cell in the shared CellViews. FirstFreeCell works on the save's list alone and needs no
 * scene objects.
 */
#include "game/hangar/CellsController.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/foundation/CellViews.hpp"
#include "game/save/CellData.hpp"
#include "game/save/DataSaver.hpp"

namespace skyfang {

void CellsController::Initialization() {
    // OnStart comes here as well, so after an earlier direct call it must not create a second set
    // of markers.
    if (initialized) return;
    initialized = true;
    if (auto* saver = DataSaver::Instance(engine())) CellsSettings = &saver->Saver.CellData;
    auto& holder = scene().CreateObject("CellsSelected");
    if (!CellsSettings) return;
    auto& list = CellsSettings->Cells;
    // The layout builds the views beside the records (the hangar's and the gifts' service).
    CellViews* views = CellViews::Of(engine());
    if (!views) views = &gameObject().AddComponent<CellViews>();
    for (size_t i = 0; i < Cells.size(); ++i) {
        sf::GameObject* cellObject = Cells[i].Get();
        if (!cellObject) continue;
        sf::Transform& t = cellObject->transform();
        sf::GameObject* marker =
            engine().Instantiate(cellSelectedPrefab, t.Position(), t.Rotation(), &holder.transform());
        if (marker) {
            // Instantiate was given only a position and a rotation, so the cell's scale is copied
            // separately.
            marker->transform().localScale = t.localScale;
            if (auto* ps = marker->GetComponent<sf::ParticleSystem>()) ps->Stop(true);
        }
        if (i >= list.size()) list.emplace_back(t.Position(), false);
        list[i].CellGO = t.Position();
        if (!views) continue;
        CellView& view = views->At(i);
        view.psDeselected = cellObject->GetComponent<sf::ParticleSystem>();
        view.psSelected = marker ? marker->GetComponent<sf::ParticleSystem>() : nullptr;
    }
}

Cell* CellsController::FirstFreeCell(CellData& data) {
    // The pointer refers to the entry inside the given data, so a change made through it changes
    // that list.
    for (auto& cell : data.Cells)
        if (cell.IsOpen && !cell.IsBusy) return &cell;
    return nullptr;
}

}  // namespace skyfang

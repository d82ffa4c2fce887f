/*
 * Stores one view per cell by index and offers itself as an engine service between OnCreate and
 * OnDestroy; growing the list can move existing views.
 */
#include "game/foundation/CellViews.hpp"

#include "engine/core/Engine.hpp"

namespace skyfang {

CellViews* CellViews::Of(sf::Engine& engine) { return engine.services().Get<CellViews>(); }

CellView& CellViews::At(size_t index) {
    if (index >= views.size()) views.resize(index + 1);
    return views[index];
}

void CellViews::OnCreate() { engine().services().Add<CellViews>(this); }

void CellViews::OnDestroy() { engine().services().Remove<CellViews>(this); }

}  // namespace skyfang

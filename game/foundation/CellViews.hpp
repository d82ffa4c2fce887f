#pragma once
// What the hangar shows on its cells, apart from the save's cell records (game/save/Cell):
// the dragon standing on each cell and its two markers. Never saved: the cell layout
// builds them at every hangar start. View i belongs to record i of the save's cell list.
// One per hangar scene; while it lives it is the engine's CellViews service, so the
// hangar and the gifts reach the same views.
#include <cstddef>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Engine; class GameObject; class ParticleSystem; }

namespace skyfang {

struct CellView {
    sf::Handle<sf::GameObject> dragonModel;       // template copy last placed on the cell
    sf::Handle<sf::GameObject> CurrentModel;      // the dragon standing on the cell
    sf::Handle<sf::ParticleSystem> psSelected;    // shown while a matching dragon is held
    sf::Handle<sf::ParticleSystem> psDeselected;  // idle marker of an open cell
};

class CellViews : public sf::Component {
public:
    static CellViews* Of(sf::Engine& engine);

    // The view of cell index, the list grown to hold it. The list only grows while the
    // layout builds it, so a view's address holds for the scene's life.
    CellView& At(size_t index);
    size_t Count() const { return views.size(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<CellView> views;
};

}  // namespace skyfang

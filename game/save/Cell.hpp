#pragma once
// One hangar cell. Index, CellGO, IsBusy and IsOpen are saved; the four links are
// rebuilt by the cell layout at every start and never written.
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace sf { class ParticleSystem; }

namespace skyfang {

struct Cell {
    Cell() = default;
    // Takes the particle effect of each marker object (either may be null).
    Cell(sf::Vec3 position, sf::GameObject* selectedMarker, sf::GameObject* idleMarker, bool isBusy);

    sf::Handle<sf::GameObject> dragonModel;    // template copy last placed on the cell
    sf::Handle<sf::GameObject> CurrentModel;   // the dragon standing on the cell
    int Index = 0;                             // level index of that dragon
    sf::Vec3 CellGO{};                         // world position of the cell
    sf::Handle<sf::ParticleSystem> psSelected;   // shown while a matching dragon is held
    sf::Handle<sf::ParticleSystem> psDiselected; // idle marker of an open cell
    bool IsBusy = false;
    bool IsOpen = false;

    // Only the stored fields, in file order.
    template <class V>
    void Visit(V&& v) {
        v("Index", Index);
        v("CellGO", CellGO);
        v("IsBusy", IsBusy);
        v("IsOpen", IsOpen);
    }
};

}  // namespace skyfang

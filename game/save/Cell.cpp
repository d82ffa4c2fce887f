/*
 * Makes a cell from its position and busy flag and takes the particle systems of its two markers,
 * skipping null ones.
 */
#include "game/save/Cell.hpp"

#include "engine/render/ParticleSystem.hpp"

namespace skyfang {

Cell::Cell(sf::Vec3 position, sf::GameObject* selectedMarker, sf::GameObject* idleMarker, bool isBusy)
    : CellGO(position), IsBusy(isBusy) {
    if (selectedMarker) psSelected = selectedMarker->GetComponent<sf::ParticleSystem>();
    if (idleMarker) psDiselected = idleMarker->GetComponent<sf::ParticleSystem>();
}

}  // namespace skyfang

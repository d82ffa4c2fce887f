/*
 * Copies the marker's playing state to the plate after updates; a missing marker hides the plate.
 */
#include "game/hangar/MarkerPlate.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"

namespace skyfang {

void MarkerPlate::AfterUpdate() {
    auto* ps = marker.Get();
    auto* shape = plate.Get();
    if (!shape) return;
    const bool on = ps && ps->IsPlaying();
    if (shape->Enabled() != on) shape->SetEnabled(on);
}

}  // namespace skyfang

#include "engine/render/WorldLayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/WorldDrawable.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {

void WorldLayer::Draw(DrawList& list, Vec2 screenSize) {
    if (const Camera* cam = graphics.MainCamera()) DrawCamera(*cam, list, screenSize);
}

void WorldLayer::DrawCamera(const Camera& cam, DrawList& list, Vec2 size) {
    WorldPass pass(cam, size);
    // Collect never registers or unregisters drawables, so the list is walked as is.
    for (WorldDrawable* d : graphics.Drawables()) {
        if (!d->IsActiveAndEnabled() || d->Destroyed() || cam.Culls(d->gameObject().layer)) continue;
        d->Collect(pass);
    }
    pass.AppendSorted(list);
}

}  // namespace sf

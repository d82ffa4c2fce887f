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
    pass.Start(cam, size);
    // Collect never registers or unregisters drawables, so the list is walked as is. A
    // registered drawable is enabled (it leaves the list when disabled or destroyed);
    // the check covers a build from inside an activation's hooks. A destroyed one is
    // flagged before its token dies, so IsActiveAndEnabled covers Destroyed() too.
    for (WorldDrawable* d : graphics.Drawables()) {
        if (!d->IsActiveAndEnabled() || cam.Culls(d->gameObject().layer)) continue;
        d->Collect(pass);
    }
    pass.AppendSorted(list);
}

}  // namespace sf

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
    // Most of the time goes to waiting for scattered drawables and their objects, so
    // each is fetched a few drawables ahead of its turn.
    const std::vector<WorldDrawable*>& all = graphics.Drawables();
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < all.size(); ++i) {
        if (i + 2 * Ahead < all.size()) __builtin_prefetch(all[i + 2 * Ahead]);
        if (i + Ahead < all.size()) __builtin_prefetch(&all[i + Ahead]->gameObject());
        WorldDrawable* d = all[i];
        if (!d->IsActiveAndEnabled() || cam.Culls(d->gameObject().layer)) continue;
        d->Collect(pass);
    }
    pass.AppendSorted(list);
}

}  // namespace sf

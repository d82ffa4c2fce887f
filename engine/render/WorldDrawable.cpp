/*
 * Registers a drawable with Graphics while it is enabled, and gets its fade factor by placing its
 * see-through box in the world for the pass to test.
 */
#include "engine/render/WorldDrawable.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {

void WorldDrawable::OnEnable() {
    if (auto* g = engine().Get<Graphics>()) g->AddDrawable(this);
}

void WorldDrawable::OnDisable() {
    if (auto* g = engine().Get<Graphics>()) g->RemoveDrawable(this);
}

float WorldDrawable::SeeThroughFactor(const WorldPass& pass) const {
    // A flat box such as {2, 3, 0} is still tested; one positive half size is enough.
    if (!pass.HasFocus() || (seeThroughHalf.x <= 0 && seeThroughHalf.y <= 0 && seeThroughHalf.z <= 0)) return 1;
    const Transform& t = transform();
    const Vec3 s = t.LossyScale();
    const Quat rot = t.Rotation();
    const Vec3 centre = t.Position() + rot * Vec3{seeThroughCentre.x * s.x, seeThroughCentre.y * s.y, seeThroughCentre.z * s.z};
    // A mirrored scale must not turn a half size negative: 2 at scale -1.5 gives 3.
    const Vec3 half{std::fabs(seeThroughHalf.x * s.x), std::fabs(seeThroughHalf.y * s.y), std::fabs(seeThroughHalf.z * s.z)};
    return pass.HidesFocus(centre, rot, half) ? seeThroughAlpha : 1.0f;
}

const Animator* WorldDrawable::FindAnimator() const { return GetComponentInParent<Animator>(); }

}  // namespace sf

/*
 * Reads the animator's parameters each frame and turns them into rotations of the lid and the
 * body.
 */
#include "game/hangar/TrashView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/Animator.hpp"

namespace skyfang {

void TrashView::AfterUpdate() {
    auto* a = animator.Get();
    if (!a) return;
    const float dt = engine().time().deltaTime;
    const float target = a->GetBool("Open") ? 35.0f : 0.0f;
    // At most 240 degrees a second, so the full 35 take about 0.15 s; the clamp lands exactly on
    // the target.
    lidAngle += std::clamp(target - lidAngle, -240.0f * dt, 240.0f * dt);
    if (auto* l = lid.Get()) l->transform().SetLocalEulerAngles({0, 0, lidAngle});
    float shake = 0;
    for (int n = 0; n < 2; ++n) {
        const char* name = n == 0 ? "Reject0" : "Reject1";
        const float since = a->SecondsSinceChange(name);
        // The swing fades linearly: its limit is 14 degrees at the start and 7 after 0.25 s.
        if (a->GetTrigger(name) && since < 0.5f)
            shake = (n == 0 ? 1.0f : -1.0f) * 14.0f * std::sin(since * 40.0f) * (1 - since / 0.5f);
    }
    if (auto* b = body.Get()) b->transform().SetLocalEulerAngles({0, 0, shake});
}

}  // namespace skyfang

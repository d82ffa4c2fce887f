#pragma once
// Base of the components that draw in the world (SpriteRenderer, ShapeRenderer,
// WorldText, ParticleSystem). While enabled and active they are registered with
// Graphics; each frame the world pass asks every one to project itself through the
// camera into depth-tagged items (WorldPass::Begin/End), sorts all items back to
// front and appends them to the frame. Objects on a layer the camera culls are
// skipped before Collect is called.
#include <cstddef>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sf {

class Animator;
class Camera;
class WorldPass;

class WorldDrawable : public Component {
public:
    // Items of a higher order draw over those of a lower one whatever their depth
    // (ground marks use a negative order, labels a positive one).
    int sortingOrder = 0;
    // Scenery that may stand between the camera and what it follows: a box in the
    // object's own space (centre and half size, turned and scaled with the object).
    // While the line from the camera to the camera's see-through focus crosses it
    // (WorldPass::HidesFocus), the drawable multiplies its opacity by seeThroughAlpha.
    // A zero half size (the default) never fades. ShapeRenderer honours it.
    Vec3 seeThroughCentre;
    Vec3 seeThroughHalf;
    float seeThroughAlpha = 0.3f;

    virtual void Collect(WorldPass& pass) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // seeThroughAlpha while this drawable's see-through box hides the pass's focus, else 1.
    float SeeThroughFactor(const WorldPass& pass) const;
    // The Animator on this object or a parent, if any.
    const Animator* FindAnimator() const;

private:
    friend class Graphics;
    static constexpr size_t NoSlot = ~size_t{0};
    size_t drawSlot = NoSlot;  // where Graphics keeps it while registered
};

}  // namespace sf

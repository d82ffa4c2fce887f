#pragma once
// A sprite in the world: standing and facing the camera (Billboard) or lying flat on
// the ground plane, turned with the object's rotation (Ground). Its size is in world
// units, multiplied by the object's scale (x, and y or z) and the Animator's pose.
#include "engine/core/Math.hpp"
#include "engine/render/WorldDrawable.hpp"

namespace sf {

class Sprite;

class SpriteRenderer : public WorldDrawable {
public:
    enum class Facing { Billboard, Ground };

    const Sprite* sprite = nullptr;   // null draws a plain rectangle of the colour
    Color color = Color::White();     // tint
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};           // Billboard: 0,0 top-left .. 1,1 bottom-right of the picture
    Facing facing = Facing::Billboard;
    Vec3 offset;                      // world units from the object's position
    bool flipX = false;
    float rotation = 0;               // Billboard: degrees, counter-clockwise on screen

    void Collect(WorldPass& pass) override;

private:
    void CollectGround(WorldPass& pass, Vec3 center, Vec2 worldSize, Color c);
};

}  // namespace sf

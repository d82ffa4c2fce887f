#include "engine/render/WorldMath.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace sf {

bool ProjectPoint(const Camera& cam, Vec3 world, Vec2& screen, float& depth) {
    const Vec3 s = cam.WorldToScreen(world);
    screen = {s.x, s.y};
    depth = s.z;
    return cam.orthographic ? s.z > -cam.farClipPlane : s.z >= cam.nearClipPlane;
}

bool ProjectAll(const Camera& cam, const std::vector<Vec3>& world, std::vector<Vec2>& screen, float& meanDepth) {
    screen.resize(world.size());
    float sum = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        float d = 0;
        if (!ProjectPoint(cam, world[i], screen[i], d)) return false;
        sum += d;
    }
    meanDepth = world.empty() ? 0 : sum / static_cast<float>(world.size());
    return true;
}

Vec3 CameraRight(const Camera& cam) { return cam.transform().Right(); }
Vec3 CameraUp(const Camera& cam) { return cam.transform().Up(); }

Color Flash(Color c, float amount) {
    if (amount <= 0) return c;
    const float a = c.a;
    Color out = Color::Lerp(c, Color::White(), Clamp01(amount));
    out.a = a;
    return out;
}

}  // namespace sf

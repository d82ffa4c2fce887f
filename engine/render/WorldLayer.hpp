#pragma once
// The world pass (draw order 0): every registered WorldDrawable seen through the
// main camera, sorted back to front.
#include "engine/render/DrawLayer.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {

class Camera;
class DrawList;
class Graphics;

class WorldLayer final : public DrawLayer {
public:
    explicit WorldLayer(Graphics& g) : graphics(g) {}
    int DrawOrder() const override { return 0; }
    void Draw(DrawList& list, Vec2 screenSize) override;
    // The world seen by any camera (render targets use it too).
    void DrawCamera(const Camera& cam, DrawList& list, Vec2 size);

private:
    Graphics& graphics;
    WorldPass pass;  // one pass at a time; its buffers last from frame to frame
};

}  // namespace sf

#pragma once
// A headless engine with the drawing room at a small frame size, and a camera that
// looks down at the ground plane the way the arena's does.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"

namespace sftest {

struct RenderFixture : testing::Test {
    sf::Engine engine;
    std::unique_ptr<sf::Graphics> graphics;

    explicit RenderFixture(int w = 320, int h = 180) {
        sf::GraphicsConfig cfg;
        cfg.width = w;
        cfg.height = h;
        graphics = std::make_unique<sf::Graphics>(engine, cfg);
        engine.AddSubsystem(graphics.get());
    }
    ~RenderFixture() override {
        engine.scenes().UnloadAll();
        engine.RemoveSubsystem(graphics.get());
    }

    // A camera at height h, z back, pitched down by pitch degrees.
    sf::Camera& AddCamera(float height = 10, float back = -10, float pitch = 45) {
        auto& obj = engine.ActiveScene().CreateObject("Main Camera");
        obj.tag = "MainCamera";
        obj.transform().localPosition = {0, height, back};
        obj.transform().localRotation = sf::Quat::Euler(pitch, 0, 0);
        auto& cam = obj.AddComponent<sf::Camera>();
        cam.backgroundColor = sf::Color::Black();
        return cam;
    }

    sf::Bitmap Frame() {
        engine.Step(1.0f / 60);
        return graphics->CaptureFrame();
    }
};

inline bool Near(sf::Color a, sf::Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// Pixels in the rectangle [x0, x1) x [y0, y1) whose colour is near c.
inline int CountNear(const sf::Bitmap& b, sf::Color c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (b.Inside(x, y) && Near(b.At(x, y), c)) ++n;
    return n;
}

inline std::vector<uint8_t> Solid(int w, int h, sf::Color c) {
    sf::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Set(x, y, c);
    return b.rgba;
}

}  // namespace sftest

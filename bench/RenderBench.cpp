// One software-backend frame at 1280 x 720: 2,000 world sprites seen through a
// camera looking down at the ground, and 150 UI-like quads and texts on top.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

using namespace sf;

std::vector<uint8_t> Disc(int size, Color c) {
    Bitmap b(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from the pixel's centre. At size 16 the radius is 8: pixel (0,
            // 7) gives 56.5 against 64 and is filled, while the corner gives 112.5 and stays
            // clear.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            b.Set(x, y, dx * dx + dy * dy <= r * r ? c : Color::Clear());
        }
    return b.rgba;
}

// A UI canvas stand-in: panels, buttons with labels, and a few numbers.
struct UiLayer : DrawLayer {
    // Borrowed; it must be set before the layer is drawn and stay valid while the layer is
    // registered.
    const Sprite* panel = nullptr;
    int DrawOrder() const override { return 100; }
    void Draw(DrawList& list, Vec2 screen) override {
        TextStyle style;
        style.size = 22;
        style.outline = Color::Black();
        for (int i = 0; i < 100; ++i) {
            // Ten columns and ten rows end at x 1254 and y 690, so every panel fits the 1280 x 720
            // frame.
            const float x = static_cast<float>(i % 10) * 126 + 10, y = static_cast<float>(i / 10) * 70 + 10;
            // Odd quads carry the sprite and even ones pass null, so both kinds are painted.
            list.Quad({x, y, 110, 50}, Color(0.1f, 0.1f, 0.15f, 0.8f), i % 2 ? panel : nullptr);
        }
        for (int i = 0; i < 50; ++i) {
            // Starting at 360 puts the labels exactly over the lower five rows of panels.
            const float x = static_cast<float>(i % 10) * 126 + 10, y = static_cast<float>(i / 10) * 70 + 360;
            // Every third label, 17 of the 50, is Chinese, so the text cost includes non-Latin
            // glyphs.
            list.Text({x, y, 110, 50}, i % 3 ? "Level " + std::to_string(i + 1) : "获得奖励！", style);
        }
    }
};

void BM_SoftwareFrame(benchmark::State& state) {
    // Must come before Graphics is created. The dummy driver needs no display, and the final 0
    // keeps a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Engine engine;
    GraphicsConfig cfg;
    cfg.width = 1280;
    cfg.height = 720;
    Graphics graphics(engine, cfg);
    engine.AddSubsystem(&graphics);
    auto& camObj = engine.ActiveScene().CreateObject("Main Camera");
    camObj.transform().localPosition = {0, 30, -30};
    camObj.transform().localRotation = Quat::Euler(50, 0, 0);
    camObj.AddComponent<Camera>();
    // These pointers are used after later Add calls, so the sprites must not move when the store
    // grows.
    const Sprite* sprites[4];
    for (int i = 0; i < 4; ++i)
        sprites[i] = &graphics.Sprites().Add("dragon" + std::to_string(i), 32, 32,
                                             Disc(32, Color(0.3f + 0.2f * i, 0.8f - 0.2f * i, 0.4f)));
    for (int i = 0; i < 2000; ++i) {
        auto& obj = engine.ActiveScene().CreateObject("d");
        // A 50 by 40 grid one unit apart; at 1.2 units wide, neighbouring sprites overlap.
        obj.transform().localPosition = {static_cast<float>(i % 50) - 25, 0, static_cast<float>(i / 50) - 10};
        auto& r = obj.AddComponent<SpriteRenderer>();
        r.sprite = sprites[i % 4];
        r.size = {1.2f, 1.2f};
    }
    UiLayer ui;
    ui.panel = &graphics.Sprites().Add("panel", 16, 16, Disc(16, Color::White()));
    graphics.AddLayer(&ui);
    engine.Step(1.0f / 60);
    for (auto _ : state) {
        graphics.RenderFrame();
        // Makes the compiler treat the painted memory as used, so the writes can't be dropped.
        benchmark::ClobberMemory();
    }
    // Saved after the loop, so writing the picture isn't timed.
    if (const char* png = std::getenv("SKYFANG_BENCH_PNG")) graphics.SavePng(png);
    // The layer and graphics are locals, so both are detached before they go out of scope.
    graphics.RemoveLayer(&ui);
    engine.scenes().UnloadAll();
    engine.RemoveSubsystem(&graphics);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// A headless engine with drawing, input, tweens, localisation and the event system,
// a 1280 x 720 screen (one canvas unit is one pixel, canvas origin at the centre, y
// up) and one canvas. Helpers inject pointer gestures frame by frame.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiFactory.hpp"

namespace sftest {

inline sf::TermTable TestTerms() {
    return sf::TermTable::Parse(
        "Key,English [en],Russian [ru],Chinese (Simplified) [zh-CN]\n"
        "Language,English,Русский,简体中文\n"
        "Font,Default,Default,Default\n"
        "Hello,Hello,Привет,你好\n"
        "Score,\"Score: {0}\",\"Счёт: {0}\",得分：{0}\n",
        "test terms");
}

struct UiFixture : testing::Test {
    sf::Engine engine;
    std::unique_ptr<sf::Graphics> graphics;
    sf::Input input;
    sf::EventSystem events{engine};
    sf::Tweens tweens{engine};
    sf::Localization localization;
    sf::Canvas* canvas = nullptr;

    explicit UiFixture(int w = 1280, int h = 720, sf::TermTable terms = TestTerms())
        : localization(engine, std::move(terms)) {
        sf::GraphicsConfig cfg;
        cfg.width = w;
        cfg.height = h;
        graphics = std::make_unique<sf::Graphics>(engine, cfg);
        engine.services().Add<sf::Input>(&input);
        engine.AddSubsystem(graphics.get());
        engine.AddSubsystem(&input);
        engine.AddSubsystem(&events);
        engine.AddSubsystem(&tweens);
        engine.AddSubsystem(&localization);
        localization.SetLanguage("en");
        canvas = &sf::CreateCanvas(engine.ActiveScene(), "Canvas");
    }
    ~UiFixture() override {
        engine.scenes().UnloadAll();
        engine.RemoveSubsystem(&localization);
        engine.RemoveSubsystem(&tweens);
        engine.RemoveSubsystem(&events);
        engine.RemoveSubsystem(&input);
        engine.RemoveSubsystem(graphics.get());
        engine.services().Remove<sf::Input>(&input);
    }

    sf::Transform& Root() { return canvas->transform(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
    }
    // Canvas units (origin at the centre, y up) to screen pixels at scale 1.
    static sf::Vec2 Screen(sf::Vec2 canvasPoint) { return {640 + canvasPoint.x, 360 - canvasPoint.y}; }

    void Click(sf::Vec2 screen) {
        input.InjectPointerMove(screen);
        Frames();
        input.InjectPointerDown(screen);
        Frames();
        input.InjectPointerUp(screen);
        Frames();
    }
    // Press at from, move in steps to to (one frame each), release there.
    void Drag(sf::Vec2 from, sf::Vec2 to, int steps = 10) {
        input.InjectPointerMove(from);
        input.InjectPointerDown(from);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            input.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames();
        }
        input.InjectPointerUp(to);
        Frames();
    }
    sf::Bitmap Frame() {
        Frames();
        return graphics->CaptureFrame();
    }
};

// A fixture built inside a test, for tables of cases that each need a fresh one.
template <class F>
struct Fresh : F {
    using F::F;
    void TestBody() override {}
};

inline bool NearColor(sf::Color a, sf::Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

inline int CountColor(const sf::Bitmap& b, sf::Color c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (b.Inside(x, y) && NearColor(b.At(x, y), c)) ++n;
    return n;
}

}  // namespace sftest

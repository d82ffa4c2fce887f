#pragma once
// A real arena match, headless: the app's runtime (drawing, input, physics, tweens
// ...), the game's scene table and templates, a temporary data folder, a fixed seed,
// and frames stepped at 60 per second.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "support/TempDir.hpp"

namespace arenatest {

struct ArenaFixture : testing::Test {
    sftest::TempDir dir;
    std::unique_ptr<sf::Engine> engine;
    std::unique_ptr<skyfang::Runtime> runtime;

    void Start(const std::string& scene = "beach", uint64_t seed = 1, bool autoplay = false) {
        skyfang::Options o;
        o.dataDir = dir.Path();
        o.headless = true;
        o.fixedDt = true;
        o.seed = seed;
        o.autoplay = autoplay;
        sf::EngineConfig cfg;
        cfg.dataDir = o.dataDir;
        cfg.seed = seed;
        cfg.headless = true;
        engine = std::make_unique<sf::Engine>(cfg);
        skyfang::RegisterScenes(*engine);
        runtime = std::make_unique<skyfang::Runtime>(*engine, o);
        ASSERT_TRUE(engine->scenes().LoadScene(scene));
        engine->Step(0);
    }
    void TearDown() override {
        if (engine) engine->scenes().UnloadAll();
        runtime.reset();
        engine.reset();
    }
    // Steps frames of 1/60 s until game time has advanced by seconds.
    void Run(double seconds) {
        const double until = engine->time().time + seconds - 1e-9;
        while (engine->time().time < until) engine->Step(1.0f / 60.0f);
    }
    template <class T>
    T* Find() const { return engine->FindObjectOfType<T>(true); }
};

}  // namespace arenatest

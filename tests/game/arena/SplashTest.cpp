/*
 * Checks the pool of splash pieces for a low-memory and a larger device: how many it holds, that
 * Take returns null while all are in flight, and that a piece comes back with its scale and parts
 * reset. The template is registered first, then the pool is created and stepped once to fill
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/Device.hpp"
#include "game/arena/SplashEffect.hpp"
#include "game/arena/SplashEffectRb.hpp"

namespace {

using namespace skyfang;

// A piece of three parts, as the arena's template makes it.
void RegisterPiece(sf::Engine& engine) {
    engine.templates().Register("SplashPiece", [](sf::Scene& s, sf::Transform* parent) -> sf::GameObject& {
        auto& root = s.CreateObject("SplashPiece", parent);
        for (int i = 0; i < 3; ++i) s.CreateObject("Part", &root.transform());
        root.AddComponent<SplashEffectRb>();
        return root;
    });
}

TEST(SplashPool, PiecesComeBackAfterOneSecondAtScaleOne) {
    for (int mb : {4999, 8000}) {
        sf::Engine engine;
        sf::Device device(engine, {.memoryMb = mb});
        RegisterPiece(engine);
        auto& pool = engine.ActiveScene().CreateObject("SplashEffect").AddComponent<SplashEffect>();
        engine.Step(0.016f);
        const size_t size = mb == 4999 ? 10 : 20;
        ASSERT_EQ(pool.splashEffects.size(), size) << mb;
        for (size_t i = 0; i < size; ++i) {
            SplashEffectRb* piece = pool.Take();
            ASSERT_TRUE(piece);
            piece->gameObject().SetActive(true);
            // A changed scale makes the reset visible; a piece left at one would pass the later
            // check without any reset.
            piece->transform().localScale = {1.5f, 1.5f, 1.5f};  // a big eater's splash
        }
        EXPECT_EQ(pool.Take(), nullptr) << "all pieces in flight";
        auto run = [&](float seconds) {
            // The small margin keeps rounding in t from adding a step: 0.5 s is ten steps of 0.05.
            for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
        };
        run(0.5f);
        EXPECT_EQ(pool.Take(), nullptr);
        const sf::Vec3 flown = pool.splashEffects[0]->rb[0].object->transform().localPosition;
        EXPECT_GT(flown.Length(), 0.01f);  // the parts burst apart
        // Together with the first half second this makes 1.1 s, just past the one second of
        // flight.
        run(0.6f);
        SplashEffectRb* back = pool.Take();
        ASSERT_TRUE(back) << mb;
        EXPECT_EQ(back->transform().localScale, sf::Vec3(1, 1, 1));
        EXPECT_EQ(back->rb[0].object->transform().localPosition, sf::Vec3(0, 0, 0));
    }
}

}  // namespace

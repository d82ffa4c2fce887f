/*
 * Checks what the player sees when a dragon eats: the splash takes its colours from the eaten
 * object's entry in ColorSettings, and the ring round the dragon takes the dragon's colour. The
 * fixture brings an object to the player and counts the pool's active splash pieces afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/ShapeRenderer.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/SplashEffect.hpp"
#include "game/arena/SplashEffectRb.hpp"
#include "game/arena/bots/DragonArena.hpp"
#include "game/config/ColorSettings.hpp"

namespace {

using namespace skyfang;
using dragontest::DragonArena;

struct EatEffects : DragonArena {
    sf::GameObject* Object(size_t i) { return (*Find<ScoreManager>()->Targets)[0].Targets[i].Get(); }
    int ActivePieces() {
        int n = 0;
        for (auto& p : Find<SplashEffect>()->splashEffects) n += p->gameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    void Eat(size_t i) {
        // The object is moved instead of the player, and two frames are given for the bite. A
        // failed assertion here leaves only this helper, not the test that called it.
        MoveTo(*Object(i), player->transform().Position());
        Frames(2);
        ASSERT_FALSE(Object(i)->ActiveSelf());
    }
};

TEST_F(EatEffects, ThePlayersBiteSplashesInTheColoursOfWhatItAte) {
    // Changes to the map belong before Start(), which builds the match from it.
    for (auto& l : map.levels) l.MaxScore = 1000;
    for (int i = 0; i < 3; ++i) AddObject(0, {30, 0, 10.0f * static_cast<float>(i)}, "Flower");
    Start();
    Run(1.1);  // splashes start after the first second
    Eat(0);
    ASSERT_EQ(ActivePieces(), 1);
    const ColorData* flower = engine->resources().Load<ColorSettings>(ColorSettings::Resource).Match("Flower");
    ASSERT_TRUE(flower);
    SplashEffectRb* piece = nullptr;
    for (auto& p : Find<SplashEffect>()->splashEffects)
        if (p->gameObject().ActiveSelf()) piece = p.Get();
    for (auto& mr : piece->Mr)
        EXPECT_NE(std::find(flower->color.begin(), flower->color.end(), mr->color), flower->color.end());
    // With every piece in flight a bite makes no splash.
    for (auto& p : Find<SplashEffect>()->splashEffects) p->gameObject().SetActive(true);
    // With the whole pool active this is the pool's size. Eat() itself asserts that the second
    // flower was eaten, so an unchanged count cannot come from a missed bite.
    const int all = ActivePieces();
    Eat(1);
    EXPECT_EQ(ActivePieces(), all);
}

TEST_F(EatEffects, TheZoneRingTakesTheDragonsColour) {
    Start();
    sf::GameObject* zone = engine->ActiveScene().Find("Zone");  // the zone follows on its own
    ASSERT_TRUE(zone);
    auto* shape = zone->transform().GetChild(0)->gameObject().GetComponent<sf::ShapeRenderer>();
    // Both alphas are set to 1, so the ring may be as transparent as it likes and only its hue is
    // compared.
    EXPECT_EQ(shape->color.WithAlpha(1), player->Color().WithAlpha(1));
}

}  // namespace

// The start of a real match: the countdown after the loading screen and the hint that
// waits for the player's first steering.
#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/StartPanel.hpp"

namespace {

using namespace skyfang;

struct MatchStart : arenatest::ArenaFixture {
    GameManager* manager = nullptr;
    sf::Input* input = nullptr;
    void SetUp() override {
        Start("beach");
        manager = Find<GameManager>();
        input = engine->Get<sf::Input>();
        ASSERT_TRUE(manager && input);
    }
    // Steps until the hint shows (the countdown's end); false after 15 s without it.
    bool UntilTutorial() {
        for (int i = 0; i < 15 * 60 && manager->State() != GameState::Tutorial; ++i) engine->Step(1.0f / 60.0f);
        return manager->State() == GameState::Tutorial;
    }
};

// The hint comes at 3.5 s while "GO!" still fades in: it stays until its step ends.
TEST_F(MatchStart, TheLastCountdownStepShowsToItsEnd) {
    ASSERT_TRUE(UntilTutorial());
    auto* start = Find<StartPanel>();
    ASSERT_TRUE(start && start->mainImage);
    sf::Image& image = *start->mainImage;
    ASSERT_EQ(start->numberIcons.size(), 5u);
    EXPECT_EQ(image.sprite, start->numberIcons[3]);
    float alpha = 0;
    for (int i = 0; i < 25; ++i) {
        engine->Step(1.0f / 60.0f);
        if (image.sprite == start->numberIcons[3] && image.gameObject().ActiveInHierarchy())
            alpha = std::max(alpha, image.color.a);
    }
    EXPECT_GT(alpha, 0.95f) << "\"GO!\" reached full strength on screen";
    Run(0.5);
    EXPECT_EQ(image.color.a, 0.0f) << "then nothing of the countdown stays";
}

// Keys and a gamepad's stick steer as a touch does, and end the hint as a touch does.
TEST_F(MatchStart, AnySteeringInputEndsTheHint) {
    ASSERT_TRUE(UntilTutorial());
    Run(0.5);
    ASSERT_EQ(manager->State(), GameState::Tutorial) << "nothing steers yet";
    input->InjectKey(sf::Key::Up, true);
    Run(0.1);
    EXPECT_EQ(manager->State(), GameState::Game) << "the keys";
    input->InjectKey(sf::Key::Up, false);
}

TEST_F(MatchStart, AGamepadStickEndsTheHint) {
    ASSERT_TRUE(UntilTutorial());
    input->InjectGamepad(true, {0.8f, 0});
    Run(0.1);
    EXPECT_EQ(manager->State(), GameState::Game);
}

}  // namespace

// The autoplay in a real window (SDL's dummy video driver): the window's event pump
// must leave the autoplay's steering alone, so the player moves as it does headless.
#include <gtest/gtest.h>

#include "game/arena/GameManager.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/bots/Player.hpp"
#include "support/HeadlessGame.hpp"

namespace {

TEST(WindowAutoplay, ThePlayerMovesAndScoresInAWindow) {
    sftest::HeadlessGame game({.seed = 7, .autoplay = true, .adjust = [](skyfang::Options& o) {
                                   o.headless = false;
                                   o.windowWidth = 640;
                                   o.windowHeight = 360;
                               }});
    game.LoadScene("beach");
    auto* player = game.engine().FindObjectOfType<skyfang::Player>(true);
    auto* manager = game.engine().FindObjectOfType<skyfang::GameManager>(true);
    ASSERT_TRUE(player && manager);
    ASSERT_TRUE(game.StepUntil([&] { return manager->State() == skyfang::GameState::Game; }, 15));
    const sf::Vec3 from = player->transform().Position();
    game.StepSeconds(10);
    const sf::Vec3 to = player->transform().Position();
    EXPECT_GT((to - from).Length(), 10.0f) << "the autoplay's stick reached the player";
    EXPECT_GT(player->TotalScore(), 0);
}

}  // namespace

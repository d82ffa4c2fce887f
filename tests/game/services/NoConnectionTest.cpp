// Offline play: the no-connection notice tells the player and leaves the game playable.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/hangar/HangarFixture.hpp"
#include "game/services/Ads.hpp"
#include "support/Balances.hpp"

namespace {

using namespace skyfang;

sf::Vec2 CentreOf(const sf::Component& c) {
    const sf::Rect r = c.gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// With the network off a person can still buy, merge by dragging, and play; the notice
// goes with its cross and stays away while the network is still off.
TEST(NoConnection, TheHangarStaysPlayableAndTheNoticeClosesWithItsCross) {
    sftest::HangarGame h({.network = false});
    sftest::SetCoins(h.Save(), 1000);
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Open();
    auto* ads = h.game.engine().FindObjectOfType<Ads>(true);
    ASSERT_TRUE(ads && ads->noConnectionClose);
    EXPECT_TRUE(ads->NoticeShown());
    h.game.Click(CentreOf(*h.Shop().buyButton.Get()));
    h.game.Step();
    EXPECT_EQ(h.BusyCells(), 3) << "BUY takes a real click";
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 1) << "a real drag merges";
    EXPECT_TRUE(ads->NoticeShown());
    h.game.Click(CentreOf(*ads->noConnectionClose.Get()));
    h.game.Step();
    EXPECT_FALSE(ads->NoticeShown());
    h.game.StepSeconds(2);
    EXPECT_FALSE(ads->NoticeShown()) << "closed while the network is still off";
}

// In the arena a press and drag anywhere steers, notice or not.
TEST(NoConnection, TheArenaJoystickTakesThePlayersDrag) {
    sftest::HeadlessGame game({.network = false});
    game.LoadScene(SceneOrder::Beach);
    auto* manager = game.engine().FindObjectOfType<GameManager>(true);
    auto* player = game.engine().FindObjectOfType<Player>(true);
    ASSERT_TRUE(manager && player);
    ASSERT_TRUE(game.StepUntil([&] { return manager->State() == GameState::Tutorial; }, 15));
    EXPECT_TRUE(game.engine().FindObjectOfType<Ads>(true)->NoticeShown());
    const sf::Vec3 from = player->transform().Position();
    game.PointerDown({640, 500});
    game.Step();
    for (int i = 1; i <= 10; ++i) {
        game.PointerMove({640.0f + 12.0f * static_cast<float>(i), 500});
        game.Step();
    }
    game.StepSeconds(1.0);
    game.PointerUp({760, 500});
    EXPECT_EQ(manager->State(), GameState::Game);
    EXPECT_GT((player->transform().Position() - from).Length(), 2.0f);
}

}  // namespace

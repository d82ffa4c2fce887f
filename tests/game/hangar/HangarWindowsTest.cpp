// The hangar's modal windows: one at a time from the queue, under the loading cover
// until it goes, stacked when the player opens one over another, holding the field.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/HangarWindows.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/scenes/HangarUiKit.hpp"
#include "HangarFixture.hpp"
#include "support/Balances.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

ModalWindow& TestWindow(HangarGame& h, const char* name, int order) {
    HangarUi ui{h.game.Scene()};
    return ui.Window(name, {400, 300}, order).window;
}

sf::Vec2 CentreOf(sf::Component& c) {
    auto r = c.gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool Inside(const sf::Rect& in, const sf::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

bool Overlap(const sf::Rect& a, const sf::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every window of the hangar built with a close cross keeps it inside its card and clear of the
// card's title (a title that would run under it is narrowed and drawn smaller).
TEST(HangarWindows, CloseCrossesSitInsideTheirCardsAndClearOfTheTitle) {
    HangarGame h;
    h.Open();
    int crosses = 0;
    for (auto* w : h.game.engine().FindObjectsOfType<ModalWindow>(true)) {
        auto* card = w->transform().Find("Dim/Card");
        auto* close = card ? card->Find("Close") : nullptr;
        if (!close) continue;
        ++crosses;
        SCOPED_TRACE(w->id);
        const sf::Rect c = close->gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(c, card->gameObject().GetComponent<sf::RectTransform>()->ScreenRect()));
        if (auto* title = card->Find("Title")) {
            auto* rect = title->gameObject().GetComponent<sf::RectTransform>();
            EXPECT_FALSE(Overlap(c, rect->ScreenRect()));
            auto* text = title->gameObject().GetComponent<sf::Text>();
            EXPECT_TRUE(text->bestFit || text->PreferredSize().x <= rect->Size().x) << text->text;
        }
    }
    EXPECT_GE(crosses, 8);
}

TEST(HangarWindows, QueuedWindowsWaitForTheCoverThenOpenOneAtATimeInOrder) {
    HangarGame h;
    h.game.LoadScene("Merge");
    ModalWindow& reward = TestWindow(h, "Reward", ModalWindow::OrderMergeReward);
    ModalWindow& offline = TestWindow(h, "Offline", ModalWindow::OrderOfflineEarnings);
    reward.Queue();
    offline.Queue();
    h.game.Step(10);
    EXPECT_TRUE(HangarWindows::CoverUp(h.game.engine()));
    EXPECT_FALSE(ModalWindow::AnyOpen(h.game.engine()));
    h.game.StepSeconds(2.3);
    EXPECT_TRUE(offline.IsOpen());
    EXPECT_FALSE(reward.IsOpen());
    EXPECT_TRUE(reward.IsQueued());
    offline.Close();
    h.game.Step();
    EXPECT_TRUE(reward.IsOpen());
    EXPECT_EQ(ModalWindow::Top(h.game.engine()), &reward);

    // The player's own window opens on top at once; the back key closes the top one.
    ModalWindow& shop = TestWindow(h, "Shop", ModalWindow::OrderDefault);
    shop.Open();
    EXPECT_TRUE(shop.IsOpen());
    EXPECT_EQ(ModalWindow::Top(h.game.engine()), &shop);
    EXPECT_TRUE(ModalWindow::CloseTop(h.game.engine()));
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_TRUE(reward.IsOpen());
    EXPECT_TRUE(ModalWindow::CloseTop(h.game.engine()));
    EXPECT_FALSE(ModalWindow::CloseTop(h.game.engine()));
}

TEST(HangarWindows, AnOpenWindowHoldsTheFieldAndEatsPressesBehindIt) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    sftest::SetCoins(h.Save(), 5000);
    h.Open();
    ModalWindow& w = TestWindow(h, "Any", ModalWindow::OrderDefault);
    w.Open();
    h.game.Step();
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    EXPECT_EQ(h.Dragons().size(), 2u);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 0);
    const int step = h.Save().SkinsData.CurrentStep;
    h.game.Click(CentreOf(*h.Shop().buyButton.Get()));
    h.game.Step(2);
    EXPECT_EQ(h.Save().SkinsData.CurrentStep, step);
    w.Close();
    h.game.Step();
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 1);
}

}  // namespace
}  // namespace skyfang

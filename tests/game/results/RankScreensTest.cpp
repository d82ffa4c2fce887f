// The rank screens: the rules over the star tables, and the pager and unlock pop-ups in
// the real hangar with the shipped data.
#include <gtest/gtest.h>

#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/save/Star.hpp"
#include "game/config/StarSettings.hpp"
#include "game/hangar/HangarFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/results/PopupRankController.hpp"
#include "game/results/RankController.hpp"
#include "game/results/StarController.hpp"
#include "game/results/RankPanel.hpp"
#include "game/results/RankRules.hpp"

namespace skyfang {
namespace {

// Gives the icons the same length as the thresholds so that both lists can be indexed by rank. The
// icon name is the same throughout because these cases compare numbers.
StarSettings Table(std::vector<int> counts) {
    StarSettings s;
    s.RankCount = std::move(counts);
    s.RankIcon.resize(s.RankCount.size(), "Rank1");
    return s;
}

// A page runs from its own threshold to the next one. The step between labels is rounded, and the
// last label is the next threshold itself: page 2 has 25 / 4 = 6.25, so steps of 6 give 20, 26,
// 32, 38 and then 45. Ties go to the even number: 7.5 becomes 8 on page 4, 12.5 becomes 12 on page
// 6. The top page has no next threshold and goes on in steps of 5.
TEST(RankRulesTest, MarkerLabelsFollowEachPagesThresholds) {
    const StarSettings shipped = Table({0, 6, 20, 45, 70, 100, 140, 190, 250});
    const std::vector<std::vector<int>> expected = {{0, 6},
                                                    {6, 11, 16, 20},
                                                    {20, 26, 32, 38, 45},
                                                    {45, 53, 61, 70},
                                                    {70, 78, 86, 94, 100},
                                                    {100, 110, 120, 130, 140},
                                                    {140, 152, 164, 176, 190},
                                                    {190, 205, 220, 235, 250},
                                                    {250, 255, 260, 265, 270}};
    for (int k = 0; k < 9; ++k) {
        const auto layout = RankRules::LayoutOf(shipped.RankCount[static_cast<size_t>(k)]);
        EXPECT_EQ(RankRules::Labels(shipped, k, layout.count), expected[static_cast<size_t>(k)]) << "page " << k;
    }
    // The spacing goes with the number of labels: two stand 475 apart, four have 0 and five
    // overlap by 40.
    EXPECT_FLOAT_EQ(RankRules::LayoutOf(0).spacing, 475);
    EXPECT_FLOAT_EQ(RankRules::LayoutOf(45).spacing, 0);
    EXPECT_FLOAT_EQ(RankRules::LayoutOf(20).spacing, -40);
}

// Levels 2 and 3 show the rank one below their number, while level 4 with 80 stars, past the last
// threshold of 70, shows the top rank 4. Levels outside the table, 99 and -5, are held to its
// ends.
TEST(RankRulesTest, ShownRankIsClampedAndTheTopPageFillsTowardsItsEnd) {
    const StarSettings s = Table({0, 6, 20, 45, 70});
    struct Case {
        int level, stars, rank;
    } cases[] = {{0, 0, 0}, {1, 3, 1}, {2, 10, 1}, {3, 30, 2}, {4, 80, 4}, {99, 9999, 4}, {-5, 0, 0}};
    for (const auto& c : cases) {
        Star star{c.stars, c.level, false};
        EXPECT_EQ(RankRules::ShownRank(star, s), c.rank) << "level " << c.level;
    }
    // The top page of this table starts at 70 and its five labels end at 90, so 80 stars fill (80
    // - 70) / (90 - 70) = 0.5.
    Star top{80, 4, false};
    const auto labels = RankRules::Labels(s, 4, RankRules::LayoutOf(70).count);
    EXPECT_EQ(labels.back(), 90);
    EXPECT_FLOAT_EQ(RankRules::Slider(top, s, 4, labels.back(), 0), 0.5f);
    EXPECT_FLOAT_EQ(RankRules::Slider(Star{0, 0, false}, s, 0, 6, 0.25f), 0.25f) << "kept without stars";
}

TEST(RankScreens, ThePagerOpensOnThePlayersRankAndTurnsOnlyOnALongEnoughSwipe) {
    sftest::HangarGame h;
    h.Save().Star.CurrentLevel = 2;
    h.Save().Star.CurrentStar = 10;
    // Both unlocks of level 2 are marked as already announced, so that their pop-ups do not open
    // over the rank panel.
    h.Save().UnlockSecondMap = h.Save().UnlockSpeedBooster = true;
    h.Open();
    auto* panel = h.game.engine().FindObjectOfType<RankPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rankNameBttn.Get()->Term(), "Rank2") << "levels 1 and 2 both show the second rank";
    panel->openPanelButton.Get()->Press();
    h.game.StepSeconds(0.4);
    EXPECT_TRUE(panel->panel.Get()->IsOpen());
    // Pages count from 0, so the second rank is page 1.
    EXPECT_EQ(panel->Index(), 1);
    EXPECT_TRUE(panel->swipes[1].Get()->ActiveSelf());
    EXPECT_EQ(panel->rankInfo[1].Get()->Items(), 2) << "the farm and the speed booster open at level 2";
    EXPECT_EQ(panel->rankInfo[7].Get()->Items(), 1) << "the wheel at level 8";
    auto* scroll = panel->scrollRect.Get();
    auto rect = scroll->gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
    // Drags start in the middle of the scroll area, taken from its place on screen, so the test
    // does not depend on the layout's numbers.
    const sf::Vec2 mid{rect.x + rect.w / 2, rect.y + rect.h / 2};
    h.game.Drag(mid, mid + sf::Vec2{-40, 0}, 10);  // 4 px a move: snaps back
    h.game.StepSeconds(0.4);
    EXPECT_EQ(panel->Index(), 1);
    h.game.Drag(mid, mid + sf::Vec2{-150, 0}, 5);  // 30 px a move: the next page
    h.game.StepSeconds(0.4);
    EXPECT_EQ(panel->Index(), 2);
    // Nine pages have eight gaps between them, so page 2 rests at 2 / 8 of the scroll range.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 2.0f / 8.0f, 0.01f);
    panel->rankInfo[2].Get()->ArrowLeft.Get()->Press();
    h.game.StepSeconds(0.4);
    EXPECT_EQ(panel->Index(), 1);
    // The first page has nothing to its left and the last nothing to its right, so those arrows
    // are hidden.
    EXPECT_FALSE(panel->rankInfo[0].Get()->ArrowLeft.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(panel->rankInfo[8].Get()->ArrowRight.Get()->gameObject().ActiveSelf());
}

// Level 2 opens the second map and the speed booster, while the other boosters wait for levels 3
// and 4. Their flags must stay unset, or their pop-ups would be lost when the level comes.
TEST(RankScreens, EachUnlockIsAnnouncedOnceAtTheLevelTheDataOpensIt) {
    sftest::HangarGame h;
    h.Save().Star.CurrentLevel = 2;
    h.Open();
    auto& engine = h.game.engine();
    auto* pop = engine.FindObjectOfType<PopupRankController>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->rankSecondLevel, 2);
    EXPECT_EQ(pop->rankSpeedBoosterLevel, 2) << "the boosters' own RankUnlockBooster";
    EXPECT_EQ(pop->rankDoubleBoosterLevel, 3);
    EXPECT_EQ(pop->rankImmunityBoosterLevel, 4);
    std::vector<std::string> shown;
    // Closes the top window in each round so that the next one can come up. Ten rounds are far
    // more than the two windows expected, so a pop-up that came back would appear twice in the
    // list.
    for (int i = 0; i < 10; ++i) {
        if (auto* top = ModalWindow::Top(engine)) {
            shown.push_back(top->id);
            top->Close();
        }
        h.game.Step(3);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"RankPopupSecondMap", "RankPopupSpeed"}));
    EXPECT_TRUE(h.Save().UnlockSecondMap && h.Save().UnlockSpeedBooster);
    EXPECT_FALSE(h.Save().UnlockThirddMap || h.Save().UnlockDoubleBooster || h.Save().UnlockImmunutyBooster);
}

// Raises the rank event directly, without playing a match, and compares sprite addresses: the
// camera must draw into the very sprite that the image shows, and the second event must find the
// same one.
TEST(RankScreens, TheStarPanelsConfettiFilmIsMadeOnceForEveryRankUp) {
    sftest::HeadlessGame game;
    game.LoadScene(SceneOrder::Beach);
    game.Step(2);
    auto& engine = game.engine();
    auto* rank = engine.FindObjectOfType<RankController>(true);
    auto* stars = engine.FindObjectOfType<StarController>(true);
    ASSERT_TRUE(rank && stars);
    DataSaver::Instance(engine)->Saver.Star.CurrentStar = 21;
    stars->OnUpdRank.Raise();
    const sf::Sprite* film = rank->imgConfetti.Get()->sprite;
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(rank->cameraConfetti.Get()->targetTexture, film);
    EXPECT_EQ(rank->starText.Get()->text, "Stars 21");
    stars->OnUpdRank.Raise();
    EXPECT_EQ(rank->imgConfetti.Get()->sprite, film) << "one film, not one per rank-up";
    // Both events were counted, so the unchanged film does not come from a second event being
    // ignored.
    EXPECT_EQ(rank->RankUps(), 2);
}

}  // namespace
}  // namespace skyfang

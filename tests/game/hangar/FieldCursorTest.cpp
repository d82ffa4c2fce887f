// The hangar field by keys and gamepad: the same merge, throw and showcase drop as a
// finger's, through the focus navigator and injected keys only.
#include <gtest/gtest.h>

#include "engine/ui/FocusNavigator.hpp"
#include "game/save/Cell.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/FieldCursor.hpp"
#include "HangarFixture.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;
using Spot = FieldCursor::Spot;

struct KeyHangar : HangarGame {
    FieldCursor& Cursor() { return *game.engine().FindObjectOfType<FieldCursor>(); }
    sf::FocusNavigator& Nav() { return *game.engine().Get<sf::FocusNavigator>(); }
    void Key(sf::Key k) {
        game.input().InjectKey(k, true);
        game.Step();
        game.input().InjectKey(k, false);
        game.Step();
    }
    // The focus on the field, the cursor on a cell.
    void FocusField(Spot at) {
        Key(sf::Key::Down);
        Nav().SetFocused(&Cursor());
        Cursor().MoveTo(at);
        game.Step();
    }
};

TEST(HangarKeys, EnterPicksUpArrowsCarryAndEnterDropsIntoTheSameMerge) {
    KeyHangar h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Open();
    int merges = 0;
    auto token = h.Controller().OnMerge.Subscribe([&] { ++merges; });
    h.FocusField({Spot::Kind::Cell, 0});
    const sf::Vec2 from = h.CellOnScreen(0), to = h.CellOnScreen(1);
    h.Key(sf::Key::Enter);
    ASSERT_NE(h.Cursor().Carried(), nullptr);
    // Cell 1 lies to the right of cell 0 on the field.
    ASSERT_GT(to.x, from.x);
    h.Key(sf::Key::Right);
    EXPECT_EQ(h.Cursor().Current().cell, 1);
    h.Key(sf::Key::Enter);
    h.game.StepSeconds(0.8);
    const auto& cells = h.Save().CellData.Cells;
    EXPECT_FALSE(cells[0].IsBusy);
    EXPECT_TRUE(cells[1].IsBusy);
    EXPECT_EQ(cells[1].Index, 1);
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(h.Save().TaskData.MergeAchievement, 1);
    EXPECT_EQ(h.Save().TaskData.MergeDaily, 1);
    EXPECT_EQ(h.Save().SkinsData.IndexSkin, 1);
    EXPECT_EQ(h.Cursor().Carried(), nullptr);
}

TEST(HangarKeys, TheTrashTakesADroppedDragonAndBackBringsACarriedOneHome) {
    KeyHangar h;
    h.PutDragon(0, 2);
    h.PutDragon(1, 2);
    h.Open();
    h.Controller().payoutInterval = 1000;
    // Back while carrying: the dragon goes home, nothing merges.
    h.FocusField({Spot::Kind::Cell, 0});
    h.Key(sf::Key::Enter);
    h.Key(sf::Key::Right);
    h.Key(sf::Key::Escape);
    h.game.StepSeconds(0.8);
    EXPECT_TRUE(h.Save().CellData.Cells[0].IsBusy);
    EXPECT_TRUE(h.Save().CellData.Cells[1].IsBusy);
    EXPECT_EQ(h.Save().CellData.Cells[1].Index, 2);
    ASSERT_NE(h.DragonOn(0), nullptr);
    // Into the trash.
    h.Key(sf::Key::Enter);
    h.Cursor().MoveTo({Spot::Kind::Trash, -1});
    h.game.Step(2);
    h.Key(sf::Key::Enter);
    h.game.Step(3);
    h.Controller().payoutInterval = 1;
    EXPECT_FALSE(h.Save().CellData.Cells[0].IsBusy);
    EXPECT_EQ(h.Dragons().size(), 1u);
    EXPECT_EQ(h.game.engine().FindObjectOfType<Trash>()->RejectCount(), 1);
}

TEST(HangarKeys, AnOpenWindowTakesTheFocusOffTheFieldAndGivesItBack) {
    KeyHangar h;
    h.PutDragon(0, 0);
    h.Open();
    h.FocusField({Spot::Kind::Cell, 0});
    EXPECT_EQ(h.Nav().Focused(), &h.Cursor());
    ModalWindow* window = nullptr;
    for (auto* w : h.game.engine().FindObjectsOfType<ModalWindow>(true))
        if (w->id == "TasksWindow") window = w;
    ASSERT_NE(window, nullptr);
    window->Open();
    h.game.Step(2);
    h.Key(sf::Key::Down);
    auto* focused = h.Nav().Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused, &h.Cursor());
    EXPECT_TRUE(focused->gameObject().ActiveInHierarchy());
    h.Key(sf::Key::Enter);  // a pick-up is refused while the window is up, whatever the focus pressed
    EXPECT_EQ(h.Cursor().Carried(), nullptr);
    if (window->IsOpen()) h.Key(sf::Key::Escape);
    h.game.Step(2);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(h.Nav().Focused(), &h.Cursor());
}

}  // namespace
}  // namespace skyfang

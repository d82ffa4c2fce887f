// The book of dragons in the real hangar scene.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/DevSwitchEvents.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/save/TestForEditorSaver.hpp"
#include "game/hangar/BookOfDragons.hpp"
#include "game/hangar/ItemBookOfDragons.hpp"
#include "HangarFixture.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

// Dereferences the lookup unchecked, so the hangar scene must be loaded before either helper is
// called.
BookOfDragons& Book(HangarGame& h) { return *h.game.engine().FindObjectOfType<BookOfDragons>(); }
bool BookOpen(HangarGame& h) { return Book(h).window.Get()->IsOpen(); }

TEST(HangarBook, OpensOnTheHighestLevelAndLockedEntriesDoNothing) {
    HangarGame h;
    // Levels are saved zero-based and set before the scene loads: 2 leaves entries 0, 1 and 2 open
    // and locks 3 to 23.
    h.Save().SkinsData.IndexSkin = 2;
    h.Save().SkinsData.TotalIndexSkin = 2;
    h.Open();
    Book(h).openButton.Get()->Press();
    h.game.Step();
    ASSERT_TRUE(BookOpen(h));
    // Held by reference across the close and reopening below, so the later checks look at the same
    // list.
    auto& items = Book(h).Items();
    ASSERT_EQ(items.size(), 24u);
    for (size_t d = 0; d < items.size(); ++d) EXPECT_EQ(items[d].Get()->IsLocked(), d > 2) << d;
    EXPECT_EQ(Book(h).SelectedPosition(), 2);
    EXPECT_EQ(Book(h).dragonName.Get()->text, "Mossy Dragon");
    EXPECT_EQ(Book(h).description.Get()->text, "Level 3: Mossy the Sprout");
    items[5].Get()->shadow.Get()->Press();
    EXPECT_EQ(Book(h).SelectedPosition(), 2) << "a locked entry changes nothing";
    EXPECT_TRUE(items[2].Get()->IsSelected());
    items[0].Get()->shadow.Get()->Press();
    EXPECT_EQ(Book(h).SelectedPosition(), 0);
    EXPECT_FALSE(items[2].Get()->IsSelected());
    // Entries are made once; a later opening refreshes their locks.
    Book(h).closeWindow.Get()->Press();
    // Only the total rises, to 4, while IndexSkin stays 2: entry 4 must open and entry 5 stay
    // locked, so the locks follow the total.
    h.Save().SkinsData.TotalIndexSkin = 4;
    // With this switch on, entry 5 would be open whatever the save says.
    TestForEditorSaver::Instance(h.game.engine())->Saver.UnlockAllDragons = false;
    Book(h).openButton.Get()->Press();
    h.game.Step();
    EXPECT_EQ(Book(h).Items().size(), 24u);
    // Counts the scene's children as well as the list: a second set built on reopening would make
    // 48.
    EXPECT_EQ(Book(h).parentItems.Get()->transform().Children().size(), 24u);
    EXPECT_FALSE(items[4].Get()->IsLocked());
    EXPECT_TRUE(items[5].Get()->IsLocked());
    // The developer panel's unlock-all opens every entry.
    auto* dev = h.game.engine().FindObjectOfType<DevSwitchEvents>(true);
    ASSERT_TRUE(dev);
    // The flag goes first because no frame runs between the event and the check: the open book has
    // to refresh its locks during Raise.
    TestForEditorSaver::Instance(h.game.engine())->Saver.UnlockAllDragons = true;
    dev->UnlockAllDragons.Raise();
    EXPECT_FALSE(items[20].Get()->IsLocked());
    items[20].Get()->shadow.Get()->Press();
    EXPECT_EQ(Book(h).SelectedPosition(), 20);
}

TEST(HangarBook, ANewLevelMarksTheBookUntilItIsOpenedAlsoInTheSave) {
    HangarGame h;
    // Two dragons of index 0 in cells 0 and 1 are a pair, so dragging one onto the other makes the
    // new level.
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Open();
    EXPECT_FALSE(Book(h).AttentionShown());
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    EXPECT_TRUE(Book(h).AttentionShown());
    EXPECT_TRUE(h.Save().SkinsData.ShowAttention);
    // The merge brings up the new-level card, which is dismissed before the book is opened.
    h.Controller().closeUnlockedPanel.Get()->Press();
    Book(h).openButton.Get()->Press();
    h.game.Step();
    EXPECT_FALSE(Book(h).AttentionShown());
    EXPECT_FALSE(h.Save().SkinsData.ShowAttention);
}

TEST(HangarBook, TheMarkComesBackWithTheSaveAndAnIndexPastTheListIsClamped) {
    HangarGame h;
    h.Save().SkinsData.ShowAttention = true;
    h.Save().SkinsData.IndexSkin = 40;
    h.Save().SkinsData.TotalIndexSkin = 40;
    h.Open();
    // Checked before the book opens, since opening clears the mark.
    EXPECT_TRUE(Book(h).AttentionShown());
    Book(h).Open();
    h.game.Step();
    // 40 is past the 24 entries, so the selection falls back to the last index, 23.
    EXPECT_EQ(Book(h).SelectedPosition(), 23);
}

}  // namespace
}  // namespace skyfang

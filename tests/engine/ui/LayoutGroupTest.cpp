/*
 * Checks where vertical and horizontal groups place their children, in screen pixels worked out by
 * hand from the list's rectangle, spacing and padding. One test calls the arranging step directly,
 * the other lets a frame do it.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

TEST_F(UiFixture, VerticalGroupStacksChildrenWithSpacingAndPadding) {
    RectTransform& list = CreateRect(Root(), "List", {0, 0}, {300, 400});  // screen x 490..790, y 160..560
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    // The two 20s are the sides and the 30 is the top, as the expected positions below show.
    group.padding = {20, 20, 30, 0};
    group.childAlignment = TextAlign::UpperCenter;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&CreateRect(list.transform(), "Row", {}, {100.0f + 50 * i, 40}));
    // An inactive child takes no slot: counted, it would add 50 to the fitted height checked at
    // the end.
    CreateRect(list.transform(), "Hidden", {}, {100, 40}).gameObject().SetActive(false);
    group.Arrange();
    for (int i = 0; i < 3; ++i) {
        const Rect r = rows[i]->ScreenRect();
        // Each row is 40 high plus 10 of spacing, so the tops are at 190, 240 and 290.
        EXPECT_NEAR(r.y, 160 + 30 + 50 * i, 1e-3) << i;
        EXPECT_NEAR(r.x + r.w / 2, 640, 1e-3) << i;  // centred in the padded width
    }
    group.controlChildWidth = true;
    group.fitContent = true;
    group.Arrange();
    // 300 less 20 on either side.
    EXPECT_NEAR(rows[2]->ScreenRect().w, 260, 1e-3);
    EXPECT_NEAR(list.Size().y, 30 + 3 * 40 + 2 * 10, 1e-3);
}

TEST_F(UiFixture, HorizontalGroupSharesTheWidthWhenItControlsIt) {
    RectTransform& row = CreateRect(Root(), "Row", {0, 0}, {430, 50});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.controlChildWidth = group.childForceExpandWidth = group.controlChildHeight = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&CreateRect(row.transform(), "Cell", {}, {10, 10}));
    Frames();  // the canvas arranges before drawing
    for (int i = 0; i < 4; ++i) {
        const Rect r = cells[i]->ScreenRect();
        // Three gaps of 10 leave 400 of the 430, so 100 for each cell; the row starts at 640 - 215
        // = 425 and a cell begins every 110.
        EXPECT_NEAR(r.x, 425 + 110 * i, 1e-3);
        EXPECT_NEAR(r.w, 100, 1e-3);
        EXPECT_NEAR(r.h, 50, 1e-3);
    }
}

}  // namespace

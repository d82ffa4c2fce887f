#include <cmath>

#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

// A 400-wide horizontal scroll view over a row of five 200-wide pages.
struct ScrollFixture : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> pages;
    ScrollFixture() {
        scroll = &CreateScrollView(Root(), "Scroll", {0, 0}, {400, 200}, true);
        scroll->inertia = false;
        content = scroll->content.Get();
        auto& row = content->gameObject().AddComponent<HorizontalLayoutGroup>();
        row.fitContent = true;
        row.controlChildHeight = true;
        for (int i = 0; i < 5; ++i)
            pages.push_back(&CreateButton(content->transform(), "Page", std::to_string(i), {}, {200, 0}));
        Frames();
    }
};

TEST_F(ScrollFixture, DragMovesTheContentAndReportsTheMovement) {
    float dragSum = 0, endDelta = -1;
    int dragEvents = 0, ends = 0;
    auto s1 = scroll->onDrag.Subscribe([&](const PointerEvent& e) { dragSum += e.delta.x; ++dragEvents; });
    auto s2 = scroll->onEndDrag.Subscribe([&](const PointerEvent& e) { ++ends; endDelta = e.delta.x; });
    const float before = content->anchoredPosition.x;
    Drag(Screen({150, 0}), Screen({-150, 0}), 6);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x - before, -300);
    EXPECT_FLOAT_EQ(dragSum, -300);  // each event carries the movement since the previous one
    EXPECT_EQ(dragEvents, 6);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(endDelta, 0);  // no movement between the last drag and the release
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 300.0f / 600.0f, 1e-4);
}

TEST_F(ScrollFixture, DragOverAButtonScrollsInsteadOfClicking) {
    int clicks = 0;
    pages[0]->onClick.Subscribe(*pages[0], [&] { ++clicks; });
    Drag(Screen({-100, 0}), Screen({-160, 0}), 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(pages[0]->IsPressed());
    EXPECT_LT(content->anchoredPosition.x, 0);
    scroll->SetHorizontalNormalizedPosition(0);
    Click(Screen({-100, 0}));  // a plain click still reaches it
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollFixture, ContentStaysInsideTheViewAndNormalisedPositionsRoundTrip) {
    Drag(Screen({-150, 0}), Screen({150, 0}), 4);  // towards the left edge: already there
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    Drag(Screen({150, 0}), Screen({-190, 0}), 4);
    Drag(Screen({150, 0}), Screen({-190, 0}), 4);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);  // 680 px wanted, 600 possible
    for (float n : {0.0f, 0.25f, 0.5f, 1.0f}) {
        scroll->SetHorizontalNormalizedPosition(n);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), n, 1e-5);
        EXPECT_NEAR(content->anchoredPosition.x, -600 * n, 1e-3);
    }
    scroll->SetHorizontalNormalizedPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);
}

TEST_F(ScrollFixture, WheelScrollsTheViewUnderThePointer) {
    input.InjectPointerMove(Screen({0, 0}));
    input.InjectWheel(-2);  // towards the user: further along the row
    Frames();
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -2 * scroll->scrollSensitivity);
    input.InjectPointerMove(Screen({0, 300}));  // away from the view
    input.InjectWheel(-2);
    Frames();
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -2 * scroll->scrollSensitivity);
}

TEST_F(ScrollFixture, ViewportClipsTheContent) {
    // A page scrolled out of the view is neither drawn nor hit.
    int clicks = 0;
    pages[2]->onClick.Subscribe(*pages[2], [&] { ++clicks; });
    pages[2]->GetComponent<Image>()->color = Color{1, 0, 0};
    Frames();
    const Rect r = pages[2]->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_GE(r.x, 840);  // right of the view, still on the screen
    Click({r.x + 50, r.y + 50});
    EXPECT_EQ(clicks, 0);
    const Bitmap f = Frame();
    EXPECT_EQ(sftest::CountColor(f, Color{1, 0, 0}, 840, 0, 1280, 720), 0);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

/*
 * Runs the tweens for UI elements against one image and checks their values halfway, at the end,
 * and after the image is destroyed. Linear easing makes the halfway values simple to work out.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

TEST_F(UiFixture, UiTweensDriveTheirValuesAndDieWithTheElement) {
    Image& img = CreateImage(Root(), "Bar", {0, 0}, {100, 20});
    img.fillAmount = 0;
    auto& group = img.gameObject().AddComponent<CanvasGroup>();
    RectTransform& rt = *img.GetComponent<RectTransform>();
    DoFillAmount(img, 1, 1).SetEase(Ease::Linear);
    DoFade(group, 0, 1).SetEase(Ease::Linear);
    DoFade(img, 0.5f, 1).SetEase(Ease::Linear);
    DoAnchorPos(rt, {100, 50}, 1).SetEase(Ease::Linear);
    DoSizeDelta(rt, {200, 40}, 1).SetEase(Ease::Linear);
    Frames(30);  // half a second
    EXPECT_NEAR(img.fillAmount, 0.5f, 0.02f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
    // The fade runs from 1 to 0.5, so halfway is 0.75.
    EXPECT_NEAR(img.color.a, 0.75f, 0.02f);
    EXPECT_NEAR(rt.anchoredPosition.x, 50, 1.5f);
    EXPECT_NEAR(rt.sizeDelta.y, 30, 0.5f);
    // 70 frames in all pass the one-second mark, so the end values must be reached exactly.
    Frames(40);
    EXPECT_FLOAT_EQ(img.fillAmount, 1);
    EXPECT_EQ(rt.anchoredPosition, Vec2(100, 50));

    Tween t = DoColor(img, Color{1, 0, 0}, 1);
    Frames();
    // Only a few frames of a one-second tween have run, so it can't have ended by itself.
    engine.Destroy(img.gameObject());
    Frames(3);
    EXPECT_FALSE(t.IsActive());  // killed with its image, never touching freed memory
}

}  // namespace

/*
 * Checks a slider and a toggle through real pointer gestures and through direct calls, along with
 * the events and visible parts that must follow the value. Slider positions are plain screen
 * pixels: the track starts at x 440 and is 400 wide.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

// A 400-wide slider centred on the screen: x 440..840 on the screen.
struct SliderFixture : UiFixture {
    Slider* slider = nullptr;
    std::vector<float> changes;
    SliderFixture() {
        slider = &CreateSlider(Root(), "Volume", {0, 0}, {400, 20});
        slider->onValueChanged.Subscribe(*slider, [this](float v) { changes.push_back(v); });
        Frames();
    }
};

TEST_F(SliderFixture, PressAndDragSetTheValueFromThePointer) {
    // On the track 540 is (540 - 440) / 400 = 0.25 and 740 is 0.75.
    Drag({540, 360}, {740, 360}, 4);
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.front(), 0.25f, 1e-4);  // the press itself
    // Fill and handle are placed by anchors, which carry the normalised value directly.
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.75f, 1e-4);
    EXPECT_NEAR(slider->handleRect->anchorMin.x, 0.75f, 1e-4);
    // The drag keeps hold after leaving the track, and the value stops at the maximum.
    Drag({740, 360}, {1200, 300}, 4);  // beyond the end, off the track
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(SliderFixture, WholeNumbersLimitsAndProgressBars) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // A third of the way along gives 3.3, which whole numbers turn into 3.
    Click({440 + 400 * 0.33f, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    const size_t before = changes.size();
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(changes.size(), before);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    slider->SetValue(std::nanf(""));
    // NaN doesn't stick: the value falls from 5 to 0, here the minimum.
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    slider->SetValue(5);
    slider->interactable = false;  // a progress bar ignores the pointer
    // On an interactable slider this press would give 9.
    Click({800, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 5);
}

TEST_F(UiFixture, ToggleFlipsOnClickAndShowsItsCheckMark) {
    Toggle& t = CreateToggle(Root(), "Sound", "Sound", {0, 0}, false);
    std::vector<bool> seen;
    t.onValueChanged.Subscribe(t, [&](bool on) { seen.push_back(on); });
    Frames();
    EXPECT_FALSE(t.graphic->Enabled());
    Click(Screen({0, 0}));
    EXPECT_TRUE(t.IsOn());
    EXPECT_TRUE(t.graphic->Enabled());
    Click(Screen({0, 0}));
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    t.SetIsOnWithoutNotify(true);
    // The silent setter adds no event, yet the check mark still follows.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(t.graphic->Enabled());
}

}  // namespace

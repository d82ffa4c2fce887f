// The hidden developer panel: the code, the cheats, the hiding switches.
#include <gtest/gtest.h>

#include "engine/render/WorldText.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/TestForEditorSaver.hpp"
#include "game/frontend/DevPanel.hpp"
#include "FrontendFixture.hpp"

namespace skyfang {
namespace {

using sftest::FrontendGame;

// Presses the button whose Value matches each digit, in order. A digit that no button carries is
// skipped without a failure.
void TapCode(DevPanel& dev, const std::string& digits) {
    for (char c : digits)
        for (auto& b : dev.bttns)
            if (b.Value == std::string(1, c)) b.Bttn.Get()->Press();
}

TEST(DevPanel, TheCodeFromTheSettingOpensItEvenAfterAStrayTap) {
    FrontendGame f;
    f.OpenHangar();
    auto* dev = f.Find<DevPanel>();
    ASSERT_TRUE(dev);
    EXPECT_FALSE(dev->IsOpen());
    TapCode(*dev, "80574");
    f.game.Step();
    EXPECT_FALSE(dev->IsOpen()) << "five digits are not the code";
    // The entry carries over from the previous call and frame, so this digit completes 805746.
    TapCode(*dev, "6");
    f.game.Step();
    EXPECT_TRUE(dev->IsOpen());
    dev->devPanelCloseBttn.Get()->Press();
    EXPECT_FALSE(dev->IsOpen());

    TapCode(*dev, "4805746");  // one stray tap before the code
    f.game.Step();
    EXPECT_TRUE(dev->IsOpen());
    // Entry keeps at most the last six digits: 4805746 drops its leading 4 and leaves the code.
    EXPECT_LE(dev->Entered().size(), 6u);
}

TEST(DevPanel, TheButtonsSitOffTheHangarsControlsAndStayInvisible) {
    FrontendGame f;
    f.OpenHangar();
    auto* dev = f.Find<DevPanel>();
    ASSERT_EQ(dev->bttns.size(), 6u);
    // Each button has to lie at x 1120 or further right and between y 220 and 530, clear of the
    // hangar's controls.
    for (auto& b : dev->bttns) {
        auto r = b.Bttn.Get()->GetComponent<sf::RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, 1120) << b.Value;
        EXPECT_GE(r.y, 220) << b.Value;
        EXPECT_LE(r.y + r.h, 530) << b.Value;
        EXPECT_EQ(b.Bttn.Get()->GetComponent<sf::Image>()->color.a, 0);
    }
}

TEST(DevPanel, CheatsAddAndSwitchesAreStored) {
    FrontendGame f;
    // A dragon on the field, with its level badge.
    auto& cells = f.Save().CellData.Cells;
    if (cells.empty()) cells.resize(1);
    // Set before the hangar opens, so that the field is built with a dragon and there is a label
    // to check at the end.
    cells[0].IsBusy = true;
    cells[0].Index = 0;
    f.OpenHangar();
    auto* dev = f.Find<DevPanel>();
    // Shows the panel directly, without the code, which has its own test.
    dev->devPanel.Get()->SetActive(true);
    const float coins = f.Save().CoinsData.TotalCoins();
    dev->addCoins.Get()->Press();
    dev->addCoins.Get()->Press();
    // Compared with the balance read before the presses, so the starting coins do not matter; two
    // presses add 40 million together.
    EXPECT_FLOAT_EQ(f.Save().CoinsData.TotalCoins(), coins + 40000000);
    int unlocked = 0;
    auto sub = dev->UnlockAllDragons.Subscribe([&] { ++unlocked; });
    dev->unlockAllDragons.Get()->Press();
    EXPECT_EQ(unlocked, 1);
    auto* saver = TestForEditorSaver::Instance(f.game.engine());
    EXPECT_TRUE(saver->Saver.UnlockAllDragons);
    dev->showInterstitial.Get()->Press();
    EXPECT_TRUE(saver->Saver.RemoveInterstitial);
    // Once the ads are switched off, the button's text offers the opposite action.
    EXPECT_EQ(dev->showInterstitialText.Get()->text, "show interstitial");
    dev->hideUIMerge.Get()->Press();
    EXPECT_TRUE(saver->Saver.HideMergeUI);
    EXPECT_FLOAT_EQ(dev->addCoins.Get()->GetComponent<sf::Image>()->color.a, 0.001f);
    // The field's level badges and payouts go with the interface.
    const auto labels = f.game.engine().FindObjectsOfType<sf::WorldText>(true);
    // Without a label the loop below would pass without checking anything.
    ASSERT_FALSE(labels.empty());
    for (auto* label : labels) EXPECT_FLOAT_EQ(label->color.a, 0.001f) << label->gameObject().name;
}

}  // namespace
}  // namespace skyfang

// The hangar tutorial driven like a player: the start purse, each step by its button
// and by skip, the steps' mends.
#include <gtest/gtest.h>

#include "engine/i18n/Localization.hpp"
#include "engine/input/Input.hpp"

#include <fstream>
#include <sstream>

#include "engine/platform/Analytics.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/frontend/TutorialSteps.hpp"
#include "game/autoplay/HangarAutoplay.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/rewards/Tasks.hpp"
#include "../hangar/HangarFixture.hpp"
#include "support/Balances.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

TutorialSteps& Tutorial(HangarGame& h) { return *h.game.engine().FindObjectOfType<TutorialSteps>(true); }

std::string Analytics(HangarGame& h) {
    h.game.engine().Get<sf::Analytics>()->SendEventsImmediately();
    std::ifstream in(h.game.DataDir() / sf::Analytics::FileName);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

sf::Vec2 Centre(sf::Button& b) {
    auto r = b.GetComponent<sf::RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST(TutorialPurse, TheFirstVisitAfterTheFirstMatchGivesItOnceAndNeverAgain) {
    sftest::TempDir dir;
    {
        HangarGame h({.dataDir = dir.Path()});
        h.Save().FirstStart = 0;  // a match has started
        sftest::SetCoins(h.Save(), 90);
        h.Open();
        // 90 + 500, and the first dragon's payouts since.
        EXPECT_GE(h.Save().CoinsData.TotalCoins(), 590);
        EXPECT_LT(h.Save().CoinsData.TotalCoins(), 620);
        EXPECT_EQ(h.BusyCells(), 1);
        EXPECT_EQ(h.Dragons().size(), 1u);
        EXPECT_EQ(h.Dragons()[0]->Index, 0);
        EXPECT_FALSE(h.Save().Tutorial.IsFirstInitializeTutorial);
        h.game.LoadScene("Merge");  // a second visit in the same run
        h.game.StepSeconds(2.3);
        EXPECT_LT(h.Save().CoinsData.TotalCoins(), 620);
        EXPECT_EQ(h.BusyCells(), 1);
    }
    HangarGame again({.dataDir = dir.Path()});  // and after a restart
    again.Open();
    EXPECT_LT(again.Save().CoinsData.TotalCoins(), 620);
    EXPECT_EQ(again.BusyCells(), 1);
}

TEST(TutorialPurse, NoneBeforeAnyMatchAndNoneForAPlayerWhoBoughtAlready) {
    HangarGame fresh;
    fresh.Open();
    EXPECT_FLOAT_EQ(fresh.Save().CoinsData.TotalCoins(), 0);
    EXPECT_TRUE(fresh.Save().Tutorial.IsFirstInitializeTutorial);
    EXPECT_FALSE(Tutorial(fresh).PanelsShown(0)) << "the steps begin with the purse";

    HangarGame bought;
    bought.Save().FirstStart = 0;
    bought.Save().SkinsData.CurrentStep = 2;
    bought.Open();
    EXPECT_FLOAT_EQ(bought.Save().CoinsData.TotalCoins(), 0);
    EXPECT_EQ(bought.Save().Tutorial.CurrentStep, 4) << "someone who bought knows the hangar";
}

TEST(TutorialSteps, ASavedStepOutOfRangeIsClamped) {
    for (auto [saved, clamped] : {std::pair{99, 4}, std::pair{-3, 0}}) {
        HangarGame h;
        h.Save().Tutorial.CurrentStep = saved;
        h.Open();
        EXPECT_EQ(h.Save().Tutorial.CurrentStep, clamped) << saved;
    }
}

// Sets a player at step `step` with the fields it needs, opens the hangar, and finishes
// the step by its own way (done) or by skipping; returns the analytics lines.
std::string FinishStep(int step, bool done) {
    HangarGame h;
    h.Save().Tutorial.CurrentStep = step;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    sftest::SetCoins(h.Save(), 1000);
    if (step == 1) {
        h.PutDragon(0, 0);
        h.PutDragon(1, 0);
    }
    if (step == 2) {
        h.Save().SkinsData.IndexSkin = 3;
        h.Save().SkinsData.TotalIndexSkin = 3;
        h.PutDragon(0, 1);
    }
    h.Open();
    auto& t = Tutorial(h);
    auto& info = t.tutorialSteps[static_cast<size_t>(step)];
    h.game.Step(2);
    switch (step) {
        case 0:
            EXPECT_TRUE(t.PanelsShown(0));
            (done ? info.ButtonDone : info.ButtonSkip[0]).Get()->Press();
            break;
        case 1:
            EXPECT_TRUE(t.PanelsShown(1));
            if (done) h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
            else h.game.Click(Centre(*info.ButtonSkip[0].Get()));  // the press does not hide the button
            h.game.StepSeconds(0.6);
            break;
        case 2: {
            h.game.Step(2);
            EXPECT_TRUE(t.PanelsShown(2));
            h.game.Click(Centre(*h.Shop().buyButton.Get()));  // a press on the interface
            EXPECT_EQ(h.Save().Tutorial.CurrentStep, 2) << "a press on the interface is no skip";
            auto* showcase = h.game.Scene().Find("Showcase");
            if (done) h.DragTo(h.CellOnScreen(0), h.ScreenOf(showcase->transform().Position()));
            else h.game.Click(h.ScreenOf({-3, 0, -3}));  // the empty field
            h.game.StepSeconds(0.6);
            break;
        }
        case 3:
            h.game.StepSeconds(1.1);
            EXPECT_TRUE(t.PanelsShown(3));
            if (done) h.game.Click(Centre(*t.bttnStepFour.Get()));
            else h.game.Click(Centre(*info.ButtonSkip[0].Get()));
            break;
        case 4:
            h.game.StepSeconds(20);
            h.game.Click(h.ScreenOf({-3, 0, -3}));  // a touch keeps the hint away
            h.game.StepSeconds(20);
            EXPECT_FALSE(t.PanelsShown(4));
            h.game.StepSeconds(5.5);
            EXPECT_TRUE(t.PanelsShown(4));
            h.game.Click(done ? Centre(*t.buyButton.Get()) : h.ScreenOf({-3, 0, -3}));
            EXPECT_FALSE(t.PanelsShown(4));
            break;
    }
    h.game.Step(2);
    EXPECT_EQ(h.Save().Tutorial.CurrentStep, step < 4 ? step + 1 : 4) << "step " << step << (done ? " done" : " skip");
    h.game.Quit();
    return Analytics(h);
}

TEST(TutorialSteps, ATapPressedAndReleasedInOneFrameKeepsTheIdleHintAway) {
    HangarGame h;
    h.Save().Tutorial.CurrentStep = 4;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    h.Open();
    auto& t = Tutorial(h);
    h.game.StepSeconds(20);
    const sf::Vec2 field = h.ScreenOf({-3, 0, -3});
    h.game.input().InjectPointerDown(field);  // down and up before the frame that reads them
    h.game.input().InjectPointerUp(field);
    h.game.Step();
    h.game.StepSeconds(20);
    EXPECT_FALSE(t.PanelsShown(4)) << "the tap counted as a press";
    h.game.StepSeconds(5.5);
    EXPECT_TRUE(t.PanelsShown(4));
}

TEST(TutorialSteps, EachStepFinishesByItsOwnWayAndBySkip) {
    const char* names[] = {"welcome", "merge", "choose", "button", "buy"};
    for (int step = 0; step < TutorialSteps::StepCount; ++step)
        for (bool done : {true, false}) {
            const std::string lines = FinishStep(step, done);
            const std::string expected = "\"step" + std::to_string(step + 1) + "_" + names[step] + "\":\"" +
                                         (done ? "done" : "skip") + "\"";
            EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
            EXPECT_EQ(lines.find(done ? "\"skip\"" : "\"done\""), std::string::npos) << lines;
        }
}

// A window opened over a step (the tasks) hides the step's strip, which would show
// through the window's card; closing it brings the strip back.
TEST(TutorialSteps, AnOpenWindowHidesTheStepsStripUntilItCloses) {
    HangarGame h;
    h.Save().Tutorial.CurrentStep = 1;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    h.Open();
    auto stripDrawn = [&] {
        h.game.Step(2);
        auto* label = h.game.Scene().Find("TutorialMerge")->transform().Find("Strip/Text");
        const std::string text = label->gameObject().GetComponent<sf::Text>()->text;
        for (const auto& item : h.game.engine().Get<sf::Graphics>()->LastDrawList().items)
            if (item.text == text) return true;
        return false;
    };
    EXPECT_TRUE(stripDrawn());
    auto* tasks = h.game.engine().FindObjectOfType<Tasks>();
    tasks->openWindow.Get()->Press();
    EXPECT_FALSE(stripDrawn());
    tasks->closeWindow.Get()->Press();
    h.game.StepSeconds(0.5);
    EXPECT_TRUE(stripDrawn());
    EXPECT_TRUE(Tutorial(h).PanelsShown(1)) << "the step itself goes on";
}

// With one dragon there is nothing to merge: the step asks for a second dragon first,
// and asks for the merge once two of a level stand on the field.
TEST(TutorialSteps, TheMergeStepAsksToBuyFirstWhileThereIsNoPair) {
    HangarGame h;
    h.Save().Tutorial.CurrentStep = 1;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    h.PutDragon(0, 0);
    h.Open();
    auto* label = h.game.Scene().Find("TutorialMerge")->transform().Find("Strip/Text")->gameObject().GetComponent<sf::Text>();
    auto* loc = h.game.engine().Get<sf::Localization>();
    h.game.Step(2);
    EXPECT_EQ(label->text, loc->GetTerm("Tutorial Merge Buy First"));
    h.PutDragon(1, 0);  // a second one, as a purchase puts it
    h.Controller().CreateSkin(0, h.Save().CellData.Cells[1]);
    h.game.Step(2);
    EXPECT_EQ(label->text, loc->GetTerm("Tutorial Merge"));
}

TEST(TutorialSteps, APlayerPastLevelThreeGetsTheChoiceOnceACellIsFree) {
    HangarGame h;
    h.Save().Tutorial.CurrentStep = 2;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    h.Save().SkinsData.IndexSkin = 6;  // past 3: the step must still start
    h.Save().SkinsData.TotalIndexSkin = 6;
    for (size_t i = 0; i < 12; ++i) h.PutDragon(i, 5);  // every open cell busy, no level-2 dragon
    h.Open();
    auto& t = Tutorial(h);
    h.game.Step(3);
    EXPECT_FALSE(t.PanelsShown(2)) << "nothing to point at yet";
    EXPECT_EQ(h.Dragons().size(), 12u);
    h.DragTo(h.CellOnScreen(0), h.TrashOnScreen());  // frees a cell
    h.game.StepSeconds(0.6);
    h.game.Step(3);
    EXPECT_TRUE(t.PanelsShown(2));
    bool levelTwo = false;
    for (auto* d : h.Dragons()) levelTwo = levelTwo || d->Index == 1;
    EXPECT_TRUE(levelTwo) << "a level-2 dragon is placed to be chosen";
}

TEST(TutorialSteps, TheWelcomeCardIsAQueuedWindowTheBuiltInPlayerPressesNextOn) {
    HangarGame h({.autoplay = true});
    h.Save().FirstStart = 0;  // back from the first match
    h.game.LoadScene("Merge");
    h.game.Step(3);
    auto* card = h.game.Scene().Find("TutorialWelcome");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->GetComponent<ModalWindow>()->IsQueued()) << "it waits for the loading cover";
    ASSERT_TRUE(h.game.StepUntil([&] { return h.Save().Tutorial.CurrentStep == 1; }, 5));
    h.game.Quit();
    EXPECT_NE(Analytics(h).find("\"step1_welcome\":\"done\""), std::string::npos);
}

// The built-in player's other actions (the chest, a claimable task behind the step-4
// button) must not tap the field or the button while a step waits: it walks every step
// to "done" itself.
TEST(TutorialSteps, TheBuiltInPlayerFinishesEveryStepWhileOtherFeaturesWantItsTaps) {
    HangarGame h({.autoplay = true});
    h.Save().FirstStart = 0;
    h.Save().Tutorial.CurrentStep = 1;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    h.Save().SkinsData.IndexSkin = 3;
    h.Save().SkinsData.TotalIndexSkin = 3;
    h.Save().TaskData.MergeDaily = 10;  // a reward waiting behind the tasks button
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.game.LoadScene("Merge");
    // The built-in player stays up to four minutes a visit: the idle hint of step 5 shows
    // once it has nothing left to buy or merge.
    ASSERT_TRUE(h.game.StepUntil([&] {
        return h.Save().Tutorial.CurrentStep == 4 && Analytics(h).find("step5_buy") != std::string::npos;
    }, 200))
        << Analytics(h);
    const std::string lines = Analytics(h);
    for (const char* step : {"step2_merge", "step3_choose", "step4_button", "step5_buy"})
        EXPECT_NE(lines.find("\"" + std::string(step) + "\":\"done\""), std::string::npos) << step << "\n" << lines;
    EXPECT_EQ(lines.find("\"skip\""), std::string::npos) << lines;
}

// A new dragon level sends the built-in player to the arena at once, except while the
// tutorial's steps are under way: it stays and follows them.
TEST(TutorialSteps, TheBuiltInPlayerStaysForTheStepsWhenANewLevelWouldSendItToTheArena) {
    HangarGame h({.autoplay = true});
    h.Save().FirstStart = 0;
    h.Save().Tutorial.CurrentStep = 1;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.game.LoadScene("Merge");
    ASSERT_TRUE(h.game.StepUntil([&] { return h.Save().Tutorial.CurrentStep == 2; }, 30)) << "the merge step";
    EXPECT_EQ(h.Save().SkinsData.IndexSkin, 1) << "a new level";
    // Its windows closed (the new-level card waits out its own hook), it would go at once.
    auto& scenes = h.game.engine().scenes();
    EXPECT_FALSE(h.game.StepUntil([&] { return scenes.ActiveBuildIndex() != SceneOrder::Merge; }, 40))
        << "left the steps for the arena";
}

TEST(TutorialSteps, TheBuiltInPlayerBuysNothingForAWhileAfterANewLevelOfTheSteps) {
    // The steps' first levels would otherwise come seconds apart and the first one after
    // a match several times slower.
    HangarGame h({.autoplay = true});
    h.Save().FirstStart = 0;
    h.Save().Tutorial.CurrentStep = 1;
    h.Save().Tutorial.IsFirstInitializeTutorial = false;
    sftest::SetCoins(h.Save(), 5000);
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.game.LoadScene("Merge");
    auto& engine = h.game.engine();
    int taps = 0;  // the offer's BUY only: the mini shop's own window sells at its own pace
    auto* buy = engine.FindObjectOfType<ShopController>()->buyButton.Get();
    ASSERT_NE(buy, nullptr);
    auto counted = buy->onClick.Subscribe([&] { ++taps; });
    ASSERT_TRUE(h.game.StepUntil([&] { return h.Save().SkinsData.IndexSkin == 1; }, 30)) << "the merge";
    const float pause = engine.FindObjectOfType<HangarAutoplay>()->stayLevelPause;
    EXPECT_FALSE(h.game.StepUntil([&] { return taps > 0; }, pause - 2)) << "bought right after the new level";
}

}  // namespace
}  // namespace skyfang

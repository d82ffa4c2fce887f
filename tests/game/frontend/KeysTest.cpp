// The back key, rebound steering keys and the arena's steering hint.
#include <gtest/gtest.h>

#include "engine/i18n/Localization.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/frontend/ChangeName.hpp"
#include "game/frontend/KeysPanel.hpp"
#include "game/frontend/LanguagePanel.hpp"
#include "game/frontend/SettingsBar.hpp"
#include "game/frontend/SettingsPanel.hpp"
#include "game/frontend/SteerHint.hpp"
#include "FrontendFixture.hpp"

namespace skyfang {
namespace {

using sftest::FrontendGame;

// Holds the key for one frame and releases it for the next, so that a second Tap of the same key
// counts as a new press.
void Tap(sftest::HeadlessGame& game, sf::Key key) {
    game.input().InjectKey(key, true);
    game.Step();
    game.input().InjectKey(key, false);
    game.Step();
}

TEST(BackKey, EscapeClosesTheTopWindowThenTheNextInTheHangar) {
    FrontendGame f;
    f.OpenHangar();
    auto* card = f.Find<SettingsPanel>();
    auto* name = f.Find<ChangeName>();
    auto* bar = f.Find<SettingsBar>();
    bar->openPanel.Get()->Press();
    // Gives the bar time to finish moving before the key is sent, and again after it.
    f.game.StepSeconds(0.4);
    Tap(f.game, sf::Key::Escape);
    f.game.StepSeconds(0.4);
    EXPECT_FALSE(bar->IsOpen()) << "the bar first";

    // The order of opening matters: the name window comes second, so it is on top and has to close
    // first.
    card->panels[0].Get()->GetComponent<ModalWindow>()->Open();
    name->window.Get()->GetComponent<ModalWindow>()->Open();
    f.game.Step();
    Tap(f.game, sf::Key::Escape);
    EXPECT_FALSE(name->window.Get()->ActiveSelf()) << "the window opened last";
    EXPECT_TRUE(card->IsOpen());
    // Tap handles keyboard keys only, so the gamepad press and release are written out here.
    f.game.input().InjectGamepadButton(sf::GamepadButton::Back, true);
    f.game.Step();
    f.game.input().InjectGamepadButton(sf::GamepadButton::Back, false);
    f.game.Step();
    EXPECT_FALSE(card->IsOpen()) << "the gamepad's Back does the same";
    Tap(f.game, sf::Key::Escape);  // nothing open: nothing happens
    EXPECT_FALSE(f.game.engine().QuitRequested());
    EXPECT_EQ(f.game.engine().ActiveScene().Name(), "Merge");
}

TEST(BackKey, OneEscapeClosesTheOpenLanguageListAloneThenTheCard) {
    FrontendGame f;
    f.OpenHangar();
    auto* card = f.Find<SettingsPanel>();
    card->panels[0].Get()->GetComponent<ModalWindow>()->Open();
    f.game.Step();
    auto* list = f.Find<ChooseLanguage>();
    // The list opens inside the card, so two things are open and each press has to close one, the
    // inner one first.
    list->Toggle();
    f.game.Step();
    ASSERT_TRUE(list->IsOpen());
    Tap(f.game, sf::Key::Escape);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_TRUE(card->IsOpen()) << "one press closes one thing";
    Tap(f.game, sf::Key::Escape);
    EXPECT_FALSE(card->IsOpen());
}

TEST(BackKey, EscapePausesAMatchAndResumesItAndDoesNothingOnTheConsentScreen) {
    FrontendGame f;
    f.game.LoadScene("consent");
    f.game.Step(3);
    Tap(f.game, sf::Key::Escape);
    f.game.Step(3);
    EXPECT_EQ(f.game.engine().ActiveScene().Name(), "consent");
    EXPECT_FALSE(f.game.engine().QuitRequested());

    f.game.LoadScene("beach");
    auto* manager = f.Find<GameManager>();
    // The match reaches Tutorial by itself, within 15 s at most; GameSetState then starts play,
    // the state from which Escape can pause.
    ASSERT_TRUE(f.game.StepUntil([&] { return manager->State() == GameState::Tutorial; }, 15));
    manager->GameSetState();
    f.game.Step();
    Tap(f.game, sf::Key::Escape);
    EXPECT_EQ(manager->State(), GameState::Settings);
    Tap(f.game, sf::Key::Escape);
    EXPECT_EQ(manager->State(), GameState::Game);

    // Another window takes the focus: the match pauses and its clock stands still.
    const float before = f.Find<TimerManager>()->CurrentTime();
    // Losing focus has to leave the match in Settings after focus returns, so play goes on only
    // when the player resumes it. The clock must match the value read before the three seconds.
    f.game.engine().SetAppPaused(true);
    f.game.StepSeconds(3);
    f.game.engine().SetAppPaused(false);
    f.game.Step();
    EXPECT_EQ(manager->State(), GameState::Settings);
    EXPECT_FLOAT_EQ(f.Find<TimerManager>()->CurrentTime(), before);
    Tap(f.game, sf::Key::Escape);
    EXPECT_EQ(manager->State(), GameState::Game);
}

TEST(Keys, AReboundKeySteersTheDragonAndSurvivesARestart) {
    // Declared outside the block so that the directory outlives the first game, which is destroyed
    // at the block's end before the second one opens the same data.
    sftest::TempDir dir;
    {
        FrontendGame f({.dataDir = dir.Path()});
        f.OpenHangar();
        f.OpenSettingsCard();
        auto* keys = f.Find<KeysPanel>();
        ASSERT_TRUE(keys);
        auto& upSlot = keys->slots[0];  // Up, first slot (W)
        ASSERT_EQ(upSlot.action, sf::KeyAction::Up);
        EXPECT_EQ(upSlot.label.Get()->text, "W");
        // Pressing a slot makes it wait, and the next key tapped becomes its binding instead of
        // acting in the game.
        upSlot.button.Get()->Press();
        f.game.Step();
        Tap(f.game, sf::Key::I);
        EXPECT_EQ(upSlot.label.Get()->text, "I");
        EXPECT_EQ(f.game.input().Bindings().Get(sf::KeyAction::Up, 0), sf::Key::I);

        // Binding Escape to a slot while waiting is a binding, not a back press.
        auto& backSlot = keys->slots[8];
        ASSERT_EQ(backSlot.action, sf::KeyAction::Back);
        backSlot.button.Get()->Press();
        f.game.Step();
        Tap(f.game, sf::Key::Q);
        // Q has just become the back key, but the tap that bound it must not also close the card.
        EXPECT_TRUE(f.Find<SettingsPanel>()->IsOpen());
        EXPECT_EQ(f.game.input().Bindings().Get(sf::KeyAction::Back, 0), sf::Key::Q);
    }
    FrontendGame again({.dataDir = dir.Path()});
    EXPECT_EQ(again.game.input().Bindings().Get(sf::KeyAction::Up, 0), sf::Key::I);
    EXPECT_EQ(again.game.input().Bindings().Get(sf::KeyAction::Up, 1), sf::Key::Up) << "the other slot stays";
    again.game.LoadScene("beach");
    auto* manager = again.Find<GameManager>();
    ASSERT_TRUE(again.game.StepUntil([&] { return manager->State() == GameState::Tutorial; }, 15));
    auto* stick = again.Find<sf::Joystick>();
    ASSERT_TRUE(stick);
    again.game.input().InjectKey(sf::Key::I, true);
    again.game.Step(2);
    EXPECT_GT(stick->Vertical(), 0.9f);
    again.game.input().InjectKey(sf::Key::I, false);
    again.game.input().InjectKey(sf::Key::W, true);
    again.game.Step(2);
    EXPECT_EQ(stick->Vertical(), 0) << "W no longer steers";
    // The hint names the keys as bound, since keys were used last.
    auto* hint = again.Find<SteerHint>();
    ASSERT_TRUE(hint);
    again.game.Step();
    // Up is named by its new first key, I, while the other three directions keep their defaults.
    EXPECT_EQ(hint->GetComponent<sf::Text>()->text, "Press I A S D to fly");
}

TEST(Keys, TheTextFormKeepsDefaultsWhereItCannotBeRead) {
    sf::KeyBindings b;
    // Each entry is read alone: Up takes both keys, Left keeps A in place of the unknown name, the
    // part without an equals sign is skipped, and Back with nothing after the sign is cleared.
    b.FromText("Up=I,Up;Left=Nope,Left;garbage;Back=");
    EXPECT_EQ(b.Get(sf::KeyAction::Up, 0), sf::Key::I);
    EXPECT_EQ(b.Get(sf::KeyAction::Left, 0), sf::Key::A) << "an unknown key name keeps the slot";
    EXPECT_EQ(b.Get(sf::KeyAction::Back, 0), sf::Key::Unknown) << "an empty slot is empty";
    sf::KeyBindings c;
    // c starts from the defaults, so the text has to record the emptied Back slot too, or c would
    // keep its default key there and write a different text.
    c.FromText(b.ToText());
    EXPECT_EQ(c.ToText(), b.ToText());
    b.Set(sf::KeyAction::Down, 0, sf::Key::I);
    EXPECT_EQ(b.Get(sf::KeyAction::Up, 0), sf::Key::Unknown) << "one key does one thing";
}

}  // namespace
}  // namespace skyfang

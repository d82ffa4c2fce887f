// The built-in player's window registry: a player per window id, one patience rule, and
// the hangar's player using it on whatever window is on top.
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/autoplay/HangarAutoplay.hpp"
#include "game/autoplay/WindowPlayers.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/scenes/HangarUiKit.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/HangarFixture.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

ModalWindow& TestWindow(HangarGame& h, const char* name) {
    HangarUi ui{h.game.Scene()};
    return ui.Window(name, {400, 300}, ModalWindow::OrderDefault).window;
}

WindowPlayers& PlayersOf(HangarGame& h) {
    auto* autoplay = h.game.engine().FindObjectOfType<HangarAutoplay>();
    EXPECT_TRUE(autoplay && autoplay->Windows());
    return *autoplay->Windows();
}

// The rule itself, on a window nothing else plays.
TEST(WindowPlayers, PlayerWhilePatientGiveUpOnceThenClose) {
    HangarGame h;
    h.Open();
    ModalWindow& w = TestWindow(h, "Offer");
    WindowPlayers players;
    int looks = 0, gaveUp = 0;
    players.Add("Offer", [&](ModalWindow&) { ++looks; }, [&](ModalWindow&) { ++gaveUp; });
    w.Open();
    h.game.Step();
    const double opened = w.OpenedAt();
    players.Play(w, opened + 1);
    players.Play(w, opened + WindowPlayers::Patience - 0.1);
    EXPECT_EQ(looks, 2);
    players.Play(w, opened + WindowPlayers::Patience);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_TRUE(w.IsOpen()) << "the give-up's press gets a look to land";
    players.Play(w, opened + WindowPlayers::Patience + 0.3);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_FALSE(w.IsOpen());

    // A window without a player is closed at the first look.
    ModalWindow& other = TestWindow(h, "Unknown");
    other.Open();
    h.game.Step();
    players.Play(other, other.OpenedAt());
    EXPECT_FALSE(other.IsOpen());
}

TEST(WindowPlayers, AFirstLookPlayerActsOncePerOpening) {
    HangarGame h;
    h.Open();
    ModalWindow& w = TestWindow(h, "Card");
    WindowPlayers players;
    int acts = 0;
    players.Add("Card", WindowPlayers::FirstLook([&] { ++acts; }));
    for (int opening = 0; opening < 2; ++opening) {
        w.Open();
        h.game.StepSeconds(0.5);
        for (int i = 0; i < 3; ++i) players.Play(w, w.OpenedAt() + i);
        w.Close();
        h.game.Step();
    }
    EXPECT_EQ(acts, 2);
}

TEST(WindowPlayers, TheHangarsPlayerPlaysTheTopWindowByItsId) {
    HangarGame h({.autoplay = true});
    h.Open();
    h.Controller().unlockedPanel.Get()->SetActive(true);
    EXPECT_TRUE(ModalWindow::AnyOpen(h.game.engine()));
    ModalWindow& w = TestWindow(h, "Claim");
    int used = 0;
    PlayersOf(h).Add("Claim", [&](ModalWindow& window) {
        ++used;
        window.Close();
    });
    w.Queue();
    h.game.StepSeconds(2);
    EXPECT_FALSE(h.Controller().PanelOpen()) << "the new-level panel's own player pressed its button";
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(w.IsOpen());
}

// A player that never gets its window closed (a failed video, a button that stays off)
// must not hold a long autoplay run for ever.
TEST(WindowPlayers, TheHangarsPlayerClosesAWindowItsPlayerLeavesOpenAfterThePatience) {
    HangarGame h({.ads = "fail", .autoplay = true});
    h.Open();
    ModalWindow& w = TestWindow(h, "Stuck");
    int used = 0;
    PlayersOf(h).Add("Stuck", [&](ModalWindow&) { ++used; });
    w.Open();
    h.game.StepSeconds(WindowPlayers::Patience - 2);
    EXPECT_TRUE(w.IsOpen());
    EXPECT_GT(used, 1);
    h.game.StepSeconds(3);
    EXPECT_FALSE(w.IsOpen());
}

}  // namespace
}  // namespace skyfang

// The scene builders: each scene builds, wires every link its parts must have (a missing
// one fails SF_ASSERT, fatal in tests), and opens and closes its windows and panels.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Joystick.hpp"
#include "game/arena/ArenaContext.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Panel.hpp"
#include "game/autoplay/ArenaAutoplay.hpp"
#include "game/autoplay/HangarAutoplay.hpp"
#include "game/autoplay/ResultsAutoplay.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/windows/ModalWindow.hpp"
#include "support/HeadlessGame.hpp"

namespace skyfang {
namespace {

using sftest::HeadlessGame;

// Every link of the arena's context that every arena scene has.
void ExpectArenaWired(const ArenaContext& a, const std::string& scene) {
    // The survival link is left out because only survival scenes have it; the caller checks it
    // against the kind of scene.
    EXPECT_TRUE(a.manager) << scene;
    EXPECT_TRUE(a.clock) << scene;
    EXPECT_TRUE(a.items) << scene;
    EXPECT_TRUE(a.bots) << scene;
    EXPECT_TRUE(a.board) << scene;
    EXPECT_TRUE(a.boosters) << scene;
    EXPECT_TRUE(a.player) << scene;
    EXPECT_TRUE(a.levels) << scene;
    EXPECT_TRUE(a.kills) << scene;
    EXPECT_TRUE(a.splash) << scene;
    EXPECT_TRUE(a.joystick) << scene;
}

TEST(SceneBuilders, EachArenaHandsEveryPartOneCompleteContext) {
    for (auto& e : SceneOrder::Table) {
        // Walks the game's own scene table, so an arena added there is tested without a change
        // here. Scenes that are neither arena nor survival are skipped.
        if (!SceneOrder::IsArena(e.buildIndex) && !SceneOrder::IsSurvival(e.buildIndex)) continue;
        const std::string name(e.name);
        // A new game per scene keeps objects of the last arena out of the searches below. Autoplay
        // is on because the built-in players are checked too.
        HeadlessGame game({.autoplay = true});
        game.LoadScene(name);
        game.StepSeconds(0.5);
        auto parts = game.engine().FindObjectsOfType<ArenaPart>(true);
        ASSERT_FALSE(parts.empty()) << name;
        const ArenaLinks links = parts.front()->arena;
        ASSERT_TRUE(links) << name;
        // Compares the links themselves, not their contents: a part with its own equal copy of the
        // context would fail.
        for (auto* p : parts) EXPECT_EQ(p->arena, links) << name << ": one context for every part";
        ExpectArenaWired(*links, name);
        // Works in both directions: a survival scene without the link fails, and so does an
        // ordinary arena that has one.
        EXPECT_EQ(static_cast<bool>(links->survival), SceneOrder::IsSurvival(e.buildIndex)) << name;
        // The manager keeps its own link to the joystick, which must lead to the same object as
        // the one in the context.
        EXPECT_EQ(links->manager->joystick.Get(), links->joystick.Get()) << name;
        // The built-in players got their links too.
        auto* arenaPlayer = game.engine().FindObjectOfType<ArenaAutoplay>(true);
        ASSERT_TRUE(arenaPlayer) << name;
        EXPECT_TRUE(arenaPlayer->ads && arenaPlayer->boardView) << name;
        auto* results = game.engine().FindObjectOfType<ResultsAutoplay>(true);
        ASSERT_TRUE(results) << name;
        EXPECT_TRUE(results->manager && results->stars) << name;
        EXPECT_EQ(results->panels.size(), 2u) << name;
    }
}

// Each state shows exactly the panels added for it, and every panel knows its manager.
TEST(SceneBuilders, TheArenaSwitchesItsPanelsByState) {
    HeadlessGame game;
    game.LoadScene("beach");
    game.Step();
    auto* manager = game.engine().FindObjectOfType<GameManager>(true);
    ASSERT_TRUE(manager);
    ASSERT_GE(manager->panels.size(), 6u);
    // A panel counts as shown once one of its objects is active. Empty links are passed over, and
    // a panel without objects counts as hidden.
    auto shown = [](const Panel& p) {
        for (auto& o : p.panels)
            if (o && o->ActiveSelf()) return true;
        return false;
    };
    for (GameState s : {GameState::Start, GameState::Tutorial, GameState::Game, GameState::Settings}) {
        ASSERT_TRUE(manager->SetState(s)) << GameStateName(s);
        // Starts again for each state. If several entries carry the same state, only the first is
        // expected to be shown: for two Game entries the flag gives true, then false.
        bool first = true;
        for (auto& p : manager->panels) {
            ASSERT_TRUE(p.panel);
            EXPECT_EQ(p.panel->manager.Get(), manager);
            const bool expected = p.state == s && first;
            // Must follow the line above, which still needs the old value; cleared earlier, no
            // panel would be expected at all.
            if (p.state == s) first = false;
            EXPECT_EQ(shown(*p.panel), expected) << p.panel->gameObject().name << " in " << GameStateName(s);
        }
    }
}

TEST(SceneBuilders, TheHangarWiresItsPlayerAndOpensAndClosesEveryWindow) {
    HeadlessGame game({.autoplay = true});
    game.LoadScene("Merge");
    game.StepSeconds(0.5);
    auto* player = game.engine().FindObjectOfType<HangarAutoplay>(true);
    ASSERT_TRUE(player);
    const HangarFeatures& f = player->features;
    EXPECT_TRUE(f.merge && f.shop && f.tasks && f.gifts && f.wheel && f.speedUp && f.diamonds && f.offline &&
                f.book && f.miniShop && f.chest && f.evolution && f.rateUs && f.noMoney && f.tutorial);
    EXPECT_TRUE(player->loader);
    ASSERT_TRUE(player->Windows());
    auto windows = game.engine().FindObjectsOfType<ModalWindow>(true);
    // Matches the 16 names listed at the end of this test; the hangar may build more windows than
    // that.
    ASSERT_GE(windows.size(), 16u);
    for (auto* w : windows) {
        while (ModalWindow::CloseTop(game.engine())) game.Step();
        // The loop above has closed whatever was still open, with a step after each, until
        // CloseTop found nothing more. Without that, a window left over from the half second of
        // play or the last round could take the top place from this one.
        w->Open();
        game.Step();
        EXPECT_TRUE(w->IsOpen()) << w->id;
        EXPECT_EQ(ModalWindow::Top(game.engine()), w) << w->id;
        w->Close();
        // The window gets one step to act on Close before its state is read, as it did after Open.
        game.Step();
        EXPECT_FALSE(w->IsOpen()) << w->id;
    }
    // Every window the built-in player is meant to use has its player.
    for (const char* id : {"DiamondShop", "MergeReward", "SpeedUpOffer", "OfflineEarnings", "WheelWindow", "ChestOffer",
                           "ChestCoins", "ChestDiamonds", "NoMoneyPanel", "GiftWindow", "TasksWindow", "PanelEvolution",
                           "RateUsWindow", "MiniShop", "TutorialWelcome", "NewLevelPanel"}) {
        // Checks the pairing from both sides: the built-in player must know the id, and a window
        // with that id must exist in the scene. A renamed window therefore fails here instead of
        // being silently left out of the play.
        EXPECT_TRUE(player->Windows()->Has(id)) << id;
        bool built = false;
        for (auto* w : windows) built = built || w->id == id;
        EXPECT_TRUE(built) << id << ": a player for a window the hangar does not build";
    }
}

TEST(SceneBuilders, TheFrontScenesBuild) {
    for (const char* name : {"consent", "MergeLogo"}) {
        HeadlessGame game({.autoplay = true});
        game.LoadScene(name);
        game.Step();
        // After one step with autoplay on, the scene must still be the one loaded, so a front
        // scene that failed to load or moved on at once would show here.
        EXPECT_EQ(game.Scene().Name(), name);
    }
}

}  // namespace
}  // namespace skyfang

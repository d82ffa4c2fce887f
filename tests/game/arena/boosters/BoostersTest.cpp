/*
 * Runs the whole game headless on the beach map and checks the boosters: which kinds are placed at
 * a given rank, how long their effects last and how the panels behave around them. Enter() loads
 * the map and steps past the countdown, then stores pointers that the tests use to start effects
 * directly on the trigger, without a pick-up. Most checks step the clock to just before and just
 * after the end of an effect. The fixture's pointers belong to the current game and are replaced
 * by the next Enter().
 */
#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/abilities/BotCollider.hpp"
#include "game/arena/boosters/BoosterCollider.hpp"
#include "game/arena/boosters/Boosters.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using namespace skyfang;

sftest::GameSetup WithSwitch(bool unlockAll) {
    sftest::GameSetup s;
    if (unlockAll)
        s.prepare = [](const std::filesystem::path& dir) {
            // The switch is a file in the directory handed to prepare. Without unlockAll no
            // prepare step is set, so the game runs by rank alone.
            std::ofstream(dir / "skyfangclashtest.json") << R"({"UnlockAllBoosters":true})";
        };
    return s;
}

// The beach map of the whole game with the player at a given rank.
struct BoosterArena : testing::Test {
    std::unique_ptr<sftest::HeadlessGame> game;
    Boosters* boosters = nullptr;
    BoosterCollider* trigger = nullptr;
    Player* player = nullptr;
    GameManager* manager = nullptr;

    void Enter(int rank, bool unlockAll = false) {
        game = std::make_unique<sftest::HeadlessGame>(WithSwitch(unlockAll));
        // The rank goes into the save before the scene loads, because boosters are placed
        // according to it while the map starts.
        DataSaver::Instance(game->engine())->Saver.Star.CurrentLevel = rank;
        game->LoadScene(SceneOrder::Beach);
        game->Step(2);
        // Past the start countdown: boosters are picked up while the match clock runs.
        manager = game->engine().FindObjectOfType<GameManager>(true);
        ASSERT_TRUE(manager);
        // Stops at the first running state, or after 600 frames so that a match that never starts
        // fails instead of hanging.
        for (int i = 0; i < 600 && !IsRunning(manager->State()); ++i) game->Step(1);
        ASSERT_TRUE(IsRunning(manager->State()));
        boosters = game->engine().FindObjectOfType<Boosters>(true);
        trigger = game->engine().FindObjectOfType<BoosterCollider>(true);
        player = game->engine().FindObjectOfType<Player>(true);
        ASSERT_TRUE(boosters && trigger && player);
    }
    // A player who never steers is soon eaten by the map's bots: a test that runs the
    // clock for long takes them out first, so the player it reads is still there.
    void ClearBots() {
        for (AggressiveBot* bot : game->engine().FindObjectsOfType<AggressiveBot>(true))
            game->engine().Destroy(bot->gameObject());
        // One frame lets the removal of the bots take effect before the test goes on.
        game->Step(1);
    }
    std::vector<std::string> PlacedNames() {
        std::vector<std::string> names;
        // The handles point at the visuals, and the name of the kind is on the parent object. A
        // handle whose visual is gone is skipped, so the result lists only boosters still lying on
        // the map.
        for (auto& h : boosters->Placed())
            if (auto* visual = h.Get()) names.push_back(visual->transform().Parent()->gameObject().name);
        return names;
    }
    // Uses the enum value as an index, so BoostersList must be in the order of BoosterType.
    const Booster& Kind(BoosterType t) { return boosters->BoostersList[static_cast<size_t>(t)]; }
};

TEST_F(BoosterArena, PlacementFollowsTheRank) {
    Enter(0);
    EXPECT_TRUE(PlacedNames().empty()) << "below the speed booster's rank nothing is placed";

    // Each Enter() starts a new game, so nothing placed for the earlier rank is counted here.
    Enter(2);  // speed open, double and immunity not yet
    auto names = PlacedNames();
    EXPECT_EQ(static_cast<int>(names.size()), boosters->count);
    for (auto& n : names) EXPECT_EQ(n, "BoosterSpeed");

    // The same rank 0 that placed nothing above now fills the map, so the difference comes from
    // the switch alone.
    Enter(0, true);
    names = PlacedNames();
    EXPECT_EQ(static_cast<int>(names.size()), boosters->count);
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](auto& n) { return n != "BoosterSpeed"; }));
}

TEST_F(BoosterArena, ASecondDoubleSharesTheTimeAndTheMultiplierReturnsToOne) {
    Enter(4);
    const Booster& dbl = Kind(BoosterType::Double);
    trigger->StartEffect(dbl);
    EXPECT_EQ(player->CoeffScore(), 2);
    trigger->StartEffect(dbl);
    EXPECT_EQ(player->CoeffScore(), 4);
    // Twice TimeActive on the clock, run down by two countdowns: both end at TimeActive.
    game->StepSeconds(dbl.TimeActive - 0.5);
    EXPECT_EQ(player->CoeffScore(), 4);
    game->StepSeconds(1.0);
    EXPECT_EQ(player->CoeffScore(), 1);
}

TEST_F(BoosterArena, SpeedShowsItsCountdownAndEnds) {
    Enter(4);
    const Booster& speed = Kind(BoosterType::Speed);
    trigger->StartEffect(speed);
    auto* panel = boosters->speedBoosterPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetComponentInChildren<sf::Text>(true)->text,
              BoosterCollider::Countdown(speed.TimeActive));
    EXPECT_TRUE(player->speedUp);
    // The 0.2 s on top carry the check past the last frame of the effect, so rounding of the steps
    // cannot decide it.
    game->StepSeconds(speed.TimeActive + 0.2);
    EXPECT_FALSE(player->speedUp);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(BoosterCollider::Countdown(10), "00:10");
    // Fractions of a second are dropped, not rounded: 75.9 is one minute and 15 seconds.
    EXPECT_EQ(BoosterCollider::Countdown(75.9f), "01:15");
}

// A pause keeps every running effect as it was: the countdowns stand with the match clock.
TEST_F(BoosterArena, CountdownsStandWhileTheMatchIsPaused) {
    Enter(4, true);
    ClearBots();
    auto* clock = game->engine().FindObjectOfType<TimerManager>(true);
    ASSERT_NE(clock, nullptr);
    const Booster& speed = Kind(BoosterType::Speed);
    const Booster& dbl = Kind(BoosterType::Double);
    const Booster& immunity = Kind(BoosterType::Immunity);
    for (const Booster* kind : {&speed, &dbl, &immunity}) trigger->StartEffect(*kind);
    game->StepSeconds(1);
    // Taken after one second of play, so the values are already below their starting times and a
    // countdown that was reset by the pause would show as well.
    const float before[] = {trigger->curTimeSpeedBooster, trigger->curTimeDoubleBooster, trigger->curTimeImmunityBooster};
    const float matchBefore = clock->CurrentTime();
    manager->SettingsState();
    // The pause lasts as long as all three effects together, so a countdown that kept running
    // would certainly have ended.
    game->StepSeconds(speed.TimeActive + immunity.TimeActive + dbl.TimeActive);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), matchBefore);
    EXPECT_FLOAT_EQ(trigger->curTimeSpeedBooster, before[0]);
    EXPECT_FLOAT_EQ(trigger->curTimeDoubleBooster, before[1]);
    EXPECT_FLOAT_EQ(trigger->curTimeImmunityBooster, before[2]);
    EXPECT_TRUE(player->speedUp);
    EXPECT_EQ(player->CoeffScore(), 2);
    EXPECT_TRUE(trigger->isActiveImmunity);
    EXPECT_EQ(boosters->speedBoosterPanel.Get()->GetComponentInChildren<sf::Text>(true)->text,
              BoosterCollider::Countdown(before[0]));

    // Back in the match the rest runs down as before the pause.
    manager->GameSetState();
    // Steps to 0.3 s before the speed effect's end, and the next 0.5 s go 0.2 s past it. The pause
    // must therefore have cost no time at all.
    game->StepSeconds(before[0] - 0.3);
    EXPECT_TRUE(player->speedUp);
    game->StepSeconds(0.5);
    EXPECT_FALSE(player->speedUp);
    // The longer of the two remaining times is enough for both, as part of it has already run
    // down.
    game->StepSeconds(std::max(before[1], before[2]));
    EXPECT_EQ(player->CoeffScore(), 1);
    EXPECT_FALSE(trigger->isActiveImmunity);
}

TEST_F(BoosterArena, ImmunityTurnsTheDragonColliderOffButTheTriggerStillEats) {
    Enter(4);
    ASSERT_TRUE(game->StepUntil([&] { return !game->engine().FindObjectsOfType<AggressiveBot>(true).empty(); }, 12));
    player->AddScore(100000, false);
    // The levels are raised so that some bot is sure to be smaller; only a smaller one can be
    // eaten.
    for (int i = 0; i < 3; ++i) player->LvlUp();
    AggressiveBot* victim = nullptr;
    for (auto* b : game->engine().FindObjectsOfType<AggressiveBot>(true))
        if (!b->Eaten() && b->Level() < player->Level()) victim = b;
    ASSERT_NE(victim, nullptr) << "player level " << player->Level();
    trigger->StartEffect(Kind(BoosterType::Immunity));
    auto* dragonCollider = player->GetComponentInChildren<BotCollider>(true)->GetComponent<sf::Collider>();
    EXPECT_FALSE(dragonCollider->Enabled());
    EXPECT_TRUE(trigger->isActiveImmunity);
    // The contact is handed to the trigger directly. This shows that the trigger eats by itself
    // while the dragon's own collider is off, without depending on where the two stand.
    trigger->OnTriggerEnter(*victim->GetComponentInChildren<BotCollider>()->GetComponent<sf::Collider>());
    EXPECT_TRUE(victim->Eaten());
    game->StepSeconds(Kind(BoosterType::Immunity).TimeActive + 0.2);
    EXPECT_TRUE(dragonCollider->Enabled());
    EXPECT_FALSE(trigger->isActiveImmunity);
}

TEST_F(BoosterArena, TheLastSecondShrinksTheBarAndPanelsWhileTheEffectRunsOn) {
    Enter(4);
    game->engine().FindObjectOfType<GameManager>(true)->GameSetState();
    trigger->StartEffect(Kind(BoosterType::Speed));
    // Puts the match into its last second; the two frames after it let the panels react. The
    // effect has its own countdown, so speedUp has to stay on.
    game->engine().FindObjectOfType<TimerManager>(true)->SetCurrentTime(0.9f);
    game->Step(2);
    EXPECT_EQ(boosters->speedBoosterPanel->transform().localScale().x, 0.0f);
    EXPECT_FALSE(boosters->notificationPanel->ActiveSelf());
    EXPECT_TRUE(player->speedUp);
}

TEST_F(BoosterArena, KillFeedKeepsQuietUnderTheBoosterBarAndInTheLastSecond) {
    Enter(4);
    auto* feed = game->engine().FindObjectOfType<KillController>(true);
    ASSERT_NE(feed, nullptr);
    game->engine().FindObjectOfType<GameManager>(true)->GameSetState();
    // Two panels compete for the same place: the feed must give way to the booster bar, and names
    // raised while the bar is up are dropped, not queued.
    feed->KillUpd.Raise("Ann", "Bob");
    EXPECT_EQ(feed->killerText->text, "Ann");
    game->StepSeconds(0.5);
    EXPECT_GT(feed->killPanel->transform().localScale().y, 0.0f);

    boosters->notificationPanel->SetActive(true);  // a pick-up's bar
    game->Step();
    EXPECT_EQ(feed->killPanel->transform().localScale().y, 0.0f);
    feed->KillUpd.Raise("Cid", "Dee");
    EXPECT_EQ(feed->killerText->text, "Ann");
    EXPECT_EQ(feed->killedText->text, "Bob");

    boosters->notificationPanel->SetActive(false);
    game->engine().FindObjectOfType<TimerManager>(true)->SetCurrentTime(0.8f);
    // No frame has passed since the clock was set, so the feed still takes the names; the next
    // Step is what hides the panel.
    feed->KillUpd.Raise("Eve", "Fay");
    EXPECT_EQ(feed->killerText->text, "Eve");
    game->Step();
    EXPECT_FALSE(feed->killPanel->ActiveSelf());
    // The player's own kills are counted even while the feed's panel is hidden.
    feed->PlayerKillUpd.Raise();
    EXPECT_EQ(feed->playerKillerText->text, "1");
}

}  // namespace

/*
 * Checks who eats whom when dragons touch, and what follows for score, bot count, kill feed and
 * match result. The fixture starts a match with two bots and then holds it in the Settings state,
 * so levels and positions change only when a test sets them. A typical test grows the dragons to
 * chosen levels, brings them together for a few frames and reads the outcome. The last test builds
 * its own match with a single bot to follow one kill through to the saved coins and the match
 * report.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/abilities/Corona.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/DragonArena.hpp"
#include "game/config/CoinsTable.hpp"
#include "game/results/MatchPay.hpp"
#include "game/results/WinLosePanel.hpp"

namespace {

using namespace skyfang;
using dragontest::DragonArena;

struct EatingDragons : DragonArena {
    AggressiveBot* bot = nullptr;
    int deaths = 0;
    // Kept as a member so that it outlives SetUp. It counts the deaths of the first bot only; the
    // second bot's fate has to be read in another way.
    sf::Subscription counting;
    void SetUp() override {
        for (auto& l : map.levels) l.MaxScore = 1000;
        map.bots.totalCount = 2;
        Start();
        // Three seconds give both bots time to appear; the size check below depends on it.
        Run(3.0);
        manager->SettingsState();  // nobody moves unless a test moves them
        auto bots = Find<BotController>()->Bots();
        ASSERT_EQ(bots.size(), 2u);
        bot = bots[0].Get();
        counting = bot->OnDie().Subscribe([this] { ++deaths; });
    }
    void Meet() {
        // An offset of 0.3 makes the bodies overlap without sharing one exact position, and the
        // three frames let the contact be noticed and handled.
        MoveTo(bot->gameObject(), player->transform().Position() + sf::Vec3{0.3f, 0, 0});
        Frames(3);
    }
    void Part() {
        MoveTo(bot->gameObject(), player->transform().Position() + sf::Vec3{20, 0, 0});
        Frames(3);
    }
};

TEST_F(EatingDragons, EqualLevelsNeverEatEachOther) {
    GrowTo(*player, 4);
    // Both have level 4, and eating needs a strictly higher level, so the contact must change
    // nothing for either side.
    GrowTo(*bot, 4);
    Meet();
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(player->Eaten());
    EXPECT_EQ(manager->State(), GameState::Settings);
}

TEST_F(EatingDragons, ThePlayerEatsASmallerBotOnceAndScoresItsKillerCoins) {
    GrowTo(*player, 3);
    GrowTo(*bot, 1);
    const int before = player->TotalScore();
    Meet();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(player->TotalScore() - before, 20);  // KillerCoins[1]
    // The count drops at the bite, while the bot's object lives on for about half a second. That
    // gap is what the second meeting below uses.
    EXPECT_EQ(Find<BotController>()->Count(), 1);
    // Touching the dying bot again within its last half second does not count it twice.
    Part();
    Meet();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Find<BotController>()->Count(), 1);
    // A handle turns empty when its object is destroyed, whereas the raw bot pointer must not be
    // used after the Run below.
    sf::Handle<sf::GameObject> gone = &bot->gameObject();
    Run(0.6);
    EXPECT_FALSE(gone);
}

TEST_F(EatingDragons, ABotEatingABotIsToldToTheKillFeedAndScoresNothing) {
    auto bots = Find<BotController>()->Bots();
    AggressiveBot& eater = *bots[1];
    std::vector<std::string> told;
    auto sub = Find<KillController>()->KillUpd.Subscribe([&](const std::string& a, const std::string& b) {
        told = {a, b};
    });
    GrowTo(eater, 5);
    GrowTo(*bot, 2);
    const int before = eater.TotalScore();
    // The pair meets at its own spot, so that the bite is between the two bots and the player
    // takes no part.
    MoveTo(eater.gameObject(), {-20, 0, -20});
    MoveTo(bot->gameObject(), {-20.3f, 0, -20});
    Frames(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(eater.TotalScore(), before);
    // The event names the eater first and the eaten second.
    EXPECT_EQ(told, (std::vector<std::string>{eater.Name(), bot->Name()}));
    EXPECT_FALSE(told[0].empty());
    EXPECT_EQ(Find<BotController>()->Count(), 1);
}

TEST_F(EatingDragons, ABiggerBotEatingThePlayerLosesTheMatch) {
    // The player is left at its starting level, so level 2 is enough to make the bot the bigger
    // one.
    GrowTo(*bot, 2);
    sf::Handle<sf::GameObject> dragon = &player->gameObject();
    Meet();
    EXPECT_TRUE(player->Eaten());
    EXPECT_EQ(manager->State(), GameState::Lose);
    Run(0.6);
    EXPECT_FALSE(dragon);
}

TEST_F(EatingDragons, GrowingAddsTheStepAndWidensThePlayersEatTrigger) {
    const float start = player->transform().localScale().x;
    GrowTo(*player, 1);
    EXPECT_NEAR(player->transform().localScale().x, start + 0.25f, 1e-5);
    auto* trigger = player->transform().Find("EatCollider")->gameObject().GetComponent<sf::CapsuleCollider>();
    // The radius is read at level 1 and both later checks are measured from it. Growing from 1 to
    // 8 adds 0.1 in all, not 0.1 a level, and level 9 adds the next 0.1.
    const float base = trigger->radius;
    GrowTo(*player, 8);
    EXPECT_NEAR(trigger->radius, base + 0.1f, 1e-5);
    GrowTo(*player, 9);
    EXPECT_NEAR(trigger->radius, base + 0.2f, 1e-5);  // entry 1 from level 8 on
}

TEST_F(EatingDragons, TheCrownShowsOnlyWhileTheDragonLeads) {
    auto* corona = player->GetComponent<Corona>();
    ASSERT_TRUE(corona && corona->CoronaObject());
    EXPECT_FALSE(corona->CoronaObject()->ActiveSelf());
    // The signal is raised by hand, so the crown is tested without any ranking of the dragons.
    player->IsTheBest().Raise(true);
    EXPECT_TRUE(corona->CoronaObject()->ActiveSelf());
    player->IsTheBest().Raise(false);
    EXPECT_FALSE(corona->CoronaObject()->ActiveSelf());
}

// A dragon that grows while it already touches a smaller one eats it: the contact is
// checked again at the level-up, without the two parting first.
TEST_F(EatingDragons, GrowingWhileTouchingASmallerDragonEatsIt) {
    GrowTo(*player, 2);
    GrowTo(*bot, 2);
    Meet();
    ASSERT_EQ(deaths, 0);
    GrowTo(*player, 3);
    Frames(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(bot->Eaten());
    // And the other way round: a bot that outgrows the player it sits on.
    auto bots = Find<BotController>()->Bots();
    // Index 1 is the surviving bot only while the eaten one still holds index 0, so the list is
    // read right after the bite.
    AggressiveBot& other = *bots[1];
    // The player reached level 3 above, so this makes the two equal and the first contact
    // harmless; only the step to 4 tips it.
    GrowTo(other, 3);
    MoveTo(other.gameObject(), player->transform().Position() + sf::Vec3{0.3f, 0, 0});
    Frames(3);
    ASSERT_FALSE(player->Eaten());
    GrowTo(other, 4);
    Frames(3);
    EXPECT_TRUE(player->Eaten());
    EXPECT_EQ(manager->State(), GameState::Lose);
}

// Once the match is over the frozen dragons and the objects under them stay as they are.
TEST_F(EatingDragons, NothingIsEatenOrScoredAfterTheMatchEnds) {
    // The player has to grow before WinState, because LvlUp does nothing once the match has ended.
    GrowTo(*player, 3);
    manager->WinState();
    const int score = player->TotalScore();
    Meet();
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(bot->Eaten());
    player->AddScore(50, false);
    player->LvlUp();
    EXPECT_EQ(player->TotalScore(), score);
    EXPECT_EQ(player->Level(), 3);
    EXPECT_EQ(manager->State(), GameState::Win);
}

// The player at the top level eats the last bot: the death wins the match first, and the
// kill's points at the top level (which end a match as "time up") change nothing more.
struct LastBotAtTheTop : DragonArena {};

TEST_F(LastBotAtTheTop, TheMatchEndsOncePaysOnceAndReportsOnce) {
    map.bots.totalCount = 1;
    Start();
    Run(3.0);
    manager->SettingsState();
    auto bots = Find<BotController>()->Bots();
    ASSERT_EQ(bots.size(), 1u);
    AggressiveBot& last = *bots[0];
    std::vector<GameState> ends;
    auto sub = manager->UpdGameState.Subscribe([&](GameState s) {
        if (s == GameState::Win || s == GameState::Lose) ends.push_back(s);
    });
    const auto* levels = Find<LevelManager>();
    GrowTo(*player, levels->TopLevel());
    auto& save = DataSaver::Instance(*engine)->Saver;
    // Wins and coins are copied before the kill, since save is a reference to live data that the
    // end of the match changes.
    const int wins = save.CoinsData.Level;
    const float coins = save.CoinsData.TotalCoins();
    MoveTo(last.gameObject(), player->transform().Position() + sf::Vec3{0.3f, 0, 0});
    Frames(3);
    ASSERT_TRUE(last.Eaten());
    // The extra seconds leave room for a second end or a second payment, which the checks below
    // would then catch.
    Run(3.0);
    EXPECT_EQ(ends, (std::vector<GameState>{GameState::Win}));
    EXPECT_EQ(save.CoinsData.Level, wins + 1) << "one win counted";
    const std::string line = Find<MatchReport>()->Line();
    EXPECT_NE(line.find(R"("result":"Win","ended":"last_bot")"), std::string::npos) << line;
    const float paid = save.CoinsData.TotalCoins() - coins;
    EXPECT_GT(paid, 0);
    const auto& cc = engine->resources().Load<CoinsTable>(CoinsTable::Resource);
    // The coins gained must equal one win reward for the skin in use; a second payment or added
    // kill coins would break the equality.
    EXPECT_EQ(paid, static_cast<float>(MatchPay::WinReward(cc, save.SkinsData.IndexSkin))) << "paid once";
}

}  // namespace

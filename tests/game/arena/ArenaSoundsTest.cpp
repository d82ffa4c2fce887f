// The match's sound cues as the arena raises them, and the sound held while paused.
#include <algorithm>

#include <SDL_mixer.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "game/arena/ArenaSounds.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/boosters/BoosterCollider.hpp"
#include "game/arena/boosters/Boosters.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/foundation/AudioManager.hpp"
#include "ArenaFixture.hpp"

namespace {

using namespace skyfang;

struct ArenaSoundsTest : arenatest::ArenaFixture {
    ArenaSounds* sounds = nullptr;
    GameManager* manager = nullptr;
    void Play(const std::string& scene = "beach") {
        Start(scene);
        // No bots: these cues are the player's, and a player who never steers is soon prey.
        if (auto* population = Find<BotController>()) population->totalCount = 0;
        sounds = Find<ArenaSounds>();
        manager = Find<GameManager>();
        ASSERT_TRUE(sounds && manager);
        // After the loading cover and the countdown the match runs.
        for (int i = 0; i < 100 && !IsRunning(manager->State()); ++i) Run(0.1);
        ASSERT_TRUE(IsRunning(manager->State()));
    }
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(sounds->Played().begin(), sounds->Played().end(), clip));
    }
};

TEST_F(ArenaSoundsTest, TheHuntedCueWaitsOutItsCoolDown) {
    Play();
    Player* player = Find<Player>();
    ASSERT_TRUE(player);
    player->OnHunted.Raise();
    Run(1);
    player->OnHunted.Raise();  // a second hunter a second later: no second cue
    EXPECT_EQ(Count("Hunted"), 1);
    Run(sounds->huntedCooldown);
    player->OnHunted.Raise();
    EXPECT_EQ(Count("Hunted"), 2);
}

// The clock entering its last ten seconds calls once, then ticks each second to the end.
TEST_F(ArenaSoundsTest, TheLastTenSecondsCallOnceThenTick) {
    Play();
    auto* clock = Find<TimerManager>();
    clock->SetCurrentTime(11.5f);
    Run(2);
    EXPECT_EQ(Count("LastTen"), 1);
    EXPECT_EQ(Count("Tick"), 0);
    Run(3);
    EXPECT_EQ(Count("LastTen"), 1);
    EXPECT_EQ(Count("Tick"), 3) << "9, 8 and 7 seconds";
}

TEST_F(ArenaSoundsTest, ABoosterSoundsWhenTakenAndWhenItEnds) {
    Play();
    auto* trigger = Find<BoosterCollider>();
    auto* boosters = Find<Boosters>();
    ASSERT_TRUE(trigger && boosters);
    const Booster& speed = boosters->BoostersList[static_cast<size_t>(BoosterType::Speed)];
    trigger->GetBooster.Raise(static_cast<int>(BoosterType::Speed));
    trigger->StartEffect(speed);
    EXPECT_EQ(Count("BoosterOn"), 1);
    Run(speed.TimeActive - 0.5);
    EXPECT_EQ(Count("BoosterOff"), 0);
    Run(1);
    EXPECT_EQ(Count("BoosterOff"), 1);
}

// A bite's weight follows the eaten object's group; a dragon eaten and a level-up have
// their own cues.
TEST_F(ArenaSoundsTest, BitesFollowTheSizeEaten) {
    Play();
    struct Case { int group; const char* clip; };
    for (Case c : {Case{0, "Bite1"}, Case{1, "Bite2"}, Case{2, "Bite3"}, Case{3, "Bite4"}, Case{9, "Bite4"},
                   Case{-1, "Bite1"}})
        EXPECT_EQ(sounds->BiteFor(c.group), c.clip) << c.group;
    Player* player = Find<Player>();
    player->OnGrow().Raise();
    Find<KillController>()->PlayerKillUpd.Raise();
    EXPECT_EQ(Count("LevelUp"), 1);
    EXPECT_EQ(Count("EatDragon"), 1);
}

// Paused into Settings: the music is held and game cues are dropped; a button press (the
// menus) is still heard.
TEST_F(ArenaSoundsTest, APausedMatchHoldsTheMusicAndTheCues) {
    Play();
    auto* audio = AudioManager::Instance(*engine);
    ASSERT_TRUE(audio && audio->MusicSource());
    EXPECT_EQ(audio->MusicSource()->clip, "MusicArena");
    EXPECT_TRUE(audio->MusicSource()->isPlaying());
    manager->SettingsState();
    EXPECT_TRUE(audio->GamePaused());
    EXPECT_EQ(Mix_PausedMusic(), 1);
    const int voices = Mix_Playing(-1);
    audio->PlayCue("Bite1");
    EXPECT_EQ(Mix_Playing(-1), voices) << "no game cue while paused";
    engine->ActiveScene().CreateObject("Button").AddComponent<sf::Button>().Press();
    EXPECT_EQ(Mix_Playing(-1), voices + 1) << "a button press is heard: the menus are";
    EXPECT_EQ(engine->Get<sf::Audio>()->VoicesOf("Click"), 1);
    manager->GameSetState();
    EXPECT_FALSE(audio->GamePaused());
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

// The music ducks under a stinger and comes back once it has ended.
TEST_F(ArenaSoundsTest, TheMusicDucksUnderAStinger) {
    Play();
    auto* audio = AudioManager::Instance(*engine);
    audio->PlayStinger(audio->WinSoundsClips);
    Run(0.5);
    EXPECT_TRUE(audio->Ducked());
    EXPECT_NEAR(audio->MusicSource()->volume, audio->duckLevel * audio->musicLevel, 1e-3);
    Run(6);
    EXPECT_FALSE(audio->Ducked());
    EXPECT_NEAR(audio->MusicSource()->volume, audio->musicLevel, 1e-3);
}

TEST_F(ArenaSoundsTest, SurvivalHasItsOwnTheme) {
    Play("survival");
    auto* audio = AudioManager::Instance(*engine);
    ASSERT_TRUE(audio && audio->MusicSource());
    EXPECT_EQ(audio->MusicSource()->clip, "MusicSurvival");
}

// A real match played by the built-in player: its eating is heard as bites.
TEST_F(ArenaSoundsTest, AnAutoplayedMatchIsHeardBiting) {
    Start("beach", 3, true);
    sounds = Find<ArenaSounds>();
    ASSERT_TRUE(sounds);
    Run(30);
    int bites = 0;
    for (const auto& clip : sounds->Played()) bites += clip.rfind("Bite", 0) == 0;
    EXPECT_GT(bites, 5);
}

// A bigger dragon flying straight at the player is heard while still twice its hunting
// range away, before any hunt is decided; one flying past, or a smaller one, is not.
TEST_F(ArenaSoundsTest, ABiggerDragonFlyingAtThePlayerIsHeardBeforeItsHuntRange) {
    Play();
    Player* player = Find<Player>();
    auto* bots = Find<BotController>();
    ASSERT_TRUE(player && bots);
    const auto added = bots->AddBots(1);
    ASSERT_EQ(added.size(), 1u);
    AggressiveBot* bot = added.front();
    const auto* levels = Find<LevelManager>();
    const auto grow = [&](Bot& b, int level) {
        while (b.Level() < level) {
            b.AddScore(levels->MaxScoreOf(b.Level()), false);
            b.LvlUp();
        }
    };
    const float range = std::sqrt(bot->distance);
    // Flies along the line from start to end, a frame at a time; true once heard.
    const auto fly = [&](sf::Vec3 from, sf::Vec3 to, int frames) {
        const int before = Count("Hunted");
        for (int i = 0; i <= frames; ++i) {
            const sf::Vec3 at = player->transform().Position();
            bot->transform().SetPosition(at + from + (to - from) * (static_cast<float>(i) / frames));
            engine->Step(1.0f / 60.0f);
        }
        return Count("Hunted") > before;
    };
    const sf::Vec3 far{range * 1.9f, 0, 0}, nearer{range * 1.3f, 0, 0};
    EXPECT_FALSE(fly(far, nearer, 20)) << "a smaller dragon is no hunter";
    grow(*bot, player->Level() + 2);
    EXPECT_FALSE(fly(far, far + sf::Vec3{0, 0, range}, 20)) << "flying past";
    EXPECT_FALSE(fly(nearer, far, 20)) << "flying away";
    EXPECT_TRUE(fly(far, nearer, 20)) << "flying at the player from 1.9 hunting ranges";
}

}  // namespace

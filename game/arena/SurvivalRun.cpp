#include "game/arena/SurvivalRun.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

float SurvivalRun::BestSeconds(sf::Engine& engine) { return engine.prefs().GetFloat(BestSecondsKey, 0); }
int SurvivalRun::BestScore(sf::Engine& engine) { return engine.prefs().GetInt(BestScoreKey, 0); }

int SurvivalRun::Score() const {
    auto* p = player.Get();
    return p ? p->TotalScore() : 0;
}

void SurvivalRun::OnStart() {
    gameManager = Arena().manager;
    clock = Arena().clock;
    board = Arena().board;
    bots = Arena().bots;
    player = Arena().player;
    sf::Require(gameManager, "game manager", *this);
    // No match clock: it never counts down, so it never ends the run.
    if (auto* c = clock.Get()) c->SetEnabled(false);
    if (auto* b = bots.Get()) b->winWhenAllEaten = false;
    if (auto* gm = gameManager.Get()) gm->UpdGameState.Add(this, &SurvivalRun::OnState);
    // The last waves come at the top level, one above the player, and hunt it.
    if (auto* table = Arena().levels.Get(); table && player)
        player->levelCap = std::max(table->TopLevel() - 1, 0);
}

void SurvivalRun::OnDestroy() {
    if (auto* gm = gameManager.Get()) gm->UpdGameState.Remove(this, &SurvivalRun::OnState);
}

void SurvivalRun::Update() {
    // The leaderboard joins the clock's end once its board is set up; a dragon scoring
    // at the top level raises that end, which a survival run does not have.
    if (!refereeDetached)
        if (auto* b = board.Get(); b && b->Ready()) {
            if (auto* c = clock.Get()) c->TimeIsOver.Remove(b, &Leaderboard::SetWinner);
            refereeDetached = true;
        }
    auto* gm = gameManager.Get();
    if (over || !gm || !IsRunning(gm->State())) return;
    const float dt = engine().time().deltaTime;
    seconds += dt;
    if (auto* c = clock.Get(); c && c->timerText) c->timerText->text = TimerManager::Format(static_cast<float>(seconds));
    sinceWave += dt;
    if (sinceWave >= waveInterval) {
        sinceWave = 0;
        SpawnWave();
    }
}

void SurvivalRun::SpawnWave() {
    auto* b = bots.Get();
    if (!b) return;
    ++wave;
    const int room = maxBots - b->Count();
    const int n = std::min(firstWave + wave - 1, room);
    int level = wave;
    if (auto* table = Arena().levels.Get()) level = std::min(wave, table->TopLevel());
    // Each wave flies a little faster than the one before, up to past the player's own
    // speed, and always hunts a smaller player in range.
    auto speeds = std::make_shared<std::vector<float>>();
    const float factor = std::min(0.9f + 0.025f * static_cast<float>(wave), 1.2f);
    if (auto* p = player.Get())
        for (float v : p->speed) speeds->push_back(v * factor);
    for (auto* bot : b->AddBots(n)) {
        if (!speeds->empty()) bot->Speed = speeds;
        bot->chance = 1;
        bot->distance = huntRange * huntRange;
        StartRoutine(LevelUp(bot, level));
    }
    sf::Log::Info("survival: wave {} brings {} bots of level {} (player level {})", wave, std::max(n, 0), level,
                  player ? player->Level() : -1);
}

// One frame later, when the new bots' abilities listen, so that each step also grows them.
sf::Routine SurvivalRun::LevelUp(sf::Handle<AggressiveBot> bot, int levels) {
    co_await sf::NextFrame();
    auto* table = Arena().levels.Get();
    for (int k = 0; k < levels && table; ++k) {
        auto* b = bot.Get();
        if (!b || b->Eaten() || b->Level() >= table->TopLevel()) co_return;
        b->AddScore(std::max(table->MaxScoreOf(b->Level()) - b->Score(), 0), false);
        b->LvlUp();
    }
}

void SurvivalRun::OnState(GameState state) {
    if (over || (state != GameState::Win && state != GameState::Lose)) return;
    over = true;
    auto& prefs = engine().prefs();
    if (seconds > BestSeconds(engine())) prefs.SetFloat(BestSecondsKey, static_cast<float>(seconds));
    if (Score() > BestScore(engine())) prefs.SetInt(BestScoreKey, Score());
}

}  // namespace skyfang

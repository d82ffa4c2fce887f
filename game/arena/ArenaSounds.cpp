/*
 * Turns match events into sound cues, by two routes. OnStart subscribes to events such as eating,
 * growing and kills, while Update polls the boosters, the clock and the bots for changes that it
 * detects by comparing with the frame before. Both routes end in Cue, which records the clip and
 * passes it to the AudioManager. Empty handles are skipped, so a scene may wire only some of the
 * sources.
 */
#include "game/arena/ArenaSounds.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/boosters/BoosterCollider.hpp"
#include "game/arena/boosters/BoosterType.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/foundation/AudioManager.hpp"

namespace skyfang {

// Clamps the group into the list: with four clips, group 6 gives the fourth and a negative group
// the first. An empty list gives an empty name, which Cue ignores.
const std::string& ArenaSounds::BiteFor(int group) const {
    static const std::string none;
    if (biteClips.empty()) return none;
    return biteClips[static_cast<size_t>(std::clamp(group, 0, static_cast<int>(biteClips.size()) - 1))];
}

void ArenaSounds::OnStart() {
    if (auto* p = player.Get()) {
        p->OnEat().Subscribe(*this, [this](sf::Transform& eaten) { Cue(BiteFor(Bot::GroupOfTag(eaten.gameObject().tag))); });
        p->OnGrow().Subscribe(*this, [this] { Cue(levelUpClip); });
        p->OnHunted.Subscribe(*this, [this] { Hunted("a hunt decided"); });
    }
    if (auto* k = kills.Get()) k->PlayerKillUpd.Subscribe(*this, [this] { Cue(eatDragonClip); });
    if (auto* b = boosters.Get()) b->GetBooster.Subscribe(*this, [this](int kind) {
        // State 1 means taken but not yet seen running; WatchBoosters moves it on. Taking the same
        // kind again while it runs sets it back to 1, so no ending cue sounds in between. A kind
        // outside the array is not tracked but still plays the cue.
        if (kind >= 0 && kind < static_cast<int>(boosterState.size())) boosterState[static_cast<size_t>(kind)] = 1;
        Cue(boosterOnClip);
    });
    if (auto* m = gameManager.Get()) m->UpdGameState.Subscribe(*this, [this](GameState s) { StateChanged(s); });
}

// The event and WatchHunters share this one cooldown, so a hunt decided just after the early
// warning stays silent. With 8 seconds, a cue at 10 s blocks others until 18 s.
void ArenaSounds::Hunted(const char* why) {
    const double now = engine().time().time;
    if (now - lastHunted < huntedCooldown) return;
    lastHunted = now;
    sf::Log::Info("sound: hunted cue at {:.2f} s ({})", now, why);
    Cue(huntedClip);
}

void ArenaSounds::Cue(const std::string& clip, float volume) {
    if (clip.empty()) return;
    // Recorded before the audio check, so Played() also fills up in a scene without an
    // AudioManager.
    played.push_back(clip);
    if (auto* a = audio.Get()) a->PlayCue(clip, volume);
}

void ArenaSounds::StateChanged(GameState state) {
    if (auto* a = audio.Get()) a->SetGamePaused(state == GameState::Settings);
    if (IsOver(state)) LogCues();
}

// One line per match: what the player heard, by clip.
void ArenaSounds::LogCues() const {
    // The map sorts by clip name: Tick, Bite1, Bite1 is logged as "2 Bite1, 1 Tick".
    std::map<std::string, int> counts;
    for (const auto& clip : played) ++counts[clip];
    std::string text;
    for (const auto& [clip, n] : counts) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", n, clip);
    sf::Log::Info("sound: the match's cues: {}", text.empty() ? "none" : text);
}

void ArenaSounds::Update() {
    GameManager* m = gameManager.Get();
    if (!m || !IsRunning(m->State())) return;
    WatchBoosters();
    WatchClock();
    WatchHunters();
}

// A bigger dragon that moved straight at the player since the last frame, from close
// enough to reach it soon, is taken for a hunter before its hunt is decided.
void ArenaSounds::WatchHunters() {
    Player* p = player.Get();
    BotController* c = botController.Get();
    if (!p || !c) return;
    const auto& bots = c->Bots();
    // Both lists are indexed like the controller's bots. New entries start as not placed, so a
    // fresh bot needs one frame before its movement can be judged.
    lastPlaces.resize(bots.size());
    placed.resize(bots.size(), false);
    const sf::Vec3 at = p->transform().Position();
    for (size_t i = 0; i < bots.size(); ++i) {
        AggressiveBot* b = bots[i].Get();
        if (!b || b->Eaten() || !b->gameObject().ActiveInHierarchy()) {
            placed[i] = false;
            continue;
        }
        const sf::Vec3 place = b->transform().Position();
        if (placed[i] && b->Level() > p->Level()) {
            sf::Vec3 toPlayer = at - place, moved = place - lastPlaces[i];
            // Height is ignored; only the heading over the ground counts.
            toPlayer.y = moved.y = 0;
            // distance is a squared range, hence the root: 100 with a warnReach of 2 warns within
            // 20 units. The 1e-8 limit below skips a dragon that has not moved and so has no
            // heading.
            const float reach = std::sqrt(std::max(b->distance, 0.0f)) * warnReach;
            if (toPlayer.SqrLength() < reach * reach && moved.SqrLength() > 1e-8f &&
                sf::Vec3::Dot(moved.Normalized(), toPlayer.Normalized()) > warnHeading)
                Hunted("a bigger dragon flying at the player");
        }
        lastPlaces[i] = place;
        placed[i] = true;
    }
}

// A kind counts as running from the frame after its pick-up until its effect ends.
void ArenaSounds::WatchBoosters() {
    BoosterCollider* b = boosters.Get();
    if (!b) return;
    // In the order of the booster kinds, matching the indices of boosterState.
    const bool running[3] = {b->IsSpeedUp, b->curTimeDoubleBooster >= 0 && boosterState[1] != 0,
                             b->isActiveImmunity};
    for (size_t k = 0; k < boosterState.size(); ++k) {
        if (boosterState[k] == 1 && running[k]) boosterState[k] = 2;
        else if (boosterState[k] == 2 && !running[k]) {
            boosterState[k] = 0;
            Cue(boosterOffClip);
        }
    }
}

void ArenaSounds::WatchClock() {
    TimerManager* t = timer.Get();
    if (!t) return;
    const float now = t->CurrentTime();
    const float limit = static_cast<float>(lastSeconds);
    // Fires on the frame that crosses the limit. After that, a tick sounds whenever the rounded-up
    // seconds drop: going from 9.02 to 8.98 takes them from 10 to 9. Nothing sounds at zero.
    if (lastClock > limit && now <= limit && now > 0) {
        sf::Log::Info("sound: last {} seconds cue at {:.2f} s", lastSeconds, engine().time().time);
        Cue(lastTenClip);
    } else if (now < limit && now > 0 && std::ceil(now) < std::ceil(lastClock)) {
        Cue(tickClip, 0.7f);
    }
    lastClock = now;
}

}  // namespace skyfang

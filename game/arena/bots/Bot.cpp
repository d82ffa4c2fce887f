#include "game/arena/bots/Bot.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/WorldText.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/ScoreManager.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/config/SkinsTable.hpp"

namespace skyfang {

void Bot::SetName(std::string value) { name = std::move(value); }

void Bot::SetNameText(sf::WorldText* text) { nameText = text; }

void Bot::Initialization() {
    animator = GetComponentInChildren<sf::Animator>(true);
    if (auto* sm = Arena().items.Get()) targets = sm->Targets;
    levelManager = Arena().levels;
    gameManager = Arena().manager;
}

void Bot::SetIcon() {
    const auto& skins = engine().resources().Load<SkinsTable>("Static/SkinsController");
    dragonIcon.clear();
    sf::Animator* anim = animator.Get();
    if (!anim) return;
    const std::string& skinName = anim->gameObject().name;
    for (const auto& icon : skins.DragonsIcon)
        if (!icon.empty() && skinName.find(icon) != std::string::npos) {
            dragonIcon = icon;
            return;
        }
}

void Bot::Move() {
    if (auto* gm = gameManager.Get()) refreshTime = gm->RefreshTime();
}

int Bot::GroupOfTag(const std::string& tag) {
    if (tag.size() != 1 || tag[0] < '0' || tag[0] > '9') return -1;
    return tag[0] - '0';
}

bool Bot::MatchOver() const {
    const GameManager* gm = gameManager.Get();
    return gm && gm->Over();
}

bool Bot::MatchPaused() const {
    const GameManager* gm = gameManager.Get();
    return gm && gm->State() == GameState::Settings;
}

void Bot::CheckEat(sf::Collider& other) {
    // An object already eaten in this step (it went inactive) is not eaten again by a
    // second contact delivered in the same batch; after the match nothing is eaten.
    if (!other.gameObject().ActiveInHierarchy() || MatchOver()) return;
    int group = GroupOfTag(other.gameObject().tag);
    if (group < 0) return;
    IsTargetTag(group, other);
}

bool Bot::IsTargetTag(int tag, sf::Collider& other) {
    if (level < tag) return false;
    if (!targets || tag >= static_cast<int>(targets->size())) {
        // A map without this group: the object has no points to give, so it stays.
        sf::Log::Warn("edible group {} does not exist; '{}' is not eaten", tag, other.gameObject().name);
        return false;
    }
    currentTarget = tag;
    currentTargetPoint = &other.gameObject();
    Eat(other);
    return true;
}

const Target* Bot::CurrentTarget() const {
    if (!targets || currentTarget < 0 || currentTarget >= static_cast<int>(targets->size())) return nullptr;
    return &(*targets)[static_cast<size_t>(currentTarget)];
}

void Bot::Eat(sf::Collider& other) {
    const Target* group = CurrentTarget();
    AddScore(group ? group->Score : 0, false);
    onEat.Raise(other.transform());
    LvlUp();
    other.gameObject().SetActive(false);
    SetEatAnimation();
}

void Bot::AddScore(int addScore, bool isBot) {
    // The final board and the match line are made at the end: nothing scores after it.
    if (MatchOver()) return;
    int gain = addScore * coeffScore;
    score += gain;
    totalScore += gain;
    updateScore.Raise();
}

void Bot::LvlUp() {
    const LevelManager* table = levelManager.Get();
    if (!table || table->LevelCount() == 0 || MatchOver()) return;
    if (level < table->TopLevel()) {
        // A capped dragon keeps its points but grows no further.
        if (levelCap >= 0 && level >= levelCap) return;
        int need = table->MaxScoreOf(level);
        if (score >= need) {
            score -= need;
            ++level;
            onGrow.Raise();
            RecheckContacts();
        }
        return;
    }
    // A dragon scoring at the top level ends the match as if the time ran out.
    if (auto* timer = Arena().clock.Get()) timer->TimeIsOver.Raise();
}

// Contacts are met when triggers first touch: a dragon that grows while already
// touching a smaller dragon (or an object it can now eat) would never meet it again.
// Its triggers are taken out of the world and put back, so the next physics step
// reports every contact anew and both sides check who eats whom.
void Bot::RecheckContacts() {
    for (sf::Collider* c : gameObject().GetComponentsInChildren<sf::Collider>(false)) {
        if (!c->isTrigger || !c->Enabled() || &c->gameObject() == &gameObject()) continue;
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
}

void Bot::SetEatAnimation() { StartRoutine(EatAnimation()); }

sf::Routine Bot::EatAnimation() {
    if (Destroyed() || !animator) co_return;
    animator->SetFloat("Eating", 1);
    co_await sf::Wait(0.27f);
    if (auto* anim = animator.Get()) anim->SetFloat("Eating", 0);
}

}  // namespace skyfang

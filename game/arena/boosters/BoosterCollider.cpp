/*
 * Handles what the player's booster trigger touches: edible objects, other dragons during
 * immunity, and boosters. A pick-up is announced through GetBooster, then StartEffect switches the
 * effect on and starts its routine, and PickUpEffects removes the object. Each routine counts its
 * booster's time down on a label and undoes the effect at the end. The remaining times are
 * members, shared by all routines of the same kind.
 */
#include "game/arena/boosters/BoosterCollider.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/abilities/BotCollider.hpp"
#include "game/arena/boosters/Boosters.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang {

namespace {
constexpr float EffectSeconds = 2;
constexpr float PickedDestroyDelay = 0.01f;

void SetText(sf::Text* text, float seconds) {
    if (text) text->text = BoosterCollider::Countdown(seconds);
}
}  // namespace

std::string BoosterCollider::Countdown(float seconds) {
    // Fractions are cut off, so 75.9 s reads 01:15.
    const int whole = static_cast<int>(seconds);
    return sf::Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

void BoosterCollider::OnCreate() {
    bot = GetComponentInParent<Player>();
    if (auto* player = bot.Get()) boosters = player->Arena().boosters;
    if (auto* player = bot.Get()) botCollider = player->GetComponentInChildren<BotCollider>(true);
}

void BoosterCollider::OnTriggerEnter(sf::Collider& other) {
    Player* player = bot.Get();
    if (player) player->CheckEat(other);
    // The object's name decides the kind. Without a boosters manager there is no kind, and the
    // trigger only eats.
    const Booster* kind = boosters ? boosters->KindOf(other.gameObject().name) : nullptr;
    // ImmunitySequence turns the dragon's own eating trigger off, so during immunity the player
    // eats dragons through this one. EatBot still applies its level check.
    if (isActiveImmunity)
        if (auto* eater = botCollider.Get()) eater->EatBot(other);
    // An object already picked up is inactive while it waits for removal, so it is not counted
    // again.
    if (!kind || !other.gameObject().ActiveInHierarchy() || other.gameObject().Destroyed()) return;
    sf::Log::Info("booster: kind {} picked up at {:.2f} s", static_cast<int>(kind->BoosterType), engine().time().time);
    GetBooster.Raise(static_cast<int>(kind->BoosterType));
    StartEffect(*kind);
    PickUpEffects(*kind, other.gameObject());
}

void BoosterCollider::StartEffect(const Booster& kind) {
    Player* player = bot.Get();
    switch (kind.BoosterType) {
    // The collider is the one on the BotCollider's object; switching it off is what keeps other
    // dragons from eating the player through it.
    case BoosterType::Immunity: {
        sf::Collider* collider = botCollider ? botCollider->GetComponent<sf::Collider>() : nullptr;
        StartRoutine(ImmunitySequence(kind.TimeActive, collider));
        break;
    }
    case BoosterType::Double:
        // Each pick-up doubles here and its own routine halves once at the end, so overlapping
        // boosters balance: two give 4 times the score, and two halvings restore it.
        if (player) player->SetCoeffScore(player->CoeffScore() * 2);
        StartRoutine(DoubleSequence(kind.TimeActive));
        break;
    case BoosterType::Speed:
        IsSpeedUp = true;
        if (player) player->speedUp = true;
        StartRoutine(SpeedSequence(kind.TimeActive));
        break;
    case BoosterType::None: break;
    }
}

void BoosterCollider::PickUpEffects(const Booster& kind, sf::GameObject& picked) {
    if (auto* p = ps.Get()) p->Play();
    if (!kind.PS.empty()) {
        if (sf::GameObject* effect = engine().Instantiate(kind.PS, picked.transform().Position(), sf::Quat{})) {
            // At the scene root the burst does not depend on the picked object, which goes long
            // before EffectSeconds pass.
            effect->transform().SetParent(nullptr);
            engine().Destroy(*effect, EffectSeconds);
        }
    }
    // Gone from the next step on: its collider must not give a second pick-up meanwhile.
    picked.SetActive(false);
    engine().Destroy(picked, PickedDestroyDelay);
}

// Booster time stands still while the match is paused. Without a player it keeps running.
bool BoosterCollider::Counting() const {
    const Player* player = bot.Get();
    return !(player && player->MatchPaused());
}

sf::Routine BoosterCollider::SpeedSequence(float time) {
    sf::Text* text = boosters ? boosters->ActivateSpeedBooster() : nullptr;
    // The label is held by handle and looked up each frame, since it may be destroyed while the
    // routine waits.
    sf::Handle<sf::Text> label = text;
    curTimeSpeedBooster += time;
    while (curTimeSpeedBooster >= 0) {
        // Written before the subtraction, so a fresh 10 s booster first shows 00:10. The loop
        // condition keeps negative times off the label.
        SetText(label.Get(), curTimeSpeedBooster);
        if (Counting()) curTimeSpeedBooster -= engine().time().deltaTime;
        co_await sf::NextFrame();
    }
    IsSpeedUp = false;
    if (auto* player = bot.Get()) player->speedUp = false;
    if (auto* b = boosters.Get()) b->DeactivateSpeedBooster();
}

sf::Routine BoosterCollider::DoubleSequence(float time) {
    sf::Handle<sf::Text> label = boosters ? boosters->ActivateDoubleBooster() : nullptr;
    curTimeDoubleBooster += time;
    while (curTimeDoubleBooster >= 0) {
        SetText(label.Get(), curTimeDoubleBooster);
        if (Counting()) curTimeDoubleBooster -= engine().time().deltaTime;
        co_await sf::NextFrame();
    }
    if (auto* b = boosters.Get()) b->DeactivateDoubleBooster();
    // Halving the current coefficient, instead of restoring a saved one, keeps the doubling of
    // other routines intact.
    if (auto* player = bot.Get()) player->SetCoeffScore(player->CoeffScore() / 2);
}

sf::Routine BoosterCollider::ImmunitySequence(float time, sf::Handle<sf::Collider> collider) {
    // The eating trigger goes off before the first wait, so protection begins with the pick-up
    // itself. The same handle turns it back on below, if the collider still exists.
    if (auto* c = collider.Get()) c->SetEnabled(false);
    if (auto* aura = auraImmunity.Get()) aura->Play();
    isActiveImmunity = true;
    sf::Handle<sf::Text> label = boosters ? boosters->ActivateImmunityBooster() : nullptr;
    curTimeImmunityBooster += time;
    while (curTimeImmunityBooster >= 0) {
        SetText(label.Get(), curTimeImmunityBooster);
        if (Counting()) curTimeImmunityBooster -= engine().time().deltaTime;
        co_await sf::NextFrame();
    }
    if (auto* b = boosters.Get()) b->DeactivateImmunityBooster();
    if (auto* c = collider.Get()) c->SetEnabled(true);
    if (auto* aura = auraImmunity.Get()) aura->Stop();
    isActiveImmunity = false;
}

}  // namespace skyfang

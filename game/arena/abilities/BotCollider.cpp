#include "game/arena/abilities/BotCollider.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/config/CoinsTable.hpp"

namespace skyfang {

void BotCollider::OnCreate() {
    bot = GetComponentInParent<Bot>();
    isPlayer = dynamic_cast<Player*>(bot.Get()) != nullptr;
    if (auto* b = bot.Get()) killController = b->Arena().kills;
}

void BotCollider::OnTriggerEnter(sf::Collider& other) {
    // Dragons eat each other through these triggers only; the player's booster trigger
    // also meets them (to eat while immune) and must not make the player edible.
    if (other.gameObject().GetComponent<BotCollider>()) EatBot(other);
    if (Bot* owner = bot.Get()) owner->CheckEat(other);
}

void BotCollider::EatBot(sf::Collider& other) {
    Bot* eater = bot.Get();
    IBot* victim = other.gameObject().GetComponentInParent<IBot>();
    if (!eater || !victim || victim == eater) return;
    // Strictly bigger eats; a victim whose death already runs is not eaten twice (it
    // would be counted out twice and lose the match twice). Once the match is over the
    // frozen dragons touch without eating.
    if (eater->Level() <= victim->Level() || victim->Eaten() || eater->MatchOver()) return;
    const int victimLevel = victim->Level();
    // The death first: eating the last bot wins the match before the kill's points and
    // level check could end it a second way (a top-level score reads as time up).
    victim->MarkEaten();
    victim->OnDie().Raise();
    KillController* feed = killController.Get();
    if (feed && feed->KillUpd.HasSubscribers()) feed->KillUpd.Raise(eater->Name(), victim->Name());
    if (isPlayer) {
        if (feed) feed->PlayerKillUpd.Raise();
        const auto& coins = engine().resources().Load<CoinsTable>(CoinsTable::Resource);
        if (coins.KillerCoinsActive && !coins.KillerCoins.empty()) {
            size_t row = std::min(static_cast<size_t>(victimLevel), coins.KillerCoins.size() - 1);
            eater->AddScore(coins.KillerCoins[row], true);
            eater->LvlUp();
        }
    }
    eater->SetEatAnimation();
}

}  // namespace skyfang

/*
 * Fills the arena with bots and keeps count of the living ones. OnStart begins a routine that
 * waits and then runs SetupBots, which picks skins, spawn points and speeds and makes each bot
 * through SpawnBot; AddBots uses the same path for later additions. SpawnBot subscribes OnDie to
 * each bot, and OnDie lowers count and may end the match. For that to work, count must match the
 * bots that were really made, so both callers adjust it by SpawnBot's result.
 */
#include "game/arena/BotController.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/ColorMetrics.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Animator.hpp"
#include "game/arena/ArenaDevice.hpp"
#include "game/arena/ArenaSave.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/config/SkinsTable.hpp"

namespace skyfang {
namespace {

// The distinct entries of items (first occurrence kept) in a random order: each gets a
// uniform key in [0, 1] and the list is sorted by key.
template <class T, class Same>
std::vector<T> ShuffledDistinct(const std::vector<T>& items, sf::Engine& engine, Same same) {
    // Compares each entry with those already kept, which is quadratic but needs only the same
    // test, no ordering or hash of T.
    std::vector<T> distinct;
    for (const T& it : items)
        if (std::none_of(distinct.begin(), distinct.end(), [&](const T& d) { return same(d, it); }))
            distinct.push_back(it);
    std::vector<std::pair<float, size_t>> keys;
    for (size_t i = 0; i < distinct.size(); ++i) keys.emplace_back(engine.random().Value(), i);
    // Compares the keys alone; entries with equal keys stay in their first order.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<T> out;
    for (auto& k : keys) out.push_back(distinct[k.second]);
    return out;
}

}  // namespace

void BotController::OnStart() { StartRoutine(StartSequence()); }

sf::Routine BotController::StartSequence() {
    // Taken before the wait, so the handle is ready before the first bot can die.
    gameManager = Arena().manager;
    co_await sf::Wait(spawnDelay);
    SetupBots();
}

// Example with 4 skins: for 10 bots the order is 4 shuffled names plus 10 / 4 = 2 whole lists, 12
// names in all, while for 3 bots it is just the 4 shuffled ones. Empty names are left out, yet
// still count in the list's size, so the order can be shorter than total.
std::vector<std::string> BotController::MakeSkinOrder(const std::vector<std::string>& skins, int total,
                                                      sf::Engine& engine) {
    std::vector<std::string> nonEmpty;
    for (const auto& s : skins)
        if (!s.empty()) nonEmpty.push_back(s);
    auto order = ShuffledDistinct(nonEmpty, engine, [](const std::string& a, const std::string& b) { return a == b; });
    if (!skins.empty() && total >= static_cast<int>(skins.size()))
        for (int k = 0; k < total / static_cast<int>(skins.size()); ++k)
            for (const auto& s : skins)
                if (!s.empty()) order.push_back(s);
    return order;
}

// Finds the first texture name contained in the skin's name; when several fit, the earlier table
// entry wins. With no match j stays 0 and the first colour is used, and white only applies when
// the table has no colour at that index.
sf::Color BotController::ColorOf(const std::string& skin) const {
    const auto& cfg = engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    size_t j = 0;
    for (size_t i = 0; i < cfg.DragonTextures.size(); ++i)
        if (!cfg.DragonTextures[i].empty() && skin.find(cfg.DragonTextures[i]) != std::string::npos) {
            j = i;
            break;
        }
    return j < cfg.DragonColors.size() ? cfg.DragonColors[j] : sf::Color::White();
}

// Prefers skins that differ from the player's both in name and clearly in colour, then any but the
// player's own. The whole table is returned when there is no player yet, or when nothing else is
// left, so the result is empty only if the table is.
std::vector<std::string> BotController::BotSkins() const {
    const auto& cfg = engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    const Player* player = Arena().player.Get();
    if (!player) return cfg.Skins;
    std::vector<std::string> apart, notOwn;
    for (const auto& skin : cfg.Skins) {
        if (skin == player->Skin()) continue;
        notOwn.push_back(skin);
        if (sf::ColorDifference(ColorOf(skin), player->Color()) >= MinRingDifference) apart.push_back(skin);
    }
    if (!apart.empty()) return apart;
    return notOwn.empty() ? cfg.Skins : notOwn;
}

void BotController::SetupBots() {
    // Lowers totalCount itself, because the skin order, the strong share and the loop below must
    // all work with the same number.
    if (ArenaDevice::SystemMemoryMb(engine()) < 2500 && totalCount > 15) totalCount = 15;
    const int wins = ArenaSave::ArenaWins(engine());
    // The win counter picks the entry: 0 wins reads the first one, and a counter past the end
    // falls back to the default.
    percentWeakBots = wins >= 0 && wins < static_cast<int>(percentWeakBotLevels.size())
                          ? percentWeakBotLevels[static_cast<size_t>(wins)]
                          : percentWeakBotsDefault;
    // Starts at the full number; each failed spawn in the loop takes one off again.
    count = totalCount;
    skinOrder = MakeSkinOrder(BotSkins(), totalCount, engine());
    // Points whose object is gone are dropped first, so the modulo below never divides by zero
    // once the empty case has returned.
    std::vector<sf::Handle<sf::GameObject>> live;
    for (auto& p : spawnPoints)
        if (p) live.push_back(p);
    auto spawnOrder = ShuffledDistinct(live, engine(), [](const auto& a, const auto& b) { return a == b; });
    if (spawnOrder.empty()) {
        sf::Log::Error("the bots have no spawn point; none is made");
        count = 0;
        return;
    }
    // One shared, read-only copy per table serves all bots, so later edits of the vectors do not
    // reach them.
    strongSpeeds = std::make_shared<const std::vector<float>>(speedStrongBots);
    weakSpeeds = std::make_shared<const std::vector<float>>(speedWeakBots);
    for (int i = 0; i < totalCount; ++i) {
        // Goes round the points: 10 bots on 4 points put three on each of the first two and two on
        // each of the others.
        sf::GameObject* at = spawnOrder[static_cast<size_t>(i) % spawnOrder.size()].Get();
        // More bots than skins after both passes: the order is used round.
        std::string skin = skinOrder.empty() ? "" : skinOrder[static_cast<size_t>(i) % skinOrder.size()];
        // With 50 percent of 10 bots the limit is 5, so bots 0 to 4 get speedStrongBots and 5 to 9
        // speedWeakBots.
        const bool isStrong = IsStrongBot(i, percentWeakBots, totalCount);
        if (!SpawnBot(*at, skin, isStrong)) --count;
    }
}

AggressiveBot* BotController::SpawnBot(sf::GameObject& at, const std::string& skin, bool strong) {
    // The new dragon's links before its creation hook reads them.
    engine().BeginConstruction();
    sf::GameObject* copy = engine().Instantiate(aggressiveBotPrefab, &at.transform());
    auto* bot = copy ? copy->GetComponent<AggressiveBot>() : nullptr;
    if (bot) bot->arena = arena;
    // Closed before the null check, so the early return below cannot leave the construction scope
    // open.
    engine().EndConstruction();
    if (!bot) {
        sf::Log::Error("template '{}' makes no AggressiveBot", aggressiveBotPrefab);
        return nullptr;
    }
    copy->transform().localPosition = {};
    // The skin's model goes under the bot's Animator object, which takes the skin's name. The
    // model's own Animators are disabled so they do not run beside that one. An empty skin adds no
    // model.
    if (auto* anim = copy->GetComponentInChildren<sf::Animator>(true)) {
        anim->gameObject().name = skin;
        if (!skin.empty())
            if (sf::GameObject* model = engine().Instantiate(skin, &anim->transform()))
                for (auto* own : model->GetComponentsInChildren<sf::Animator>(true)) own->SetEnabled(false);
    }
    // AddBots can run before SetupBots has filled the shared tables, so they are made here on
    // first need.
    if (!strongSpeeds) strongSpeeds = std::make_shared<const std::vector<float>>(speedStrongBots);
    if (!weakSpeeds) weakSpeeds = std::make_shared<const std::vector<float>>(speedWeakBots);
    bot->Speed = strong ? strongSpeeds : weakSpeeds;
    // The bot divided its template chance by 100 when it was made; the map's is a percentage too.
    if (huntChance >= 0) bot->chance = huntChance / 100.0f;
    // Zero keeps the template's value here and for claimSeconds, whereas huntDistance and
    // sightRadius accept zero as a setting.
    if (huntDuration > 0) bot->duration = huntDuration;
    if (huntDistance >= 0) bot->distance = huntDistance;
    if (sightRadius >= 0) bot->sightRadius = sightRadius;
    if (claimSeconds > 0) bot->claimSeconds = claimSeconds;
    bot->SetColor(ColorOf(skin));
    bot->OnDie().Add(this, &BotController::OnDie);
    // Entries are only ever appended, and eaten bots stay in the list, so a bot's index never
    // changes. ArenaSounds relies on that to match each bot with its last place.
    bots.emplace_back(bot);
    return bot;
}

// Points and skins are drawn independently, so both may repeat within one call. Strong and weak
// alternate, starting with strong: three bots come out strong, weak, strong. Returns an empty list
// when n is not positive or no spawn point is left.
std::vector<AggressiveBot*> BotController::AddBots(int n) {
    std::vector<AggressiveBot*> made;
    std::vector<sf::GameObject*> live;
    for (auto& p : spawnPoints)
        if (auto* o = p.Get()) live.push_back(o);
    if (live.empty() || n <= 0) return made;
    const std::vector<std::string> skins = BotSkins();
    for (int i = 0; i < n; ++i) {
        sf::GameObject* at = live[static_cast<size_t>(engine().random().Range(0, static_cast<int>(live.size())))];
        const std::string skin =
            skins.empty() ? "" : skins[static_cast<size_t>(engine().random().Range(0, static_cast<int>(skins.size())))];
        if (auto* bot = SpawnBot(*at, skin, i % 2 == 0)) {
            ++count;
            made.push_back(bot);
        }
    }
    return made;
}

// Wins only on the death that brings count to exactly zero. When winWhenAllEaten is off, count
// still falls, so Count() keeps telling how many are alive.
void BotController::OnDie() {
    --count;
    if (count == 0 && winWhenAllEaten)
        if (auto* gm = gameManager.Get()) gm->WinState();
}

}  // namespace skyfang

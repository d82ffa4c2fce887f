#pragma once
// The bot population. 2.9 s after its start it creates totalCount bots (at most 15 on
// a device below 2500 MB) from aggressiveBotPrefab at the shuffled spawn points, gives
// each its skin (a random order of the distinct skins, then the whole list again in
// configured order when there are more bots than skins), colour and speed table (the
// first percentWeakBots percent get speedStrongBots, the others speedWeakBots), and
// counts their deaths: the last death wins the match. Bots never wear the player's
// skin, nor one whose ring colour lies within MinRingDifference of the player's (a
// ring a player could take for its own); when every skin is that close, only the
// player's own is left out.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"

namespace skyfang {

class GameManager;
class AggressiveBot;

class BotController : public sf::Component, public ArenaPart {
public:
    std::string aggressiveBotPrefab = "AggressiveBot";
    std::vector<sf::Handle<sf::GameObject>> spawnPoints;
    std::vector<sf::Handle<sf::GameObject>> spawnPointsPlayer;
    int totalCount = 10;
    float percentWeakBots = 70;
    std::vector<float> speedWeakBots;
    std::vector<float> speedStrongBots;
    float percentWeakBotsDefault = 60;
    std::vector<float> percentWeakBotLevels;
    // The map's hunting values given to every bot made (chance in percent, seconds,
    // squared range); negative keeps the bot template's own.
    float huntChance = -1;
    float huntDuration = -1;
    float huntDistance = -1;
    // The map's foraging values (units, seconds); negative keeps the template's own.
    float sightRadius = -1;
    float claimSeconds = -1;
    // Seconds from the start to the bots' appearance.
    float spawnDelay = 2.9f;
    // The last bot eaten wins the match (not in survival, where waves keep coming).
    bool winWhenAllEaten = true;

    // CIE76 difference below which two rings read as one colour.
    static constexpr float MinRingDifference = 30;

    int Count() const { return count; }
    const std::vector<sf::Handle<AggressiveBot>>& Bots() const { return bots; }
    // The skin of every bot in spawn order, as chosen by the last set-up.
    const std::vector<std::string>& SkinOrder() const { return skinOrder; }

    // Handler of every bot's OnDie.
    void OnDie();
    // The set-up, run by the start sequence after spawnDelay.
    void SetupBots();
    // n more bots at random spawn points with random skins, counted like the first
    // ones; returns those made (survival waves).
    std::vector<AggressiveBot*> AddBots(int n);

    // Whether bot i of total gets the strong speeds when percent of them do.
    static bool IsStrongBot(int i, float percent, int total) {
        return static_cast<float>(i) < percent / 100.0f * static_cast<float>(total);
    }
    // The skin order for count bots over the configured skins (exposed for tests).
    static std::vector<std::string> MakeSkinOrder(const std::vector<std::string>& skins, int count, sf::Engine& engine);

    void OnStart() override;

private:
    sf::Routine StartSequence();
    sf::Color ColorOf(const std::string& skin) const;
    // The configured skins a bot may wear in this match (see the header comment).
    std::vector<std::string> BotSkins() const;
    AggressiveBot* SpawnBot(sf::GameObject& at, const std::string& skin, bool strong);

    int count = 0;
    sf::Handle<GameManager> gameManager;
    std::vector<sf::Handle<AggressiveBot>> bots;
    std::vector<std::string> skinOrder;
    std::shared_ptr<const std::vector<float>> strongSpeeds, weakSpeeds;
};

}  // namespace skyfang

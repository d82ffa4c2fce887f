/*
 * Turns typed calls into analytics events and checks each against the catalogue before it leaves.
 * A call builds its parameters and passes them to Send, which finds the entry by name, has Matches
 * compare keys and types, and only then reports to the analytics service. A new event therefore
 * needs both a catalogue entry and a sender that agrees with it.
 */
#include "game/services/AnalyticsEvents.hpp"

#include <cassert>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/platform/Analytics.hpp"
#include "game/foundation/SceneOrder.hpp"

namespace skyfang::AnalyticsEvents {

namespace {

using T = ValueType;

// Catalogue copies this list when first called, so that call has to come after this file's static
// initialisation.
const std::vector<Param> LevelParams{{"level_number", T::Int},
                                     {"level_name", T::String},
                                     {"level_count", T::Int},
                                     {"level_diff", T::String},
                                     {"level_random", T::Int}};

std::vector<Param> FinishParams() {
    // Works on a copy, so the two added parameters do not reach "level_start".
    auto p = LevelParams;
    p.push_back({"time", T::Int});
    p.push_back({"result", T::String});
    return p;
}

// The value of key in entry checked against its declared type: a sender that strays
// from the catalogue is a programmer's mistake.
bool Matches(const EventEntry& entry, const sf::AnalyticsParams& params) {
    // The keys of these two vary by call, so only the number of parameters is checked, not the key
    // or its type.
    if (entry.name == "tutorial" || entry.name == "achivements") return params.size() == 1;
    // Equal counts, together with every declared key being found below, also rule out extra keys.
    if (params.size() != entry.params.size()) return false;
    for (auto& p : entry.params) {
        auto it = params.find(p.key);
        if (it == params.end()) return false;
        const bool typed = p.type == T::Int ? std::holds_alternative<int>(it->second)
                                            : std::holds_alternative<std::string>(it->second);
        if (!typed) return false;
    }
    return true;
}

void Send(sf::Engine& engine, const char* name, const sf::AnalyticsParams& params = {}) {
    // The check comes before the service lookup, so a stray event is logged even when the engine
    // has no analytics. Where assertions are compiled out, it is logged and dropped, and the game
    // goes on.
    const EventEntry* entry = Find(name);
    if (!entry || !Matches(*entry, params)) {
        sf::Log::Error("analytics: \"{}\" strays from the event catalogue; not sent", name);
        assert(false && "analytics event strays from the catalogue");
        return;
    }
    auto* analytics = engine.Get<sf::Analytics>();
    if (!analytics) return;
    analytics->ReportEvent(entry->name, params);
    if (entry->sendNow) analytics->SendEventsImmediately();
}

// Keys and types must agree with LevelParams, or Send refuses both level events. The explicit
// std::string makes the value hold text, the type Matches looks for.
sf::AnalyticsParams LevelValues(const Level& level) {
    return {{"level_number", LevelNumber(level.number)},
            {"level_name", MapName(level.number)},
            {"level_count", level.count},
            {"level_diff", std::string("easy")},
            {"level_random", 0}};
}

}  // namespace

const std::vector<EventEntry>& Catalogue() {
    // Built once and kept for the rest of the run, so the pointers Find returns stay valid.
    static const std::vector<EventEntry> list{
        {"technical", {{"first_start", T::Int}}, true},
        {"tutorial", {{"step{0}_{1}", T::String}}, true},
        {"level_start", LevelParams, true},
        {"level_finish", FinishParams(), true},
        {"rank_up", {{"level", T::Int}}, false},
        {"skin_unlock", {{"skin_name", T::String}, {"unlock_type", T::String}}, false},
        {"achivements", {{"daily", T::Int}, {"achievement", T::Int}}, false},
        {"wheel_unlock", {}, false},
        {"wheel_unlock_diamonds", {}, false},
        {"wheel_unlock_reward", {}, false},
        {"video_ads_watch",
         {{"ad_type", T::String}, {"placement", T::String}, {"result", T::String}, {"connection", T::Int}},
         false},
        {"rate_us", {{"show_reason", T::String}, {"rate_result", T::Int}}, false},
    };
    return list;
}

const EventEntry* Find(const std::string& name) {
    for (auto& e : Catalogue())
        if (e.name == name) return &e;
    return nullptr;
}

std::string MapName(int buildIndex) {
    if (!SceneOrder::IsArena(buildIndex)) return "";
    return std::string(SceneOrder::NameOf(buildIndex));
}

int LevelNumber(int buildIndex) {
    // Counts from the first arena: FirstArena gives 1 and FirstArena + 2 gives 3.
    if (SceneOrder::IsArena(buildIndex)) return buildIndex - SceneOrder::FirstArena + 1;
    if (SceneOrder::IsSurvival(buildIndex)) return SurvivalLevelNumber;
    return buildIndex;
}

void Technical(sf::Engine& engine, int firstStart) { Send(engine, "technical", {{"first_start", firstStart}}); }

void Tutorial(sf::Engine& engine, int stepNumber, const std::string& stepName, const std::string& outcome) {
    // The step goes into the key and the outcome is the value: step 3 named "merge" gives the key
    // "step3_merge".
    Send(engine, "tutorial", {{sf::Format("step{0}_{1}", stepNumber, stepName), outcome}});
}

void LevelStart(sf::Engine& engine, const Level& level) { Send(engine, "level_start", LevelValues(level)); }

void LevelFinish(sf::Engine& engine, const Level& level, int time, const std::string& result) {
    // Five shared values plus these two make the seven that FinishParams declares.
    auto params = LevelValues(level);
    params["time"] = time;
    params["result"] = result;
    Send(engine, "level_finish", params);
}

void RankUp(sf::Engine& engine, int level) { Send(engine, "rank_up", {{"level", level}}); }

void SkinUnlock(sf::Engine& engine, int totalIndexSkin) {
    Send(engine, "skin_unlock",
         {{"skin_name", sf::Format("dragon{0}", totalIndexSkin)}, {"unlock_type", std::string("specific_currency")}});
}

void Achievements(sf::Engine& engine, bool daily, int count) {
    // Sends one key, never both, which is the single parameter Matches accepts for this event.
    Send(engine, "achivements", {{daily ? "daily" : "achievement", count}});
}

void WheelUnlock(sf::Engine& engine) { Send(engine, "wheel_unlock"); }
void WheelUnlockDiamonds(sf::Engine& engine) { Send(engine, "wheel_unlock_diamonds"); }
void WheelUnlockReward(sf::Engine& engine) { Send(engine, "wheel_unlock_reward"); }

// Adds the prefix itself, so "spin" is sent as "reward_spin"; a caller that included it would get
// it twice. The connection goes out as 1 or 0 because the catalogue declares an integer.
void VideoAdsWatch(sf::Engine& engine, const std::string& placement, bool connected) {
    Send(engine, "video_ads_watch",
         {{"ad_type", std::string("rewarded")},
          {"placement", "reward_" + placement},
          {"result", std::string("watched")},
          {"connection", connected ? 1 : 0}});
}

void RateUs(sf::Engine& engine, int rateResult) {
    Send(engine, "rate_us", {{"show_reason", std::string("5_completed_levels")}, {"rate_result", rateResult}});
}

}  // namespace skyfang::AnalyticsEvents

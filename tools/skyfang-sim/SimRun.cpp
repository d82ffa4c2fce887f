/*
 * Plays the game headless in a temporary data folder and turns what happened into plain result
 * records. A run builds a Game, changes or reads its save through Save, and advances it with Step,
 * so time here is counted in frames, 60 to the second. RunMatch and ShootMatch prepare the save
 * before loading the map's scene and then watch the arena's live objects, while RunHangar leaves
 * play to the autoplay and samples the save. The JSON functions at the end carry results as text;
 * the two halves of a pair must agree on keys and on order.
 */
#include "SimRun.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/App.hpp"
#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "game/arena/KillController.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/AggressiveBot.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/arena/bots/Bot.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/core/TextFormat.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/save/DataSaver.hpp"
#include "game/config/StarSettings.hpp"

namespace skyfangsim {
namespace {

constexpr float Frame = 1.0f / 60.0f;

// A data folder of its own, removed afterwards.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "skyfang-sim-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and tmpl holds
        // the real folder name afterwards.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        path = tmpl;
    }
    ~Folder() {
        // With an error code remove_all reports a failed delete here instead of throwing a
        // filesystem error out of a destructor; the folder is then left behind.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The app's engine and rooms, torn down in the app's order.
struct Game {
    // Declared first so that it is destroyed last: the engine and the runtime are gone before
    // their data folder is removed.
    Folder folder;
    skyfang::Options options;
    std::unique_ptr<sf::Engine> engine;
    std::unique_ptr<skyfang::Runtime> runtime;

    Game(uint64_t seed, const std::string& ads) {
        options.dataDir = folder.path;
        options.headless = true;
        options.fixedDt = true;
        options.seed = seed;
        options.seedGiven = true;
        options.autoplay = true;
        options.ads = ads;
        engine = std::make_unique<sf::Engine>(skyfang::MakeEngineConfig(options));
        skyfang::RegisterScenes(*engine);
        runtime = std::make_unique<skyfang::Runtime>(*engine, options);
    }
    ~Game() {
        // A game that has quit by itself is not asked to quit again. The scenes are unloaded while
        // the runtime still exists, and the runtime goes before the engine because it was built on
        // a reference to it.
        if (!engine->HasQuit()) engine->Quit();
        engine->scenes().UnloadAll();
        runtime.reset();
        engine.reset();
    }
    // One frame is the engine's step followed by the runtime's work after it; 60 calls make one
    // second of game time.
    void Step() {
        engine->Step(Frame);
        runtime->AfterFrame();
    }
    skyfang::Data& Save() {
        // Throws when there is no saver, so callers need no null check. RunMatch keeps the
        // returned reference for the whole match, while RunHangar asks again on each frame.
        auto* saver = skyfang::DataSaver::Instance(*engine);
        if (!saver) throw std::runtime_error("the game has no save store");
        return saver->Saver;
    }
};

// The rank a player with these stars holds (the thresholds of the rank stars).
int RankOf(const skyfang::StarSettings& s, int stars) {
    // Climbs while the stars reach the threshold of the current level and stops at the last index.
    // With thresholds 10, 30, 60 and 30 stars it passes 10 and 30 and returns 2; the 60 is not
    // compared. An empty table gives 0.
    int level = 0;
    while (level + 1 < static_cast<int>(s.RankCount.size()) && stars >= s.RankCount[static_cast<size_t>(level)]) ++level;
    return level;
}

}  // namespace

// ok is set on the last step alone, so an early return is a failed match with its reason in error.
MatchResult RunMatch(const MatchSetup& match) {
    MatchResult r;
    Game game(match.seed, "fail");
    sf::Engine& engine = *game.engine;
    skyfang::Data& save = game.Save();
    // A player with this many wins: past the first match, with the stars of those wins.
    save.CoinsData.Level = match.arenaLevel;
    save.IsFirstGameStart = false;
    save.FirstStart = 0;
    const auto& stars = engine.resources().Load<skyfang::StarSettings>(skyfang::StarSettings::Resource);
    save.Star.CurrentStar = match.arenaLevel * stars.StarWin;
    save.Star.CurrentLevel = RankOf(stars, save.Star.CurrentStar);
    if (!engine.scenes().LoadScene(match.map)) {
        r.error = "no map " + match.map;
        return r;
    }
    game.Step();
    if (auto* player = engine.FindObjectOfType<skyfang::ArenaAutoplay>(true)) player->SetModel(match.model);
    // Coins and stars are reported as differences from these two values, so what the save held
    // before the match does not count as earned.
    const float coinsBefore = save.CoinsData.TotalCoins();
    const int starsBefore = save.Star.CurrentStar;

    // Without a report object the loop below does not run, and the match ends in the same error as
    // one that takes longer than the 12000 frames of the limit.
    auto* report = engine.FindObjectOfType<skyfang::MatchReport>(true);
    const int limit = 200 * 60;
    int frame = 0;
    // Hunts: a bot whose goal is the player's dragon; one running when the player is
    // eaten ended in a kill.
    std::vector<const skyfang::AggressiveBot*> hunting;
    // Once set, the rest of the match adds no hunts or kills, but stepping goes on until the
    // report has its line.
    bool eatenSeen = false;
    while (frame < limit && report && report->Line().empty()) {
        game.Step();
        ++frame;
        const skyfang::Bot* me = engine.FindObjectOfType<skyfang::Player>(true);
        if (!me || eatenSeen) continue;
        if (me->Eaten()) {
            eatenSeen = true;
            // The list still dates from the previous frame, because it is replaced further down
            // and only while the player lives. It therefore names the bots that were after the
            // player just before the end.
            r.huntKills += static_cast<int>(hunting.size());
            continue;
        }
        std::vector<const skyfang::AggressiveBot*> now;
        for (const skyfang::AggressiveBot* b : engine.FindObjectsOfType<skyfang::AggressiveBot>())
            if (!b->Eaten() && b->GoalObject() == &me->gameObject()) now.push_back(b);
        // A hunt is counted when a bot enters the list, not for each frame it stays. A bot that
        // chases during frames 10 to 50, gives up and returns at frame 80 counts as two hunts.
        for (const auto* b : now)
            if (std::find(hunting.begin(), hunting.end(), b) == hunting.end()) ++r.hunts;
        hunting = std::move(now);
    }
    if (!report || report->Line().empty()) {
        r.error = "the match did not end in 200 s";
        return r;
    }
    game.Step();  // the result panel pays as its state begins
    // The added half rounds to the nearest coin: a float difference of 149.99 becomes 150, where
    // plain truncation would give 149.
    r.coins = static_cast<int>(save.CoinsData.TotalCoins() - coinsBefore + 0.5f);
    // The report line may carry text before its JSON, so parsing starts at the first brace. A line
    // without a brace makes substr throw.
    auto j = nlohmann::json::parse(report->Line().substr(report->Line().find('{')));
    r.win = j.value("result", "") == "Win";
    r.ended = j.value("ended", "");
    r.score = j.value("score", 0);
    r.level = j.value("level", 0);
    r.botsLeft = j.value("bots_left", 0);
    r.seconds = j.value("seconds", 0.0);
    if (auto* kills = engine.FindObjectOfType<skyfang::KillController>(true)) r.botsEaten = kills->Count();
    if (auto* board = engine.FindObjectOfType<skyfang::Leaderboard>(true))
        for (const auto& e : board->Bots())
            if (!e.isPlayer) r.bestBotScore = std::max(r.bestBotScore, e.score);
    // The final board, its continue button and the rank stars take a few seconds.
    for (int i = 0; i < 15 * 60 && save.Star.CurrentStar == starsBefore && !engine.HasQuit(); ++i) game.Step();
    // The wait above ends on the first frame where the star count differs, or after 15 seconds. A
    // count that has not moved gives 0 and is no failure.
    r.stars = save.Star.CurrentStar - starsBefore;
    if (!match.replayTo.empty()) {
        // The copy is made while game is still alive, since its destructor deletes the data
        // folder. A failed copy fails the whole match, although the score and the other fields are
        // already filled in.
        const auto* replays = engine.services().Get<skyfang::ReplaySession>();
        std::error_code ec;
        if (!replays || replays->LastWritten().empty() ||
            !std::filesystem::copy_file(replays->LastWritten(), match.replayTo,
                                        std::filesystem::copy_options::overwrite_existing, ec)) {
            r.error = "the match's replay could not be kept";
            return r;
        }
    }
    r.ok = true;
    return r;
}

namespace {

// A bigger and a smaller dragon both on screen and within NearMarks units of the player.
bool BothMarksNearPlayer(sf::Engine& engine) {
    const skyfang::Bot* player = engine.FindObjectOfType<skyfang::Player>(true);
    const sf::Graphics* graphics = engine.Get<sf::Graphics>();
    const sf::Camera* camera = graphics ? graphics->MainCamera() : nullptr;
    if (!player || player->Eaten() || !camera) return false;
    const sf::Vec2 screen = camera->PixelSize();
    const sf::Vec3 at = player->transform().Position();
    bool bigger = false, smaller = false;
    for (const skyfang::Bot* b : engine.FindObjectsOfType<skyfang::Bot>()) {
        const sf::Vec3 p = b->transform().Position();
        // Squared lengths avoid a square root: the limit is 16 * 16 = 256, so a dragon 15 units
        // away (225) passes and one 17 away (289) does not.
        if (b == player || b->Eaten() || (p - at).SqrLength() > NearMarks * NearMarks) continue;
        const sf::Vec3 s = camera->WorldToScreen(p);
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > screen.x || s.y > screen.y) continue;
        // A dragon of the player's own level sets neither flag.
        bigger = bigger || b->Level() > player->Level();
        smaller = smaller || b->Level() < player->Level();
    }
    return bigger && smaller;
}

}  // namespace

// Pictures already written are returned even when why is set, so a caller has to look at both.
std::vector<std::string> ShootMatch(const MatchSetup& match, const std::vector<double>& atSeconds,
                                    const std::filesystem::path& out, std::string& why, double bothMarksFrom) {
    std::vector<std::string> files;
    Game game(match.seed, "fail");
    sf::Engine& engine = *game.engine;
    skyfang::Data& save = game.Save();
    save.CoinsData.Level = match.arenaLevel;
    save.IsFirstGameStart = false;
    if (!engine.scenes().LoadScene(match.map)) {
        why = "no map " + match.map;
        return files;
    }
    game.Step();
    if (auto* player = engine.FindObjectOfType<skyfang::ArenaAutoplay>(true)) player->SetModel(match.model);
    // The loop has to notice when the clock is destroyed together with the arena. The handle then
    // tests as empty, where a raw pointer would dangle.
    sf::Handle<skyfang::TimerManager> clock = engine.FindObjectOfType<skyfang::TimerManager>(true);
    auto* graphics = engine.Get<sf::Graphics>();
    if (!clock || !graphics) {
        why = "the arena has no clock or no drawing";
        return files;
    }
    std::vector<double> times = atSeconds;
    std::sort(times.begin(), times.end());
    size_t next = 0;
    bool bothWanted = bothMarksFrom >= 0;
    for (int frame = 0; frame < 200 * 60 && (next < times.size() || bothWanted); ++frame) {
        game.Step();
        // The arena (and its clock) is gone once the match has ended and the game moved on.
        if (!clock) break;
        // The clock counts down: with a session of 120 s and 90 s left, 30 s have been played. The
        // small tolerance in the tests below accepts a float time that lands just short of a whole
        // second.
        const double played = clock->lengthSession - clock->CurrentTime();
        if (bothWanted && played + 1e-6 >= bothMarksFrom && clock->CurrentTime() > 0 && BothMarksNearPlayer(engine)) {
            const auto file = out / sf::Format("{0}_{1}_both_{2}s.png", match.map, skyfang::PlayerModelName(match.model),
                                               static_cast<int>(played));
            if (!graphics->SavePng(file)) {
                why = "cannot write " + file.string();
                return files;
            }
            files.push_back(file.string());
            bothWanted = false;
        }
        // At most one timed picture is taken per frame. Two equal times are served on successive
        // frames under the same file name, so the second picture replaces the first and the name
        // is listed twice.
        if (next >= times.size() || played + 1e-6 < times[next]) continue;
        const auto file = out / sf::Format("{0}_{1}_{2}s.png", match.map, skyfang::PlayerModelName(match.model),
                                           static_cast<int>(times[next]));
        if (!graphics->SavePng(file)) {
            why = "cannot write " + file.string();
            return files;
        }
        files.push_back(file.string());
        ++next;
    }
    if (next < times.size()) why = "the match ended before every screenshot";
    else if (bothWanted) why = "no frame had a bigger and a smaller dragon near the player";
    return files;
}

HangarResult RunHangar(uint64_t seed, double minutes, double sampleSeconds, int stopAtLevel) {
    HangarResult r;
    // The game's own autoplay run: consent, hangar, matches, results, as --autoplay plays.
    Game game(seed, "manual");
    sf::Engine& engine = *game.engine;
    if (!engine.scenes().LoadScene(0)) {
        r.error = "no first scene";
        return r;
    }
    const long frames = static_cast<long>(minutes * 60 * 60);
    // Frames between samples: 10 s gives 600. The lower bound of 1 keeps the modulo below from
    // dividing by zero when sampleSeconds is under one frame.
    const long every = std::max(1L, static_cast<long>(sampleSeconds * 60));
    // Level 1 is held from the start, which makes entry k the time of level k + 1.
    r.secondsToLevel.push_back(0);
    for (long f = 0; f <= frames && !engine.HasQuit(); ++f) {
        if (f > 0) game.Step();
        const skyfang::Data& save = game.Save();
        const double t = static_cast<double>(f) / 60.0;
        // IndexSkin counts from 0. If it jumps from level 1 to level 3 within one frame, the loop
        // below gives levels 2 and 3 the same time.
        const int level = save.SkinsData.IndexSkin + 1;
        while (static_cast<int>(r.secondsToLevel.size()) < level) r.secondsToLevel.push_back(t);
        if (f % every == 0) {
            HangarSample s;
            s.t = t;
            s.dragonLevel = level;
            s.coins = save.CoinsData.TotalCoins();
            s.purchases = save.SkinsData.CurrentStep;
            s.merges = save.TaskData.MergeAchievement;
            s.matches = save.SettingsData.LevelCount;
            r.samples.push_back(s);
        }
        if (stopAtLevel > 0 && level >= stopAtLevel) break;
    }
    // Reached by all three ways out of the loop: time used up, stopAtLevel reached, or the game
    // having quit.
    r.ok = true;
    return r;
}

nlohmann::json ToJson(const MatchResult& r) {
    return {{"ok", r.ok},         {"error", r.error},      {"win", r.win},         {"ended", r.ended},
            {"score", r.score},   {"level", r.level},      {"bots_left", r.botsLeft}, {"bots_eaten", r.botsEaten},
            {"best_bot", r.bestBotScore}, {"coins", r.coins}, {"stars", r.stars},  {"seconds", r.seconds},
            {"hunts", r.hunts}, {"hunt_kills", r.huntKills}};
}

MatchResult MatchFromJson(const nlohmann::json& j) {
    MatchResult r;
    r.ok = j.value("ok", false);
    r.error = j.value("error", "");
    r.win = j.value("win", false);
    r.ended = j.value("ended", "");
    r.score = j.value("score", 0);
    r.level = j.value("level", 0);
    r.botsLeft = j.value("bots_left", 0);
    r.botsEaten = j.value("bots_eaten", 0);
    r.bestBotScore = j.value("best_bot", 0);
    r.coins = j.value("coins", 0);
    r.stars = j.value("stars", 0);
    r.seconds = j.value("seconds", 0.0);
    r.hunts = j.value("hunts", 0);
    r.huntKills = j.value("hunt_kills", 0);
    return r;
}

nlohmann::json ToJson(const HangarResult& r) {
    nlohmann::json samples = nlohmann::json::array();
    // A sample is stored as a bare array of six numbers that HangarFromJson reads back by
    // position, so a new value must be added in the same place on both sides.
    for (const auto& s : r.samples)
        samples.push_back({s.t, s.dragonLevel, s.coins, s.purchases, s.merges, s.matches});
    return {{"ok", r.ok}, {"error", r.error}, {"seconds_to_level", r.secondsToLevel}, {"samples", samples}};
}

HangarResult HangarFromJson(const nlohmann::json& j) {
    HangarResult r;
    r.ok = j.value("ok", false);
    r.error = j.value("error", "");
    r.secondsToLevel = j.value("seconds_to_level", std::vector<double>{});
    for (const auto& s : j.value("samples", nlohmann::json::array()))
        r.samples.push_back({s[0].get<double>(), s[1].get<int>(), s[2].get<double>(), s[3].get<int>(),
                             s[4].get<int>(), s[5].get<int>()});
    return r;
}

}  // namespace skyfangsim

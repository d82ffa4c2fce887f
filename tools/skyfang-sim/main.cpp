// skyfang-sim: plays many arena matches and hangar sessions headless, on the game's own
// code, and says how they went.
//
//   skyfang-sim --out DIR [--matches N] [--seed S] [--jobs J] [--maps beach,farm,japan]
//               [--levels 0-10] [--models strong,newcomer,newcomer-slow,newcomer-keys,idle] [--all-full]
//               [--hangar-runs R] [--hangar-minutes M] [--replays N]
//   skyfang-sim colour-blind deuteranopia|protanopia IN.png OUT.png
//   skyfang-sim speeds [MAP,...]   the maps' speeds per level (player, bots, booster, hunter/prey)
//   skyfang-sim shot MAP MODEL ARENA_LEVEL SEED SECONDS,...[,both@S] DIR   screenshots of one
//               match; both@S: the first frame from second S on with a danger and a prey
//               dragon near the player
//
// Matches run per map x arena level (Coins.Level) x player model. The cells the balance
// goals speak of get N matches each: every steering model at arena levels 0 to 2, idle
// at level 0; every other cell gets N/10 (at least 2), unless --all-full. Each cell also
// counts the bots' hunts of the player and how many ended with the player eaten. The hangar runs
// are the autoplay's play from a fresh save (matches included), one seed each.
// Prints a table, writes DIR/summary.json, DIR/details.json, DIR/table.txt and the
// charts DIR/win_rate.png, DIR/scores.png, DIR/hangar_levels.png, DIR/hangar_coins.png,
// DIR/hangar_gaps.png (minutes each level took, against twice the level before).
// One seed gives one table, for any number of jobs. --replays N keeps the replays of N
// matches, the losses of the newcomer models first, then other losses, then wins, as
// DIR/replays/<map>_<model>_level<L>_seed<S>_<win|loss>.sfcreplay (skyfang --replay FILE).
// Exit status: 0 done, 1 some runs failed (said on stderr), 2 bad command line.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Chart.hpp"
#include "ColourBlind.hpp"
#include "SimRun.hpp"
#include "Workers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/core/Engine.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/MapSpeeds.hpp"
#include "game/scenes/ArenaScene.hpp"

namespace {

using namespace skyfangsim;
using skyfang::PlayerModel;

struct Args {
    int matches = 200;
    uint64_t seed = 1;
    // 0 stands for not given; Parse then chooses a number from the machine's cores. The option
    // itself refuses 0, so the two cases cannot be confused.
    int jobs = 0;
    std::filesystem::path out;
    std::vector<std::string> maps{"beach", "farm", "japan"};
    std::vector<int> levels{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<PlayerModel> models{std::begin(skyfang::AllPlayerModels), std::end(skyfang::AllPlayerModels)};
    bool allFull = false;
    int hangarRuns = 3;
    double hangarMinutes = 40;
    int replays = 0;
};

// Returns the status for a bad command line, so callers can print the reason and leave in one
// statement.
int Usage(const std::string& why) {
    std::cerr << "skyfang-sim: " << why << "\n"
              << "usage: skyfang-sim --out DIR [--matches N] [--seed S] [--jobs J] [--maps a,b] [--levels 0-10]\n"
              << "                   [--models strong,newcomer,newcomer-slow,newcomer-keys,idle] [--all-full]\n"
              << "                   [--hangar-runs R] [--hangar-minutes M] [--replays N]\n"
              << "       skyfang-sim colour-blind deuteranopia|protanopia IN.png OUT.png\n"
              << "       skyfang-sim speeds [MAP,...]\n"
              << "       skyfang-sim shot MAP MODEL ARENA_LEVEL SEED SECONDS,...[,both@S] DIR\n";
    return 2;
}

// Empty items are dropped: "a,,b," gives a and b, and "," gives an empty list, which callers that
// need an entry must check for.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// Accepts a string only if all of it is one decimal number within lo and hi; out is left alone on
// failure. "12x" fails because end stops at the x, and an empty string needs its own test because
// strtoll returns 0 for it with end at the terminator.
bool Number(const std::string& s, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || errno != 0 || *end != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

// "0-10" or "0,1,5".
bool Levels(const std::string& s, std::vector<int>& out) {
    // The given levels replace the defaults instead of adding to them. "0-2,5" gives 0, 1, 2, 5; a
    // level named twice is kept twice and becomes two cells with the same seeds.
    out.clear();
    for (const auto& part : Split(s)) {
        long long a = 0, b = 0;
        // A part that begins with the dash, such as "-3", has an empty left side, which Number
        // refuses, so negative levels cannot get in.
        const auto dash = part.find('-');
        if (dash == std::string::npos) {
            if (!Number(part, 0, 1000, a)) return false;
            b = a;
        } else if (!Number(part.substr(0, dash), 0, 1000, a) || !Number(part.substr(dash + 1), 0, 1000, b) || b < a) {
            return false;
        }
        for (long long v = a; v <= b; ++v) out.push_back(static_cast<int>(v));
    }
    return !out.empty();
}

// Returns an exit status when the program has to stop and nothing when a is ready for use. An
// option given twice keeps its last value.
std::optional<int> Parse(int argc, char** argv, Args& a) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& k = args[i];
        // Takes the word after the option and moves i past it, so the loop does not read that word
        // as an option. The word is not inspected: "--out --all-full" names a folder "--all-full".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (k == "--all-full") {
            a.allFull = true;
        } else if (k == "--matches") {
            if (!value(v) || !Number(v, 1, 100000, n)) return Usage("--matches takes a count from 1 to 100000");
            a.matches = static_cast<int>(n);
        } else if (k == "--seed") {
            // The upper bound is that of a signed 64-bit number, because Number parses into one
            // before the cast to unsigned.
            if (!value(v) || !Number(v, 0, INT64_MAX, n)) return Usage("--seed takes a whole number of 0 or more");
            a.seed = static_cast<uint64_t>(n);
        } else if (k == "--jobs") {
            if (!value(v) || !Number(v, 1, 256, n)) return Usage("--jobs takes a count from 1 to 256");
            a.jobs = static_cast<int>(n);
        } else if (k == "--out") {
            if (!value(v) || v.empty()) return Usage("--out takes a folder");
            a.out = v;
        } else if (k == "--maps") {
            // The assignment inside the condition stores the list and tests it at once. Map names
            // are not checked here; a map without a scene shows up later as failed matches.
            if (!value(v) || (a.maps = Split(v)).empty()) return Usage("--maps takes map names, comma separated");
        } else if (k == "--levels") {
            if (!value(v) || !Levels(v, a.levels)) return Usage("--levels takes levels such as 0-10 or 0,1,5");
        } else if (k == "--models") {
            if (!value(v)) return Usage("--models takes player model names, comma separated");
            // Cleared first so that the named models replace the default list. A value such as ","
            // leaves it empty, which the test after the loop refuses.
            a.models.clear();
            for (const auto& name : Split(v)) {
                PlayerModel m;
                if (!skyfang::ParsePlayerModel(name, m)) return Usage("unknown player model '" + name + "'");
                a.models.push_back(m);
            }
            if (a.models.empty()) return Usage("--models takes player model names, comma separated");
        } else if (k == "--hangar-runs") {
            if (!value(v) || !Number(v, 0, 64, n)) return Usage("--hangar-runs takes a count from 0 to 64");
            a.hangarRuns = static_cast<int>(n);
        } else if (k == "--replays") {
            if (!value(v) || !Number(v, 0, 1000, n)) return Usage("--replays takes a count from 0 to 1000");
            a.replays = static_cast<int>(n);
        } else if (k == "--hangar-minutes") {
            if (!value(v) || !Number(v, 1, 600, n)) return Usage("--hangar-minutes takes minutes from 1 to 600");
            a.hangarMinutes = static_cast<double>(n);
        } else {
            return Usage("unknown argument '" + k + "'");
        }
    }
    if (a.out.empty()) return Usage("--out DIR is needed");
    if (a.jobs == 0) {
        // The machine is shared: at most 6 workers unless told.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // hardware_concurrency may return 0 when the count is unknown, hence the lower bound
        // above. 4 cores give 4 workers and 16 give 6.
        a.jobs = static_cast<int>(std::min(6u, cores));
    }
    return std::nullopt;
}

// Scrambles 64 bits so that close inputs such as 1 and 2 give unrelated results; the unsigned
// overflow wraps by definition. Any change here changes all the match and hangar seeds, and with
// them the tables a given --seed produces.
uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Folds the map's name, the level, the model and the match number into the seed one after another.
// The result depends on nothing else, so running with --maps farm alone plays the same farm
// matches as a run over all maps.
uint64_t SeedOf(uint64_t seed, const std::string& map, int level, PlayerModel model, int index) {
    uint64_t h = Mix(seed);
    for (char ch : map) h = Mix(h ^ static_cast<unsigned char>(ch));
    h = Mix(h ^ static_cast<uint64_t>(level));
    // The model enters by its enum value, so reordering PlayerModel would change the seeds.
    h = Mix(h ^ (static_cast<uint64_t>(model) + 17));
    // The remainder lies between 0 and 1000000006, so the added 1 keeps a seed of 0 from
    // occurring.
    return Mix(h ^ static_cast<uint64_t>(index)) % 1000000007ull + 1;
}

// matches is the number planned. Once the answers are sorted in, results holds the matches that
// succeeded and failed counts the others, and the two add up to it.
struct Cell {
    std::string map;
    int level = 0;
    PlayerModel model{};
    int matches = 0;
    std::vector<MatchResult> results;
    int failed = 0;
};

bool FullCell(const Cell& c) {
    if (c.model == PlayerModel::Idle) return c.level == 0;
    return c.level <= 2;
}

// Takes its own copy because it sorts. An even count averages the middle pair, so 1, 2, 3, 10
// gives 2.5; an empty list gives 0.
template <class T>
double Median(std::vector<T> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? static_cast<double>(v[n / 2]) : (static_cast<double>(v[n / 2 - 1]) + static_cast<double>(v[n / 2])) / 2;
}

// Rounded to a whole number of units, written without binary noise (441.7, not 441.70000000000005).
double Round(double v, double unit) {
    // Working with whole steps per unit avoids multiplying by an inexact 0.1: 441.70000000000005 *
    // 10 rounds to 4417, and 4417 / 10 prints as 441.7. The unit must be one over a whole number,
    // such as 0.1 or 0.001; a unit of 10 would make perOne 0.
    const double perOne = std::round(1 / unit);
    return std::round(v * perOne) / perOne;
}

struct Stats {
    int n = 0;
    // winRate is a share from 0 to 1. While Of runs, winRate, botsEaten, coins and stars hold
    // sums, and they become means at its end.
    double winRate = 0, medScore = 0, medBest = 0, medLevel = 0, botsEaten = 0, coins = 0, stars = 0;
    // Totals over the cell's matches, not means, so that the share of deadly hunts can be taken
    // from them.
    int hunts = 0, huntKills = 0;
    std::map<std::string, int> ended;
};

Stats Of(const std::vector<MatchResult>& rs) {
    Stats s;
    std::vector<int> score, best, level;
    for (const auto& r : rs) {
        ++s.n;
        s.winRate += r.win;
        score.push_back(r.score);
        best.push_back(r.bestBotScore);
        level.push_back(r.level);
        s.botsEaten += r.botsEaten;
        s.coins += r.coins;
        s.stars += r.stars;
        s.hunts += r.hunts;
        s.huntKills += r.huntKills;
        ++s.ended[r.ended];
    }
    // A cell whose matches all failed has nothing to divide by; its means and its score medians
    // stay 0, while the median level comes out as 1.
    if (s.n) {
        s.winRate /= s.n;
        s.botsEaten /= s.n;
        s.coins /= s.n;
        s.stars /= s.n;
    }
    s.medScore = Median(score);
    s.medBest = Median(best);
    s.medLevel = Median(level) + 1;  // the level a player sees
    return s;
}

std::string Minutes(double seconds) { return sf::Format("{0:0.0}", seconds / 60.0); }

void Progress(const char* what, size_t done, size_t count, std::chrono::steady_clock::time_point start, bool force) {
    // Kept between calls so that lines appear at least two seconds apart; a forced call or the
    // last answer prints regardless. The carriage return lets the next line overwrite this one
    // until the count is complete.
    static auto last = std::chrono::steady_clock::time_point{};
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last < std::chrono::seconds(2) && done != count) return;
    last = now;
    const double s = std::chrono::duration<double>(now - start).count();
    std::cerr << "skyfang-sim: " << what << " " << done << "/" << count << " ("
              << static_cast<int>(100.0 * static_cast<double>(done) / static_cast<double>(std::max<size_t>(count, 1)))
              << " %), " << static_cast<int>(s) << " s" << (done == count ? "\n" : "\r") << std::flush;
}

sf::Color ModelColor(PlayerModel m) {
    switch (m) {
        case PlayerModel::Strong: return sf::Color::Rgba8(213, 94, 0);      // vermilion
        case PlayerModel::Newcomer: return sf::Color::Rgba8(0, 114, 178);   // blue
        case PlayerModel::NewcomerSlow: return sf::Color::Rgba8(86, 180, 233);  // sky blue
        case PlayerModel::NewcomerKeys: return sf::Color::Rgba8(0, 158, 115);   // bluish green
        case PlayerModel::Idle: return sf::Color::Rgba8(120, 120, 120);
    }
    // Reached by a model that has no case above, so a newly added one would be drawn in black.
    return sf::Color::Black();
}

// Every match's replay waits here until the results say which ones are kept.
std::filesystem::path ScratchReplay(const std::filesystem::path& out, size_t job) {
    // The job number makes the name unique, so worker processes do not write to the same file. The
    // folder lies under the output folder, which lets KeepReplays move files by renaming them.
    return out / "replays" / ".all" / (std::to_string(job) + ".sfcreplay");
}

struct KeptReplay {
    int rank = 0;     // 0 a newcomer model's loss, 1 another loss, 2 a win
    // The number over all runs, hangar runs included, as handed to RunJobs. It has to match the
    // number the job used for its scratch file.
    size_t job = 0;
    std::string name;
};

void KeepReplays(const std::filesystem::path& out, std::vector<KeptReplay> all, size_t count) {
    // The stable sort keeps job order within a rank, so the same seed keeps the same replays.
    std::stable_sort(all.begin(), all.end(), [](const KeptReplay& x, const KeptReplay& y) { return x.rank < y.rank; });
    std::error_code ec;
    size_t n = 0;
    for (const auto& k : all) {
        if (n == count) break;
        // A file that cannot be moved is not counted, and the next candidate takes its place, so n
        // is the number really kept.
        std::filesystem::rename(ScratchReplay(out, k.job), out / "replays" / k.name, ec);
        if (!ec) ++n;
    }
    // Deletes the whole scratch folder with the replays that were not chosen, so it must come
    // after the renames.
    std::filesystem::remove_all(ScratchReplay(out, 0).parent_path(), ec);
    std::cerr << "skyfang-sim: kept " << n << " replays in " << (out / "replays").string()
              << " (play one with: skyfang --replay FILE)\n";
}

// The lighter tone of a colour, for the bots' lines beside the player's.
sf::Color Shade(sf::Color c) { return sf::Color::Lerp(c, sf::Color::White(), 0.5f); }

// The speed table of the maps: units per second by level.
int PrintSpeeds(const std::vector<std::string>& maps) {
    sf::Log::SetQuiet(true);
    sf::Engine engine;
    std::cout << sf::Format("{0,-6} {1,5} {2,7} {3,7} {4,8} {5,8} {6,10} {7,8} {8,13}\n", "map", "level", "player",
                            "booster", "weak bot", "strong", "median bot", "fastest", "hunter/prey");
    for (const auto& name : maps) {
        skyfang::MapData map;
        // A map that cannot be loaded ends the command with status 1; the rows of the maps before
        // it have been printed by then.
        try {
            map = skyfang::LoadMapData(engine, name);
        } catch (const std::exception& e) {
            std::cerr << "skyfang-sim: " << e.what() << "\n";
            return 1;
        }
        const auto rows = skyfang::MapSpeeds(map);
        // r.level counts from 0 and also serves as the index of the row above it. If the fastest
        // bot one level up flies 6.0 and the player here 5.0, the ratio is 1.20, and above 1 the
        // hunter is faster. The top level has no row above it and shows a dash.
        for (const auto& r : rows) {
            // The bots one level up against the player at this level.
            const std::string ratio = static_cast<size_t>(r.level) + 1 < rows.size() && r.player > 0
                                          ? sf::Format("{0:0.00}", rows[static_cast<size_t>(r.level) + 1].fastestBot / r.player)
                                          : std::string("-");
            std::cout << sf::Format("{0,-6} {1,5} {2,7:0.00} {3,7:0.00} {4,8:0.00} {5,8:0.00} {6,10:0.00} {7,8:0.00} {8,13}\n",
                                    name, r.level + 1, r.player, r.boosted, r.weakBot, r.strongBot, r.medianBot,
                                    r.fastestBot, ratio);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The three subcommands take their arguments by position, so they are handled before Parse,
    // which would refuse their names as unknown arguments.
    if (argc >= 2 && std::string(argv[1]) == "speeds") {
        if (argc > 3) return Usage("speeds takes at most a list of maps");
        return PrintSpeeds(argc == 3 ? Split(argv[2]) : std::vector<std::string>{"beach", "farm", "japan"});
    }
    if (argc >= 2 && std::string(argv[1]) == "colour-blind") {
        if (argc != 5) return Usage("colour-blind takes a kind, a PNG to read and a PNG to write");
        std::string why;
        if (!SimulateColourBlindness(argv[2], argv[3], argv[4], why)) {
            std::cerr << "skyfang-sim: " << why << "\n";
            return 1;
        }
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "shot") {
        long long level = 0, seed = 0;
        PlayerModel model;
        std::vector<double> at;
        double both = -1;
        // Starts as the test of the argument count. argv[6] is read only when the count is right,
        // and the condition after the loop stops at timesOk before it touches the other arguments.
        bool timesOk = argc == 8;
        for (const auto& t : argc == 8 ? Split(argv[6]) : std::vector<std::string>{}) {
            // "both@S": the first frame from second S on with a danger and a prey mark near the player.
            const bool isBoth = t.rfind("both@", 0) == 0;
            long long s = 0;
            // For "both@12" the number starts after the five characters of the prefix. If several
            // such items are given, the last one counts.
            if (!Number(isBoth ? t.substr(5) : t, 0, 3600, s)) timesOk = false;
            if (isBoth) both = static_cast<double>(s);
            else at.push_back(static_cast<double>(s));
        }
        if (!timesOk || !skyfang::ParsePlayerModel(argv[3], model) || !Number(argv[4], 0, 1000, level) ||
            !Number(argv[5], 0, INT64_MAX, seed) || (at.empty() && both < 0))
            return Usage("shot takes MAP MODEL ARENA_LEVEL SEED SECONDS,...[,both@S] DIR (whole seconds)");
        sf::Log::SetQuiet(true);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(argv[7]);
        std::string why;
        for (const auto& f : ShootMatch({argv[2], static_cast<int>(level), model, static_cast<uint64_t>(seed)}, at, argv[7], why, both))
            std::cout << f << "\n";
        // ShootMatch can set why after writing some of the pictures; those have been listed above,
        // and the status is still 1.
        if (!why.empty()) {
            std::cerr << "skyfang-sim: " << why << "\n";
            return 1;
        }
        return 0;
    }
    Args a;
    if (auto code = Parse(argc, argv, a)) return *code;
    sf::Log::SetQuiet(true);
    // Set before RunJobs starts its workers, so that they inherit the values. The final 0 leaves a
    // driver alone that the user has already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    std::filesystem::create_directories(a.out, ec);
    if (ec || !std::filesystem::is_directory(a.out)) {
        std::cerr << "skyfang-sim: cannot use the folder " << a.out << ": " << ec.message() << "\n";
        return 2;
    }

    std::vector<Cell> cells;
    for (const auto& map : a.maps)
        for (int level : a.levels)
            for (PlayerModel model : a.models) {
                // The nesting of map, level and model fixes the order of the cells, and with it
                // the job numbers and the rows of the table.
                Cell c{map, level, model, 0, {}, 0};
                // With 200 matches a small cell gets 20; with 15 the division gives 1 and the
                // lower bound raises it to 2.
                c.matches = a.allFull || FullCell(c) ? a.matches : std::max(2, a.matches / 10);
                cells.push_back(std::move(c));
            }
    // cell is an index into cells, and index is the match's number within that cell, which goes
    // into its seed.
    struct Job { size_t cell; int index; };
    std::vector<Job> jobs;
    for (size_t c = 0; c < cells.size(); ++c)
        for (int i = 0; i < cells[c].matches; ++i) jobs.push_back({c, i});
    std::cerr << "skyfang-sim: " << jobs.size() << " matches in " << cells.size() << " cells and " << a.hangarRuns
              << " hangar runs of " << a.hangarMinutes << " min on " << a.jobs << " workers\n";

    int failures = 0;
    std::vector<KeptReplay> kept;
    // Made before the workers start, because they copy their replays into it. The error code is
    // not read here: without the folder the copies fail, and the matches are reported as failed
    // for that reason.
    if (a.replays > 0) std::filesystem::create_directories(ScratchReplay(a.out, 0).parent_path(), ec);
    const auto start = std::chrono::steady_clock::now();
    // Hangar runs are long: they go first so the matches fill the other workers meanwhile.
    const size_t total = jobs.size() + static_cast<size_t>(a.hangarRuns);
    // A job runs in a worker process, so what it changes in memory does not come back; only its
    // returned string does. That is why results travel as JSON, and dump without an indent keeps
    // them on the one line an answer is allowed.
    auto answers = RunJobs(
        total, a.jobs,
        [&](size_t i) -> std::string {
            // The first numbers belong to the hangar runs: with 3 of them, jobs 0 to 2 are hangars
            // and job 3 is jobs[0]. They sample every 10 seconds and, with a last argument of 0,
            // do not stop at a level.
            if (i < static_cast<size_t>(a.hangarRuns))
                return ToJson(RunHangar(Mix(a.seed ^ (0x4a17ull + i)) % 1000000007ull + 1, a.hangarMinutes, 10, 0)).dump();
            const Job& j = jobs[i - static_cast<size_t>(a.hangarRuns)];
            const Cell& c = cells[j.cell];
            MatchSetup setup{c.map, c.level, c.model, SeedOf(a.seed, c.map, c.level, c.model, j.index), {}};
            // The number over all runs, not the match's number in its cell, since the latter
            // repeats from cell to cell.
            if (a.replays > 0) setup.replayTo = ScratchReplay(a.out, i);
            return ToJson(RunMatch(setup)).dump();
        },
        [&](size_t done, size_t count) { Progress("runs", done, count, start, false); });
    Progress("runs", total, total, start, true);

    std::vector<HangarResult> hangars;
    for (size_t i = 0; i < answers.size(); ++i) {
        const auto& ans = answers[i];
        nlohmann::json j;
        // Tells two kinds of failure apart. If the worker died or the job threw, the answer's text
        // is the reason; if the run came back with ok false, the reason is in its own error field.
        bool parsed = ans.ok;
        if (parsed) {
            j = nlohmann::json::parse(ans.text, nullptr, false);
            parsed = !j.is_discarded();
        }
        if (i < static_cast<size_t>(a.hangarRuns)) {
            // An answer that could not be read becomes a default result, whose ok is false, so one
            // branch handles both kinds of failure.
            HangarResult h = parsed ? HangarFromJson(j) : HangarResult{};
            if (!h.ok) {
                ++failures;
                std::cerr << "skyfang-sim: hangar run " << i << " failed: " << (parsed ? h.error : ans.text) << "\n";
                continue;
            }
            // Failed runs are left out, so this list can be shorter than hangarRuns, and "run 1"
            // in the charts is the first run that succeeded.
            hangars.push_back(std::move(h));
            continue;
        }
        const Job& job = jobs[i - static_cast<size_t>(a.hangarRuns)];
        Cell& c = cells[job.cell];
        MatchResult r = parsed ? MatchFromJson(j) : MatchResult{};
        if (!r.ok) {
            ++failures;
            ++c.failed;
            std::cerr << "skyfang-sim: " << c.map << " level " << c.level << " " << skyfang::PlayerModelName(c.model)
                      << " match " << job.index << " failed: " << (parsed ? r.error : ans.text) << "\n";
            continue;
        }
        c.results.push_back(r);
        if (a.replays > 0) {
            const auto kind = skyfang::PlayerModelName(c.model);
            // Reads as: a lost match of a newcomer model is 0, another loss 1, a win 2. rfind with
            // position 0 is a prefix test, so it also covers newcomer-slow and newcomer-keys.
            const int rank = !r.win && std::string_view(kind).rfind("newcomer", 0) == 0 ? 0 : !r.win ? 1 : 2;
            // The seed is computed again from the same inputs the job used, so the file name
            // carries the seed the match was played with.
            kept.push_back({rank, i, sf::Format("{0}_{1}_level{2}_seed{3}_{4}.sfcreplay", c.map, kind, c.level,
                                                SeedOf(a.seed, c.map, c.level, c.model, job.index), r.win ? "win" : "loss")});
        }
    }
    if (a.replays > 0) KeepReplays(a.out, kept, static_cast<size_t>(a.replays));

    // The table.
    std::ostringstream table;
    table << sf::Format("{0,-6} {1,5} {2,-13} {3,5} {4,6} {5,7} {6,8} {7,6} {8,6} {9,-24} {10,6} {11,6} {12,6} {13,11}\n",
                        "map", "level", "model", "n", "win %", "score", "best bot", "/best", "dragon",
                        "ended time/top/eaten/last", "eaten", "coins", "stars", "hunts kill%");
    // The ordered type writes keys in the order they are added here; the plain one would sort them
    // by name.
    nlohmann::ordered_json summary, details;
    summary["matches"] = nlohmann::json::array();
    details["cells"] = nlohmann::json::array();
    for (const auto& c : cells) {
        const Stats s = Of(c.results);
        // Uses find because s is const and the map's index operator would insert a missing key. An
        // ending that did not occur counts as 0.
        const auto e = [&](const char* k) { auto it = s.ended.find(k); return it == s.ended.end() ? 0 : it->second; };
        // 6 kills out of 40 hunts give 15; a cell without hunts shows 0 instead of dividing by
        // zero.
        const double killShare = s.hunts ? 100.0 * s.huntKills / s.hunts : 0;
        table << sf::Format("{0,-6} {1,5} {2,-13} {3,5} {4,6:0.0} {5,7:0.#} {6,8:0.#} {7,6:0.00} {8,6:0.#} {9,-24} {10,6:0.00} {11,6:0.0} {12,6:0.00} {13,5} {14,5:0}\n",
                            c.map, c.level, skyfang::PlayerModelName(c.model), s.n, s.winRate * 100, s.medScore,
                            s.medBest, s.medBest > 0 ? s.medScore / s.medBest : 0.0, s.medLevel,
                            sf::Format("{0}/{1}/{2}/{3}", e("time"), e("top_level"), e("player_eaten"), e("last_bot")),
                            s.botsEaten, s.coins, s.stars, s.hunts, killShare);
        nlohmann::ordered_json row;
        row["map"] = c.map;
        row["arena_level"] = c.level;
        row["model"] = skyfang::PlayerModelName(c.model);
        row["matches"] = s.n;
        // A share with three decimals, so one win in three is 0.333, whereas the table prints the
        // same value as a percentage.
        row["win_rate"] = Round(s.winRate, 0.001);
        row["median_score"] = s.medScore;
        row["median_best_bot_score"] = s.medBest;
        summary["matches"].push_back(row);
        // Starts as a copy of the finished summary row, so a field added to row above this line
        // appears in both files.
        nlohmann::ordered_json d = row;
        d["failed"] = c.failed;
        d["median_dragon_level"] = s.medLevel;
        d["ended"] = s.ended;
        d["mean_bots_eaten"] = Round(s.botsEaten, 0.01);
        d["mean_coins"] = Round(s.coins, 0.01);
        d["mean_stars"] = Round(s.stars, 0.01);
        d["hunts"] = s.hunts;
        d["hunt_kills"] = s.huntKills;
        details["cells"].push_back(d);
    }

    // Hangar: the median over the runs that reached each level.
    std::vector<std::pair<int, double>> toLevel;
    size_t maxLevels = 0;
    for (const auto& h : hangars) maxLevels = std::max(maxLevels, h.secondsToLevel.size());
    nlohmann::ordered_json secondsToLevel = nlohmann::ordered_json::object();
    for (size_t k = 0; k < maxLevels; ++k) {
        std::vector<double> ts;
        for (const auto& h : hangars)
            if (k < h.secondsToLevel.size()) ts.push_back(h.secondsToLevel[k]);
        // Goes on only while more than half of the runs reached the level: 2 of 3, or 3 of 4.
        // Stopping is enough, because a run's list has no gaps and later levels cannot have been
        // reached by more runs. A single run is shown in full.
        if (ts.size() * 2 < hangars.size() + 1 && hangars.size() > 1) break;  // most runs never got there
        const double t = Round(Median(ts), 0.1);
        toLevel.emplace_back(static_cast<int>(k) + 1, t);
        secondsToLevel[std::to_string(k + 1)] = t;
    }
    summary["hangar"] = {{"seconds_to_level", secondsToLevel}};
    table << "\nhangar (autoplay from a fresh save, " << hangars.size() << " runs of " << a.hangarMinutes
          << " min, median): dragon level: minutes to reach, minutes since the level before\n";
    for (size_t i = 0; i < toLevel.size(); ++i) {
        // The first level has no gap and the second nothing to compare it with, so ratios start at
        // the third. With times 0, 120, 300 and 720 s, level 4 took 420 s after 180 s, which
        // prints x2.33 and the remark.
        const double gap = i ? toLevel[i].second - toLevel[i - 1].second : 0;
        const double before = i > 1 ? toLevel[i - 1].second - toLevel[i - 2].second : 0;
        const std::string ratio = before > 0 ? sf::Format(", x{0:0.00}", gap / before) : std::string();
        table << sf::Format("  {0,2}: {1,6} min  (+{2} min{3}{4})\n", toLevel[i].first, Minutes(toLevel[i].second),
                            Minutes(gap), ratio, before > 0 && gap > 2 * before ? ", more than twice the one before" : "");
    }
    if (!hangars.empty()) {
        // back needs at least one sample; RunHangar takes its first at frame 0, before it steps
        // the game.
        const auto& last = hangars.front().samples.back();
        table << sf::Format("  first run at {0} min: dragon level {1}, {2:0} coins, {3} purchases, {4} merges, {5} matches\n",
                            Minutes(last.t), last.dragonLevel, last.coins, last.purchases, last.merges, last.matches);
    }
    details["hangar"] = nlohmann::json::array();
    // Going through text turns the plain JSON value into the ordered type used for details.
    for (const auto& h : hangars) details["hangar"].push_back(nlohmann::ordered_json::parse(ToJson(h).dump()));

    std::cout << table.str();
    bool written = true;
    // A failed write is noted and the remaining files are still attempted; the flag turns the exit
    // status into 1 at the end.
    auto writeFile = [&](const std::string& name, const std::string& text) {
        std::ofstream f(a.out / name);
        f << text;
        if (!f) {
            std::cerr << "skyfang-sim: cannot write " << (a.out / name) << "\n";
            written = false;
        }
    };
    writeFile("summary.json", summary.dump(2) + "\n");
    writeFile("details.json", details.dump(1) + "\n");
    writeFile("table.txt", table.str());

    // Charts.
    std::vector<Chart> charts;
    {
        Chart c;
        c.title = "Win rate by arena level and player model (all maps)";
        c.xLabel = "arena level (Coins.Level, wins so far)";
        c.yLabel = "win rate, %";
        c.xMin = 0; c.xMax = 10; c.xStep = 1; c.yMin = 0; c.yMax = 100; c.yStep = 10;
        // The numbers are x from 0 to 2 and y from 30 to 65, in the order of ChartBand's fields.
        c.bands.push_back({0, 2, 30, 65, sf::Color::Rgba8(0, 114, 178, 40), "newcomer goal 30-65 %"});
        c.bands.push_back({0, 10, 90, 100, sf::Color::Rgba8(213, 94, 0, 30), "strong: above 90 % is too easy"});
        for (PlayerModel m : a.models) {
            ChartSeries s{skyfang::PlayerModelName(m), ModelColor(m), {}, true};
            for (int level : a.levels) {
                // Matches of all maps are pooled before the rate is taken, so each match weighs
                // the same, not each map. A level without results gets no point.
                std::vector<MatchResult> all;
                for (const auto& cell : cells)
                    if (cell.model == m && cell.level == level) all.insert(all.end(), cell.results.begin(), cell.results.end());
                if (!all.empty()) s.points.push_back({static_cast<float>(level), static_cast<float>(Of(all).winRate * 100)});
            }
            c.series.push_back(s);
        }
        charts.push_back(c);
    }
    {
        Chart c;
        c.title = "Median score of the player and of the best bot (all maps)";
        c.xLabel = "arena level";
        c.yLabel = "points";
        c.xMin = 0; c.xMax = 10; c.xStep = 1; c.yMin = 0;
        // Starting at 10 keeps the axis and its step above zero when there are no scores.
        float top = 10;
        for (PlayerModel m : a.models) {
            ChartSeries mine{std::string(skyfang::PlayerModelName(m)) + " player", ModelColor(m), {}, true};
            ChartSeries bot{std::string(skyfang::PlayerModelName(m)) + ": best bot", Shade(ModelColor(m)), {}, false};
            for (int level : a.levels) {
                std::vector<MatchResult> all;
                for (const auto& cell : cells)
                    if (cell.model == m && cell.level == level) all.insert(all.end(), cell.results.begin(), cell.results.end());
                if (all.empty()) continue;
                const Stats s = Of(all);
                mine.points.push_back({static_cast<float>(level), static_cast<float>(s.medScore)});
                bot.points.push_back({static_cast<float>(level), static_cast<float>(s.medBest)});
                top = std::max({top, static_cast<float>(s.medScore), static_cast<float>(s.medBest)});
            }
            c.series.push_back(mine);
            c.series.push_back(bot);
        }
        // Aims at about ten grid lines with a step that is a multiple of 5. For a top of 437 the
        // step is 45, and the axis ends at the next full step, 450.
        c.yStep = std::max(1.0f, std::ceil(top / 10 / 5) * 5);
        c.yMax = c.yStep * std::ceil(top / c.yStep);
        charts.push_back(c);
    }
    if (!hangars.empty()) {
        Chart c;
        c.title = "Hangar: minutes of play to reach each dragon level (autoplay, fresh save)";
        c.xLabel = "dragon level";
        c.yLabel = "minutes";
        // Reaches at least to level 5, so the goal area fits on the axis even if the runs stopped
        // earlier.
        c.xMin = 1; c.xMax = std::max(5.0f, static_cast<float>(toLevel.size())); c.xStep = 1; c.yMin = 0;
        c.bands.push_back({1, 5, 0, 10, sf::Color::Rgba8(0, 158, 115, 40), "level 5 within 10 min"});
        float top = 10;
        for (size_t r = 0; r < hangars.size(); ++r) {
            ChartSeries s{"run " + std::to_string(r + 1), sf::Color::Rgba8(150, 150, 160), {}, false};
            for (size_t k = 0; k < hangars[r].secondsToLevel.size(); ++k) {
                s.points.push_back({static_cast<float>(k + 1), static_cast<float>(hangars[r].secondsToLevel[k] / 60)});
                top = std::max(top, static_cast<float>(hangars[r].secondsToLevel[k] / 60));
            }
            c.series.push_back(s);
        }
        ChartSeries med{"median", sf::Color::Rgba8(0, 114, 178), {}, true};
        for (auto& [lvl, t] : toLevel) med.points.push_back({static_cast<float>(lvl), static_cast<float>(t / 60)});
        c.series.push_back(med);
        // Whole minutes per step: a top of 37 gives a step of 4 and an axis up to 40.
        c.yStep = std::max(1.0f, std::ceil(top / 10));
        c.yMax = c.yStep * std::ceil(top / c.yStep);
        charts.push_back(c);

        Chart k;
        k.title = "Hangar: coins held over time (autoplay, fresh save)";
        k.xLabel = "minutes of play";
        k.yLabel = "coins";
        k.xMin = 0; k.xMax = static_cast<float>(a.hangarMinutes); k.xStep = std::max(1.0f, k.xMax / 10); k.yMin = 0;
        float most = 10;
        // The colours repeat after four runs, so run 5 looks like run 1.
        const sf::Color runColors[] = {sf::Color::Rgba8(0, 114, 178), sf::Color::Rgba8(213, 94, 0),
                                       sf::Color::Rgba8(0, 158, 115), sf::Color::Rgba8(204, 121, 167)};
        for (size_t r = 0; r < hangars.size(); ++r) {
            ChartSeries s{"run " + std::to_string(r + 1), runColors[r % 4], {}, false};
            for (const auto& p : hangars[r].samples) {
                s.points.push_back({static_cast<float>(p.t / 60), static_cast<float>(p.coins)});
                most = std::max(most, static_cast<float>(p.coins));
            }
            k.series.push_back(s);
        }
        // The power of ten at or below the peak; most starts at 10, which keeps the logarithm
        // defined. For 3400 it is 1000, the ratio 3.4 selects half of that, and a step of 500
        // gives an axis up to 3500.
        const float mag = std::pow(10.0f, std::floor(std::log10(most)));
        k.yStep = mag * (most / mag > 5 ? 1.0f : most / mag > 2 ? 0.5f : 0.25f);
        k.yMax = k.yStep * std::ceil(most / k.yStep);
        charts.push_back(k);

        // How long each level took: the pace should grow smoothly, never past twice the level before.
        Chart g;
        g.title = "Hangar: minutes each dragon level took (autoplay, fresh save)";
        g.xLabel = "dragon level";
        g.yLabel = "minutes since the level before";
        // Begins at level 2 because level 1 has no level before it to measure from.
        g.xMin = 2; g.xMax = std::max(5.0f, static_cast<float>(toLevel.size())); g.xStep = 1; g.yMin = 0;
        float longest = 1;
        for (size_t r = 0; r < hangars.size(); ++r) {
            ChartSeries s{"run " + std::to_string(r + 1), sf::Color::Rgba8(150, 150, 160), {}, false};
            const auto& t = hangars[r].secondsToLevel;
            for (size_t k = 1; k < t.size(); ++k) {
                s.points.push_back({static_cast<float>(k + 1), static_cast<float>((t[k] - t[k - 1]) / 60)});
                longest = std::max(longest, static_cast<float>((t[k] - t[k - 1]) / 60));
            }
            g.series.push_back(s);
        }
        ChartSeries medGap{"median", sf::Color::Rgba8(0, 114, 178), {}, true};
        ChartSeries twice{"2 x the level before", sf::Color::Rgba8(213, 94, 0), {}, false};
        for (size_t i = 1; i < toLevel.size(); ++i) {
            const double gap = toLevel[i].second - toLevel[i - 1].second;
            medGap.points.push_back({static_cast<float>(toLevel[i].first), static_cast<float>(gap / 60)});
            // The limit line needs two earlier levels to form the previous gap, so it starts one
            // level after the median line.
            if (i > 1) {
                const double before = toLevel[i - 1].second - toLevel[i - 2].second;
                twice.points.push_back({static_cast<float>(toLevel[i].first), static_cast<float>(2 * before / 60)});
                longest = std::max(longest, static_cast<float>(2 * before / 60));
            }
        }
        g.series.push_back(medGap);
        g.series.push_back(twice);
        // Steps in halves of a minute: for 13 minutes, 2.6 rounds up to 3, the step is 1.5, and
        // the axis ends at 13.5.
        g.yStep = std::max(0.5f, std::ceil(longest / 10 * 2) / 2);
        g.yMax = g.yStep * std::ceil(longest / g.yStep);
        charts.push_back(g);
    }
    // Matched to charts by position, so the names must follow the order of the push_back calls.
    // Without a hangar run there are only the first two charts, and the other names go unused.
    const char* names[] = {"win_rate.png", "scores.png", "hangar_levels.png", "hangar_coins.png", "hangar_gaps.png"};
    for (size_t i = 0; i < charts.size(); ++i) {
        std::string why;
        if (!WriteChart(charts[i], a.out / names[i], why)) {
            std::cerr << "skyfang-sim: " << names[i] << ": " << why << "\n";
            written = false;
        }
    }
    std::cerr << "skyfang-sim: wrote " << (a.out / "summary.json").string() << " and the charts\n";
    if (failures) std::cerr << "skyfang-sim: " << failures << " runs failed\n";
    return failures || !written ? 1 : 0;
}

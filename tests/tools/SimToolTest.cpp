/*
 * Runs the built skyfang-sim program through a shell and checks its exit status, its messages and
 * the files it leaves. The first test compares two complete runs that differ in worker count, then
 * reads the JSON summary of one. The others cover refusals: a bad command line ends with status 2,
 * while a run that starts and fails ends with 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.hpp"
#include "support/TempDir.hpp"

namespace {

struct Result {
    int status;
    std::string out;
};

// The arguments go to the shell as they are, so callers quote their paths. Error text is folded
// into out, which lets the tests search for a message wherever it was printed.
Result Sim(const std::string& args) {
    const std::string cmd = std::string(SKYFANG_BINARY_DIR) + "/skyfang-sim " + args + " 2>&1";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(cmd.c_str(), "r"), &pclose);
    std::string out;
    std::array<char, 512> buf{};
    while (pipe && fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
    // The pipe is released to pclose by hand because the exit status is needed; the unique_ptr
    // then has nothing left to close. An abnormal end gives -1, which matches no expected status.
    const int raw = pclose(pipe.release());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

std::string Read(const std::filesystem::path& p) {
    std::string text;
    sf::ReadTextFile(p, text);
    return text;
}

}  // namespace

// One seed, one table: the same runs on one worker and on three give the same files,
// and summary.json has the shape the balance goals are read from.
TEST(SimTool, OneSeedGivesOneTableOnAnyNumberOfWorkers) {
    sftest::TempDir dir;
    // Kept small for speed: one map, one level and three models make three rows of two matches,
    // the numbers checked below.
    const std::string common =
        " --matches 2 --seed 5 --maps beach --levels 0 --models strong,newcomer,idle --hangar-runs 1 --hangar-minutes 2";
    const Result one = Sim("--out '" + (dir / "one").string() + "' --jobs 1" + common);
    ASSERT_EQ(one.status, 0) << one.out;
    const Result three = Sim("--out '" + (dir / "three").string() + "' --jobs 3" + common);
    ASSERT_EQ(three.status, 0) << three.out;
    // Compared as whole text, so a different row order or a last digit that depends on the worker
    // count would show.
    EXPECT_EQ(Read(dir / "one" / "summary.json"), Read(dir / "three" / "summary.json"));
    EXPECT_EQ(Read(dir / "one" / "table.txt"), Read(dir / "three" / "table.txt"));
    // file_size throws for a missing file, which also fails the test; the size limit catches a
    // picture that is nearly empty.
    for (const char* png : {"win_rate.png", "scores.png", "hangar_levels.png", "hangar_coins.png", "hangar_gaps.png"})
        EXPECT_TRUE(std::filesystem::file_size(dir / "one" / png) > 1000) << png;

    const auto j = nlohmann::json::parse(Read(dir / "one" / "summary.json"));
    // 1 map x 1 level x 3 models. Rows follow the order of --models, so index 2 below is idle.
    ASSERT_EQ(j["matches"].size(), 3u);
    for (const auto& row : j["matches"]) {
        for (const char* key : {"map", "arena_level", "model", "matches", "win_rate", "median_score",
                                "median_best_bot_score"})
            EXPECT_TRUE(row.contains(key)) << key;
        EXPECT_EQ(row["matches"], 2);
    }
    // The idle player never scores; level 1 is where every hangar starts.
    EXPECT_EQ(j["matches"][2]["model"], "idle");
    EXPECT_EQ(j["matches"][2]["median_score"], 0);
    EXPECT_EQ(j["hangar"]["seconds_to_level"]["1"], 0);
}

TEST(SimTool, BadCommandLinesAreRefusedWithTheirReason) {
    // says is a fragment of the expected message, so the wording around it may change without
    // breaking the case.
    struct Case { const char* args; const char* says; };
    const Case cases[] = {
        {"--matches 2", "--out DIR is needed"},
        {"--out /tmp/x --matches 0", "--matches"},
        {"--out /tmp/x --models champion", "unknown player model 'champion'"},
        {"--out /tmp/x --levels 3-1", "--levels"},
        {"--out /tmp/x --jobs many", "--jobs"},
        {"--out /tmp/x --frobnicate", "unknown argument"},
        {"shot beach strong 0 1 five /tmp/x", "shot takes"},
        {"shot beach strong 0 1 5,both@soon /tmp/x", "shot takes"},
        {"shot beach strong 0 1 both@ /tmp/x", "shot takes"},
    };
    // Both the status and the reason are checked, so a case refused for some other fault does not
    // pass. The arguments are printed on failure to tell the cases apart.
    for (const auto& c : cases) {
        const Result r = Sim(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    }
}

TEST(SimTool, AMapThatDoesNotExistFailsItsRunsAndSaysSo) {
    sftest::TempDir dir;
    // The map name is accepted on the command line and fails when the match runs, hence status 1
    // and not 2. With no hangar runs, the match is the only work asked for.
    const Result r = Sim("--out '" + dir.Path().string() + "' --matches 1 --maps atlantis --levels 0 --models idle --hangar-runs 0");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("atlantis"), std::string::npos) << r.out;
}

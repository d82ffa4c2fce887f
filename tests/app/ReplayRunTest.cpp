/*
 * Records matches by running the whole game on autoplay, then plays the stored replays back and
 * compares the "match: " line that each run prints. RunGame() captures the output and MatchLines()
 * picks those lines out of it. Playback gets a data folder apart from the recording's, so that
 * anything it wrote would be seen. Other checks cover how many replays are kept and how an
 * unplayable file is refused.
 */
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.hpp"
#include "app/Options.hpp"
#include "game/replay/ReplaySession.hpp"
#include "support/Files.hpp"
#include "support/TempDir.hpp"

namespace {

using sftest::Entries;
using sftest::Slurp;

struct RunResult {
    int code = 0;
    std::string out, err;
};

RunResult RunGame(const skyfang::Options& o) {
    RunResult r;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.code = skyfang::Run(o);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

skyfang::Options Headless(const std::filesystem::path& dir) {
    skyfang::Options o;
    o.dataDir = dir;
    o.headless = true;
    // Recording and playback must advance by the same steps to be comparable, so the step cannot
    // depend on the machine's speed.
    o.fixedDt = true;
    return o;
}

// rfind with position 0 can match only at the start of a line, so text holding "match: " further
// in is passed over. The lines keep the order they were printed in.
std::vector<std::string> MatchLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("match: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Plays every replay of a run's data folder back headless: each must end with the
// line its match printed, in a run that leaves its own data folder untouched.
void ExpectEveryReplayPlaysTheSame(const std::filesystem::path& recordedIn, const std::vector<std::string>& lines) {
    const auto files = skyfang::ReplaySession::List(recordedIn);
    ASSERT_EQ(files.size(), lines.size());
    for (const auto& file : files) {
        sftest::TempDir elsewhere;
        skyfang::Options o = Headless(elsewhere.Path());
        o.replay = file;
        const RunResult r = RunGame(o);
        EXPECT_EQ(r.code, 0) << file << "\n" << r.err;
        const auto played = MatchLines(r.out);
        // Asserted because played[0] is read next.
        ASSERT_EQ(played.size(), 1u) << r.out;
        // The files are listed newest first while the lines are in playing order, so the line is
        // looked for among all of them, not at the same index.
        EXPECT_NE(std::find(lines.begin(), lines.end(), played[0]), lines.end()) << played[0];
        EXPECT_NE(r.out.find("replay: the match ended as recorded"), std::string::npos);
        EXPECT_EQ(Entries(elsewhere.Path()), 0u) << "a replay run writes nothing to its data folder";
    }
}

}  // namespace

TEST(ReplayRun, MatchesStartedOnEachMapPlayBackToTheSameLine) {
    for (const char* map : {"beach", "farm", "japan"}) {
        for (uint64_t seed : {11u, 12u}) {
            sftest::TempDir dir;
            skyfang::Options o = Headless(dir.Path());
            o.scene = map;
            o.autoplay = true;
            o.seed = seed;
            // Long enough for one match to end but not a second, as the check for exactly one line
            // requires.
            o.seconds = 75;
            const RunResult r = RunGame(o);
            ASSERT_EQ(r.code, 0) << r.err;
            const auto lines = MatchLines(r.out);
            ASSERT_EQ(lines.size(), 1u) << map << " " << seed;
            ExpectEveryReplayPlaysTheSame(dir.Path(), lines);
        }
    }
}

TEST(ReplayRun, MatchesEnteredFromTheHangarPlayBackToTheSameLineAndTheNewestTwentyAreKept) {
    sftest::TempDir dir;
    skyfang::Options o = Headless(dir.Path());
    o.autoplay = true;
    o.ads = "reward";
    o.seed = 5;
    o.seconds = 700;
    // Older replays of the same player: only the newest twenty stay.
    std::filesystem::create_directories(dir / "replays");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (int i = 0; i < 25; ++i) {
        const auto f = dir / "replays" / ("old-" + std::to_string(i) + ".sfcreplay");
        std::ofstream(f) << "old";
        // File i is dated a day back plus i minutes, so old-0 is the oldest and old-24 the newest,
        // yet still older than anything this run writes.
        std::filesystem::last_write_time(f, old + std::chrono::minutes(i));
    }
    const RunResult r = RunGame(o);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = MatchLines(r.out);
    ASSERT_GE(lines.size(), 3u) << "the autoplay plays several matches in that time";
    // More than twenty matches would push out some of the run's own replays, and files and lines
    // would no longer pair up.
    ASSERT_LT(lines.size(), 20u);
    const auto files = skyfang::ReplaySession::List(dir.Path());
    // With 3 matches played, 28 files compete for 20 places: the 3 new ones stay, along with the
    // 17 from old-8 to old-24.
    ASSERT_EQ(files.size(), 20u);
    // The matches' own replays are the newest; the oldest of the old ones went first.
    for (size_t i = 0; i < files.size(); ++i) {
        const bool old = files[i].filename().string().rfind("old-", 0) == 0;
        // Newest first, so with 3 matches indexes 0 to 2 must be new files and 3 to 19 old ones.
        EXPECT_EQ(old, i >= lines.size()) << files[i];
    }
    // The old files hold just the word "old", so they cannot be played and would upset the count
    // of files against lines.
    for (const auto& f : files)
        if (f.filename().string().rfind("old-", 0) == 0) std::filesystem::remove(f);
    ExpectEveryReplayPlaysTheSame(dir.Path(), lines);
}

TEST(ReplayRun, AFileThatCannotBePlayedSaysWhyExits2AndWritesNothing) {
    sftest::TempDir rec;
    skyfang::Options o = Headless(rec.Path());
    o.scene = "beach";
    o.autoplay = true;
    o.seconds = 12;  // the match is still on when the run ends
    o.seed = 3;
    ASSERT_EQ(RunGame(o).code, 0);
    // Same folder and seed, now with time to finish, so the single file found below comes from
    // this second run.
    o.seconds = 75;
    ASSERT_EQ(RunGame(o).code, 0);
    const auto files = skyfang::ReplaySession::List(rec.Path());
    ASSERT_EQ(files.size(), 1u) << "a match left before its end records nothing";
    const std::string good = Slurp(files[0]);
    std::string flipped = good;
    // Changes one bit and keeps the length, so the damage can be noticed only from the content.
    flipped[flipped.size() / 3] ^= 0x01;
    std::string otherFormat = good;
    // Byte 8 carries the format version; the case expects the file to be refused by that number
    // and not reported as damaged.
    otherFormat[8] = 7;
    const struct {
        std::string bytes;
        std::string says;
    } cases[] = {
        {good.substr(0, good.size() / 2), "the replay is damaged"},
        {flipped, "the replay is damaged: its checksum does not match"},
        {otherFormat, "replay format version 7"},
        {"hello", "not a Sky Fang Clash replay"},
    };
    for (const auto& c : cases) {
        sftest::TempDir dir;
        const auto file = dir / "bad.sfcreplay";
        std::ofstream(file, std::ios::binary) << c.bytes;
        // A folder apart from the bad file's, so that any entry found in it was written by the
        // run.
        sftest::TempDir data;
        skyfang::Options p = Headless(data.Path());
        p.replay = file;
        const RunResult r = RunGame(p);
        EXPECT_EQ(r.code, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(Entries(data.Path()), 0u);
    }
    sftest::TempDir data;
    skyfang::Options p = Headless(data.Path());
    p.replay = rec / "missing.sfcreplay";
    const RunResult r = RunGame(p);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no such replay file"), std::string::npos) << r.err;
}

/*
 * Checks the command line at three depths: option parsing alone through Parse(), whole runs inside
 * the test process through RunQuiet(), and the built binary through Spawn(). The runs work in
 * temporary folders, and the tests judge them by the exit status, the captured output, and the log
 * and stores left behind. A status of 2 stands for a refused command line, scene or data folder,
 * and also for a screenshot that was never taken.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.hpp"
#include "app/Options.hpp"
#include "support/Files.hpp"
#include "support/TempDir.hpp"

extern char** environ;

namespace {

using sftest::Entries;
using sftest::Slurp;

using Args = std::vector<std::string>;

// code is empty when parsing lets the game start, otherwise it is the status to exit with; err is
// what the parser wrote to stderr.
struct Parsed {
    std::optional<int> code;
    std::string err;
    skyfang::Options options;
};

// args is a copy because argv needs writable characters. The program name goes in first to fill
// argv[0], before any pointer is taken, since growing the vector afterwards would leave the
// pointers dangling. argc leaves out the closing null: {"--help"} gives argc 2 and three entries
// in argv.
Parsed Parse(Args args) {
    args.insert(args.begin(), "skyfang");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Parsed p;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    p.code = skyfang::ParseOptions(static_cast<int>(args.size()), argv.data(), p.options);
    // Ends the stdout capture and drops the text, which keeps the help output out of the test's
    // own.
    testing::internal::GetCapturedStdout();
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

TEST(CommandLine, BadFlagsAndValuesPrintTheUsageAndExit2) {
    // The large numbers sit just past a type's range. 18446744073709551616 is 2^64, one above the
    // largest seed, and 9223372036854775808 is 2^63, one above the largest signed 64-bit value.
    // Others would look valid if cut down: 18446744073709551617 frames would become 1 in 64 bits,
    // and a width of 4294967616 would become 320 in 32 bits.
    const Args cases[] = {
        {"--bogus"},
        {"stray"},
        {"--frames", "0"},
        {"--frames", "many"},
        {"--seconds", "-1"},
        {"--seconds", "inf"},
        {"--seconds", "1", "--frames", "5"},
        {"--seed", "-3"},
        {"--seed", "99999999999999999999999"},
        {"--ads", "sometimes"},
        {"--network", "maybe"},
        {"--device-memory-mb", "0"},
        {"--screenshot-at", "3"},  // needs --screenshot
        {"--window", "10x10"},
        {"--window", "1280x720x3"},
        // Decimal only, and nothing wraps round into range.
        {"--seed", "0x10"},
        {"--seed", "+5"},
        {"--seed", " 5"},
        {"--seed", "18446744073709551616"},
        {"--frames", "18446744073709551617"},
        {"--frames", "9223372036854775808"},
        {"--frames", "1e3"},
        {"--window", "4294967616x240"},
        {"--window", "0x500x240"},
        {"--window", "+800x600"},
        {"--device-memory-mb", "08x"},
        {"--seconds", "1e400"},
        {"--seconds", "nan"},
        {"--screenshot", "a.png", "--screenshot-at", "-0.5"},
        {"--data-dir", ""},
    };
    for (auto& args : cases) {
        Parsed p = Parse(args);
        // Asserted, not just expected, because the next check dereferences the optional.
        ASSERT_TRUE(p.code) << args[0] << " " << args[1];
        EXPECT_EQ(*p.code, 2) << args[0] << " " << args[1];
        EXPECT_NE(p.err.find("Usage"), std::string::npos) << args[0] << ": " << p.err;
    }
    // A word where a number goes gets a message a person can read.
    Parsed word = Parse({"--seconds", "abc"});
    EXPECT_NE(word.err.find("--seconds: expected a number from 0.001 to 1000000000, got 'abc'"), std::string::npos)
        << word.err;
    EXPECT_NE(Parse({"--seed", "-3"}).err.find("expected a whole number from 0 to 18446744073709551615"),
              std::string::npos);
}

// A leading zero must not switch to octal, where 010 would be 8 and 0512 would be 330. The second
// parse takes the largest seed, 2^64 - 1, one below the value the bad cases refuse.
TEST(CommandLine, NumbersAreDecimalEvenWithLeadingZeros) {
    Parsed p = Parse({"--seed", "010", "--frames", "010", "--device-memory-mb", "0512", "--window", "0800x0600",
                      "--data-dir", "/tmp/x"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.options.seed, 10u);
    EXPECT_EQ(p.options.frames, 10);
    EXPECT_EQ(p.options.deviceMemoryMb, 512);
    EXPECT_EQ(p.options.windowWidth, 800);
    EXPECT_EQ(p.options.windowHeight, 600);
    Parsed top = Parse({"--seed", "18446744073709551615", "--seconds", "2.5", "--data-dir", "/tmp/x"});
    ASSERT_FALSE(top.code) << top.err;
    EXPECT_EQ(top.options.seed, 18446744073709551615u);
    EXPECT_EQ(top.options.seconds, 2.5);
}

TEST(CommandLine, GoodValuesAreKept) {
    Parsed p = Parse({"--headless", "--frames", "300", "--fixed-dt", "--seed", "9", "--ads", "reward",
                      "--device-memory-mb", "3000", "--network", "off", "--window", "800x600", "--data-dir", "/tmp/x"});
    EXPECT_FALSE(p.code);
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.frames, 300);
    EXPECT_EQ(p.options.seed, 9u);
    EXPECT_TRUE(p.options.seedGiven);
    EXPECT_EQ(p.options.ads, "reward");
    EXPECT_EQ(p.options.deviceMemoryMb, 3000);
    EXPECT_EQ(p.options.network, false);
    EXPECT_EQ(p.options.windowWidth, 800);
    EXPECT_EQ(p.options.dataDir, "/tmp/x");
    // Help also ends before the game starts, so code is set, but to 0 instead of 2.
    EXPECT_EQ(*Parse({"--help"}).code, 0);
}

// The fixed time step ties game time to the frame count, whatever the machine's speed: 60 frames
// make one second.
skyfang::Options Headless(const std::filesystem::path& dir) {
    skyfang::Options o;
    o.dataDir = dir;
    o.headless = true;
    o.fixedDt = true;
    return o;
}

// Only stderr is captured here. GoogleTest allows one capture per stream at a time, so a caller
// that wants stdout can capture it around this call.
int RunQuiet(const skyfang::Options& o, std::string* err = nullptr) {
    testing::internal::CaptureStderr();
    int code = skyfang::Run(o);
    std::string e = testing::internal::GetCapturedStderr();
    if (err) *err = e;
    return code;
}

TEST(CommandLine, UnusableDataFolderExits2AndWritesNothing) {
    sftest::TempDir dir;
    std::ofstream(dir / "file") << "x";
    // The first path would need a folder beneath a regular file, and the second is that file
    // itself, so neither can serve as a folder.
    for (auto bad : {dir / "file" / "sub", dir / "file"}) {
        skyfang::Options o = Headless(bad);
        o.frames = 10;
        std::string err;
        EXPECT_EQ(RunQuiet(o, &err), 2) << bad;
        EXPECT_NE(err.find("cannot use the data folder"), std::string::npos) << err;
    }
    EXPECT_EQ(Entries(dir.Path()), 1u);
    EXPECT_EQ(Slurp(dir / "file"), "x");
}

TEST(CommandLine, UnknownSceneExits2BeforeTouchingTheDataFolder) {
    sftest::TempDir dir;
    // 4294967297 once wrapped round to scene 1.
    for (const char* scene : {"atlantis", "4294967297", "01x", "-1"}) {
        // The folder is not made beforehand, so its absence after the run shows that the scene
        // name was refused before any store or log was opened.
        skyfang::Options o = Headless(dir / "data");
        o.scene = scene;
        std::string err;
        EXPECT_EQ(RunQuiet(o, &err), 2) << scene;
        EXPECT_NE(err.find(scene), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(dir / "data"));
    }
}

TEST(CommandLine, AScreenshotTheRunNeverReachedFailsTheRun) {
    sftest::TempDir dir;
    skyfang::Options o = Headless(dir.Path());
    // Thirty frames are half a second of game time, so the capture time of 100 set below is never
    // reached.
    o.frames = 30;
    o.screenshot = dir / "late.png";
    o.screenshotAt = 100;
    std::string err;
    EXPECT_EQ(RunQuiet(o, &err), 2);
    EXPECT_NE(err.find("no picture was taken"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}

TEST(CommandLine, StoresThatCannotBeWrittenFailTheRunAndSaySo) {
    sftest::TempDir dir;
    skyfang::Options o = Headless(dir.Path());
    o.frames = 30;
    // A normal first run leaves a save behind, so the second run differs only in the file's
    // permissions.
    ASSERT_EQ(RunQuiet(o), 0);
    ASSERT_TRUE(std::filesystem::exists(dir / "skyfangclash.json"));
    // A read-only save (or a full disk) is not replaced behind the player's back.
    std::filesystem::permissions(dir / "skyfangclash.json", std::filesystem::perms::owner_read);
    std::string err;
    EXPECT_EQ(RunQuiet(o, &err), 1);
    EXPECT_NE(err.find("could not write the save (the file is read-only)"), std::string::npos) << err;
    // The mode is checked because replacing a file by renaming another over it needs write access
    // to the folder, not to the file. A save swapped that way would show up here with fresh
    // permissions.
    EXPECT_EQ(std::filesystem::status(dir / "skyfangclash.json").permissions(), std::filesystem::perms::owner_read);
}

TEST(CommandLine, HeadlessFramesRunQuitsCleanlyAndLeavesTheLog) {
    sftest::TempDir dir;
    skyfang::Options o = Headless(dir.Path());
    o.frames = 300;
    EXPECT_EQ(RunQuiet(o), 0);
    std::string log = Slurp(dir / "skyfang.log");
    EXPECT_NE(log.find("stopped after 300 frames"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));  // the quit wrote the stores
}

TEST(CommandLine, FrameStatsReportTheRunAndEachSceneAtQuit) {
    sftest::TempDir dir;
    skyfang::Options o = Headless(dir.Path());
    o.frames = 240;
    o.frameStats = true;
    o.scene = "MergeLogo";
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunQuiet(o), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("frame-stats run: frames 240, p50 "), std::string::npos) << out;
    // The logo hands over to the arena: each has its own line, and together
    // they hold every frame of the run.
    std::istringstream lines(out);
    size_t sum = 0, scenes = 0;
    for (std::string line; std::getline(lines, line);) {
        size_t frames = 0;
        char name[64] = {};
        // %63[^:] reads the name up to the colon and leaves room in the 64 bytes for the closing
        // null. Asking for both conversions skips the run and memory lines, which do not have the
        // word scene after frame-stats.
        if (std::sscanf(line.c_str(), "frame-stats scene %63[^:]: frames %zu", name, &frames) == 2) {
            sum += frames;
            ++scenes;
        }
    }
    EXPECT_GE(scenes, 2u) << out;
    // A frame lost or counted twice at the handover between scenes would move the sum off 240.
    EXPECT_EQ(sum, 240u) << out;
    EXPECT_NE(out.find("frame-stats memory: "), std::string::npos) << out;
    EXPECT_NE(Slurp(dir / "skyfang.log").find("frame-stats run: frames 240"), std::string::npos);
}

// Neither frames nor seconds is set, so the headless limit of 60 s applies, which is 3600 frames
// at the fixed step.
TEST(CommandLine, HeadlessRunWithoutALimitStopsAfterASetTime) {
    sftest::TempDir dir;
    skyfang::Options o = Headless(dir.Path());
    EXPECT_EQ(RunQuiet(o), 0);
    std::string log = Slurp(dir / "skyfang.log");
    EXPECT_NE(log.find("stopping after 60 s"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped after 3600 frames"), std::string::npos) << log;
}

// The real binary, through main(), when it has been built next to the tests.
int Spawn(const Args& args) {
    std::vector<std::string> all{std::string(SKYFANG_BINARY_DIR) + "/skyfang"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The files are opened without O_CREAT, so the mode argument of 0 has no effect.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns its error number directly, and there is a child to wait for only when
    // that is 0.
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal also gives -1, which matches none of the statuses the test
    // expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Goes through main() and the real end of the process, which the in-process runs do not reach.
// Spawn() discards both output streams, so the save and the log are the evidence of what happened.
TEST(CommandLine, BinaryExitStatus) {
    if (!std::filesystem::exists(std::string(SKYFANG_BINARY_DIR) + "/skyfang")) GTEST_SKIP() << "skyfang not built";
    sftest::TempDir dir;
    EXPECT_EQ(Spawn({"--bogus"}), 2);
    // The hangar's music is playing when the process leaves its sound device to the end.
    EXPECT_EQ(Spawn({"--headless", "--scene", "Merge", "--frames", "30", "--data-dir", dir.Path().string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "skyfangclash.json")) << "the save is written before the exit";
    const std::string log = Slurp(dir / "skyfang.log");
    EXPECT_NE(log.find("sound: the device is left to the process's end"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped after 30 frames"), std::string::npos) << log;
}

}  // namespace

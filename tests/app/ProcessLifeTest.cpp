// The game as a whole process: one game per data folder, and the signals a desktop
// sends (logout, terminal quit, a closed pipe) all end in the player's quit.
#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Resources.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/save/Data.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/SaveFile.hpp"
#include "support/Files.hpp"
#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace {

using sftest::Entries;
using sftest::Slurp;

namespace fs = std::filesystem;
using sftest::GameProcess;

bool LoadSave(const fs::path& dir, skyfang::Data& data) {
    sf::Resources assets(sf::Resources::FindRoot());
    skyfang::SaveCipher cipher(assets.Load<skyfang::SaveSettings>(skyfang::SaveSettings::Resource).saveKey);
    return skyfang::SaveFile::Load(dir / skyfang::DataSaver::FileName, cipher, data).status ==
           skyfang::SaveLoadStatus::Loaded;
}

// Waits until the game has stepped its first frame (its log says so).
bool WaitForFirstFrame(const fs::path& dir, double seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (Slurp(dir / "skyfang.log").find("first frame of") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool WaitForLog(const fs::path& dir, const std::string& text, double seconds = 120) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (Slurp(dir / "skyfang.log").find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::vector<std::string> Headless(const fs::path& dir, std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--data-dir", dir.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ProcessLife, ASecondGameOnTheSameFolderIsRefusedAndTouchesNothing) {
    if (!GameProcess::Built()) GTEST_SKIP() << "skyfang not built";
    sftest::TempDir dir;
    // The first game plays on its own for as long as the test needs.
    GameProcess first(Headless(dir.Path(), {"--autoplay", "--seconds", "100000", "--seed", "3"}));
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitForFirstFrame(dir.Path())) << first.Stderr();
    // Some play to keep, however slow the machine (a sanitizer build plays far less a second).
    ASSERT_TRUE(WaitForLog(dir.Path(), "hangar: bought")) << first.Stderr();
    const std::string logBefore = Slurp(dir / "skyfang.log");

    GameProcess second(Headless(dir.Path(), {"--frames", "30", "--scene", "Merge"}));
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_NE(second.Stderr().find("Sky Fang Clash is already running on the data folder " + dir.Path().string()),
              std::string::npos)
        << second.Stderr();
    // Nothing of the running game's was touched: its log goes on, nothing was set aside.
    EXPECT_FALSE(fs::exists(dir / "skyfang.log.1"));
    EXPECT_EQ(Slurp(dir / "skyfang.log").rfind(logBefore, 0), 0u);
    EXPECT_EQ(Slurp(dir / "skyfang.log").find("stopped after 30 frames"), std::string::npos);

    ASSERT_TRUE(first.WaitUntilCatching(SIGTERM));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.Stderr();
    skyfang::Data save;
    ASSERT_TRUE(LoadSave(dir.Path(), save));
    // The first game's play is what the folder holds: its dragons and merges.
    EXPECT_GT(save.TaskData.MergeAchievement + save.TaskData.PlayAchievement + save.SkinsData.CurrentStep, 0);

    // With the first game gone the folder is free again.
    GameProcess third(Headless(dir.Path(), {"--frames", "10"}));
    EXPECT_EQ(third.Wait(), 0) << third.Stderr();
}

TEST(ProcessLife, HangupQuitAndTermThenHangupEndInThePlayersQuit) {
    if (!GameProcess::Built()) GTEST_SKIP() << "skyfang not built";
    const std::vector<std::vector<int>> cases = {{SIGHUP}, {SIGQUIT}, {SIGTERM, SIGHUP}, {SIGINT}};
    for (const auto& signals : cases) {
        sftest::TempDir dir;
        GameProcess game(Headless(dir.Path(), {"--autoplay", "--seconds", "100000"}));
        ASSERT_TRUE(WaitForFirstFrame(dir.Path())) << game.Stderr();
        ASSERT_TRUE(game.WaitUntilCatching(signals.front()));
        for (int sig : signals) game.Signal(sig);
        EXPECT_EQ(game.Wait(), 0) << "signal " << signals.front() << ": " << game.Stderr();
        EXPECT_TRUE(fs::exists(dir / skyfang::DataSaver::FileName)) << "signal " << signals.front();
        EXPECT_TRUE(fs::exists(dir / "prefs.json")) << "signal " << signals.front();
        EXPECT_NE(Slurp(dir / "skyfang.log").find("Sky Fang Clash stopped after"), std::string::npos);
    }
}

TEST(ProcessLife, AClosedOutputPipeDoesNotStopTheGame) {
    if (!GameProcess::Built()) GTEST_SKIP() << "skyfang not built";
    sftest::TempDir dir;
    GameProcess game(Headless(dir.Path(), {"--frames", "120", "--scene", "Merge"}), GameProcess::Output::ClosedPipe);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(fs::exists(dir / skyfang::DataSaver::FileName));
    EXPECT_NE(Slurp(dir / "skyfang.log").find("stopped after 120 frames"), std::string::npos);
}

TEST(ProcessLife, TheLogOfThePreviousRunIsKept) {
    if (!GameProcess::Built()) GTEST_SKIP() << "skyfang not built";
    sftest::TempDir dir;
    GameProcess one(Headless(dir.Path(), {"--frames", "11", "--scene", "Merge"}));
    ASSERT_EQ(one.Wait(), 0);
    GameProcess two(Headless(dir.Path(), {"--frames", "12", "--scene", "Merge"}));
    ASSERT_EQ(two.Wait(), 0);
    EXPECT_NE(Slurp(dir / "skyfang.log.1").find("stopped after 11 frames"), std::string::npos);
    EXPECT_NE(Slurp(dir / "skyfang.log").find("stopped after 12 frames"), std::string::npos);
}

}  // namespace

// Whole-file reads and crash-safe writes: what may stand in a file's place, and modes.
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "support/TempDir.hpp"

namespace {

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(FileIO, ReadsRegularFilesOnlyAndNeverWaitsOnAFifo) {
    sftest::TempDir dir;
    const auto fifo = dir / "skyfangclash.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string text = "untouched", why;
    // Opening a FIFO for reading would block until a writer came: it must return at once.
    EXPECT_FALSE(sf::ReadTextFile(fifo, text, why));
    EXPECT_EQ(why, "not a regular file");
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(sf::ReadTextFile(dir.Path(), text, why));  // a folder
    EXPECT_FALSE(sf::ReadTextFile(dir / "missing", text, why));
    std::ofstream(dir / "a.txt") << "hello";
    EXPECT_TRUE(sf::ReadTextFile(dir / "a.txt", text, why));
    EXPECT_EQ(text, "hello");
}

TEST(FileIO, AtomicWriteKeepsTheModeAndLeavesReadOnlyFilesAlone) {
    sftest::TempDir dir;
    const auto file = dir / "save.json";
    std::string why;
    ASSERT_TRUE(sf::WriteFileAtomic(file, "one", why));
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    ASSERT_TRUE(sf::WriteFileAtomic(file, "two", why));
    EXPECT_EQ(ModeOf(file), 0600u);

    // A player who made the file read-only meant it: it is not replaced, and why says so.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_FALSE(sf::WriteFileAtomic(file, "three", why));
    EXPECT_EQ(why, "the file is read-only");
    std::string text;
    ASSERT_TRUE(sf::ReadTextFile(file, text));
    EXPECT_EQ(text, "two");
    EXPECT_EQ(ModeOf(file), 0444u);
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();

    const auto fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_FALSE(sf::WriteFileAtomic(fifo, "x", why));
    EXPECT_EQ(why, "not a regular file");
}

TEST(FileIO, AnotherWritersTemporaryFileIsNeverTakenOver) {
    sftest::TempDir dir;
    const auto file = dir / "prefs.json";
    // What a second game writing the same file at the same moment has on disk.
    std::ofstream(dir / "prefs.json.tmp") << "the other writer's half";
    ASSERT_TRUE(sf::WriteFileAtomic(file, "mine"));
    std::string text;
    ASSERT_TRUE(sf::ReadTextFile(dir / "prefs.json.tmp", text));
    EXPECT_EQ(text, "the other writer's half");
    ASSERT_TRUE(sf::ReadTextFile(file, text));
    EXPECT_EQ(text, "mine");
}

TEST(FileIO, AFailedPreferencesWriteIsReportedToTheEngine) {
    sftest::TempDir dir;
    sf::EngineConfig cfg;
    cfg.dataDir = dir.Path();
    sf::Engine engine(cfg);
    engine.prefs().SetInt("k", 1);
    engine.SetAppPaused(true);
    engine.SetAppPaused(false);
    EXPECT_TRUE(engine.stores().Failing().empty());
    ASSERT_EQ(::chmod((dir / "prefs.json").c_str(), 0444), 0);
    engine.Quit();
    ASSERT_EQ(engine.stores().Failing().size(), 1u);
    EXPECT_EQ(engine.stores().Failing()[0], "preferences (the file is read-only)");
}

}  // namespace

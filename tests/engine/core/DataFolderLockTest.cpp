/*
 * Checks the lock that keeps a data folder to one running game, and the sweep that clears
 * temporary files left behind by interrupted writes. Both work on a throwaway folder, and the lock
 * is contested by two lock objects inside this one process.
 */
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/DataFolderLock.hpp"
#include "engine/core/FileIO.hpp"
#include "support/TempDir.hpp"

namespace {

TEST(DataFolderLock, OneHolderAtATimeAndTheRefusedOneLearnsWho) {
    sftest::TempDir dir;
    std::string why;
    sf::DataFolderLock a, b;
    ASSERT_EQ(a.Acquire(dir.Path(), why), sf::DataFolderLock::Result::Locked) << why;
    // Zero is no process id the test could have, so the value found later must come from the
    // refused Acquire.
    long holder = 0;
    // A second open of the file conflicts even inside one process, as another game would.
    EXPECT_EQ(b.Acquire(dir.Path(), why, &holder), sf::DataFolderLock::Result::HeldByOther);
    EXPECT_EQ(holder, static_cast<long>(::getpid()));
    EXPECT_FALSE(b.Held());
    a.Release();
    EXPECT_EQ(b.Acquire(dir.Path(), why), sf::DataFolderLock::Result::Locked);
    // A folder that cannot be locked at all is told apart from one that somebody else holds.
    EXPECT_EQ(a.Acquire(dir / "no-such-folder", why), sf::DataFolderLock::Result::Failed);
}

TEST(DataFolderLock, StaleTemporaryFilesOfDeadWritersGoAndNothingElse) {
    sftest::TempDir dir;
    for (const char* name : {"skyfangclash.json.4242.tmp", "prefs.json.tmp", "prefs.json.17.tmp", "skyfangclash.json",
                             "prefs.json", "notes.tmp", ".hidden.1.tmp", "analytics.jsonl"})
        std::ofstream(dir / name) << "x";
    std::filesystem::create_directory(dir / "folder.1.tmp");
    // The three are skyfangclash.json.4242.tmp, prefs.json.tmp and prefs.json.17.tmp. The folder
    // stays although its name ends like theirs.
    EXPECT_EQ(sf::RemoveStaleTemporaryFiles(dir.Path()), 3);
    for (const char* kept : {"skyfangclash.json", "prefs.json", "notes.tmp", ".hidden.1.tmp", "analytics.jsonl",
                             "folder.1.tmp"})
        EXPECT_TRUE(std::filesystem::exists(dir / kept)) << kept;
    // The atomic write names its temporary after the process, so it is one of these.
    ASSERT_TRUE(sf::WriteFileAtomic(dir / "prefs.json", "y"));
    // Zero shows that a successful write leaves no temporary behind.
    EXPECT_EQ(sf::RemoveStaleTemporaryFiles(dir.Path()), 0);
}

}  // namespace

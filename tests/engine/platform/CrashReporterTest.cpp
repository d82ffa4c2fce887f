/*
 * Checks the crash handler from outside: a forked child sets the log, installs the handler and
 * raises a signal, and the parent then reads what the child left in the file. The second test
 * installs the handler in the test process itself, so it has to put the default signal actions
 * back.
 */
#include <csignal>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/platform/CrashReporter.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;

std::string ReadAll(const std::filesystem::path& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CrashReporterDeathTest, FatalSignalWritesALastLineThenDiesOfTheSameSignal) {
    // "fast" (fork) style: the child must write to this test's own temporary log.
    GTEST_FLAG_SET(death_test_style, "fast");
    sftest::TempDir dir;
    const auto log = dir / "skyfang.log";
    std::ofstream(log) << "earlier line\n";
    struct Case { int sig; const char* name; };
    for (Case c : {Case{SIGSEGV, "SIGSEGV"}, Case{SIGABRT, "SIGABRT"}, Case{SIGFPE, "SIGFPE"}, Case{SIGBUS, "SIGBUS"}}) {
        // Only the child runs the block, so the parent's own signal actions stay as they were. The
        // child must be killed by the signal, not exit with a code, and "fatal" must appear on its
        // stderr.
        EXPECT_EXIT(
            {
                CrashReporter::SetLogFile(log);
                CrashReporter::EnableExceptionHandler();
                std::raise(c.sig);
            },
            testing::KilledBySignal(c.sig), "fatal");
        const std::string text = ReadAll(log);
        EXPECT_EQ(text.rfind("earlier line\n", 0), 0u) << "the log is appended to, not replaced";
        EXPECT_NE(text.find(std::string("[crash] fatal ") + c.name), std::string::npos) << text;
        // Followed by where it happened: frames of this test program, one a line.
        const auto at = text.rfind("[crash] backtrace:\n");
        // All four children append to one log, so the frames are looked for after the last marker,
        // past the backtraces of earlier signals.
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_NE(text.find("test_engine_platform", at), std::string::npos) << text.substr(at);
        EXPECT_NE(text.find("[0x", at), std::string::npos) << text.substr(at);
    }
}

TEST(CrashReporter, InstallingTwiceIsHarmless) {
    sftest::TempDir dir;
    EXPECT_TRUE(CrashReporter::SetLogFile(dir / "skyfang.log"));
    // Missing parent folders are not created; the call reports failure.
    EXPECT_FALSE(CrashReporter::SetLogFile(dir / "no" / "such" / "folder.log"));
    CrashReporter::SetDebugMode(true);
    CrashReporter::Init("a41f0c9e27");
    CrashReporter::EnableExceptionHandler();
    CrashReporter::EnableExceptionHandler();
    EXPECT_TRUE(CrashReporter::HandlerInstalled());
    // Leave the process as other tests expect it.
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGFPE, SIG_DFL);
    std::signal(SIGBUS, SIG_DFL);
}

}  // namespace

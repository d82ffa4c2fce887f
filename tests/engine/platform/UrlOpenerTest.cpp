/*
 * Checks which URLs may reach the system's opener and how its outcome is read, with a small shell
 * script in its place. OpenURL only starts the child; its exit is collected in later engine steps.
 * A test that wants the outcome therefore registers the opener as a subsystem and runs
 * WaitForChildren before it reads LastOpened or the args file.
 */
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;

// A stand-in for xdg-open that records how many arguments it got and the first one.
std::filesystem::path FakeOpener(const sftest::TempDir& dir, int exitCode) {
    auto script = dir / "fake-open";
    // The args file lands beside the script, so each temporary folder has its own. The stream
    // closes with this statement, which matters because Linux refuses to run a file still open for
    // writing.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\nexit " << exitCode
                          << "\n";
    chmod(script.c_str(), 0755);
    return script;
}

void WaitForChildren(Engine& engine, UrlOpener& opener) {
    // Gives up after 500 waits of 10 ms, about five seconds, and reports nothing, so callers check
    // Pending themselves.
    for (int i = 0; i < 500 && opener.Pending() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.Step(0.016f);
    }
}

TEST(UrlOpener, OnlyHttpAndHttpsAreAccepted) {
    struct Case { const char* url; bool ok; };
    for (Case c : {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
                   Case{"http://example.com/a b?q=\"x\"&y='z';rm -rf ~", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"JavaScript:alert(1)", false}, Case{"", false},
                   Case{"http://", false}, Case{"https:///etc/passwd", false}, Case{"ftp://example.com", false},
                   Case{"--help", false}, Case{"http://example.com/\nsecond", false}, Case{" http://example.com", false}})
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.ok) << c.url;
}

TEST(UrlOpener, RefusedUrlsStartNothing) {
    sftest::TempDir dir;
    Engine engine;
    UrlOpener opener(engine, FakeOpener(dir, 0).string());
    EXPECT_EQ(opener.OpenURL("file:///etc/passwd"), OpenUrlResult::Refused);
    EXPECT_EQ(opener.OpenURL("javascript:alert(1)"), OpenUrlResult::Refused);
    EXPECT_EQ(opener.Pending(), 0u);
    // The script writes this file when it runs. Pending is checked first because a child just
    // started might not have written it yet.
    EXPECT_FALSE(std::filesystem::exists(dir / "args"));
}

TEST(UrlOpener, UrlWithSpacesAndQuotesArrivesAsOneArgument) {
    sftest::TempDir dir;
    Engine engine;
    UrlOpener opener(engine, FakeOpener(dir, 0).string());
    engine.AddSubsystem(&opener);
    const std::string url = "https://example.com/a b?q=\"x\"&y='z';echo hacked";
    ASSERT_EQ(opener.OpenURL(url), OpenUrlResult::Started);
    WaitForChildren(engine, opener);
    EXPECT_EQ(opener.Pending(), 0u);
    EXPECT_TRUE(opener.LastOpened());
    std::ifstream in(dir / "args");
    std::string count, first;
    std::getline(in, count);
    std::getline(in, first);
    // A shell would have split the text at its spaces and semicolon; a count of 1 shows that none
    // parsed it.
    EXPECT_EQ(count, "1");
    EXPECT_EQ(first, url);
    engine.RemoveSubsystem(&opener);
}

TEST(UrlOpener, NoBrowserOrNoOpenerMeansCouldNotOpenNotACrash) {
    sftest::TempDir dir;
    Engine engine;
    UrlOpener noBrowser(engine, FakeOpener(dir, 3).string());
    engine.AddSubsystem(&noBrowser);
    // The script does start, so the call succeeds; its exit code 3 is known only after the wait.
    ASSERT_EQ(noBrowser.OpenURL("https://example.com"), OpenUrlResult::Started);
    WaitForChildren(engine, noBrowser);
    EXPECT_FALSE(noBrowser.LastOpened());
    engine.RemoveSubsystem(&noBrowser);

    UrlOpener missing(engine, "skyfang-no-such-opener");
    EXPECT_EQ(missing.OpenURL("https://example.com"), OpenUrlResult::Unavailable);
    // Asking again shows that the first failure left nothing behind.
    EXPECT_EQ(missing.OpenURL("https://example.com"), OpenUrlResult::Unavailable);
    EXPECT_EQ(missing.Pending(), 0u);
}

}  // namespace

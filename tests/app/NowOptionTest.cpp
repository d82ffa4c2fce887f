/*
 * Runs --now values through the game's own command-line parser and checks both outcomes: a
 * malformed time gives exit code 2 and a message naming the option, a good one becomes the
 * calendar time a game starts at. ParseNow returns the parser's exit code, with nullopt meaning
 * carry on, and fills the caller's options, from which the second test copies the time into a
 * headless game.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "engine/platform/LocalClock.hpp"
#include "support/HeadlessGame.hpp"

namespace {

std::optional<int> ParseNow(const std::string& value, skyfang::Options& o, std::string& err) {
    std::vector<std::string> args{"skyfang", "--now", value};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // argv ends in a null pointer as it does in main, and the count leaves it out: 3 arguments, 4
    // entries.
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto code = skyfang::ParseOptions(static_cast<int>(args.size()), argv.data(), o);
    testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
}

TEST(NowOption, MalformedTimesExit2WithAMessage) {
    // Some have the wrong shape; others, such as 30 February or 24:00, are well formed but out of
    // range.
    for (const char* bad : {"2026-03-01", "2026-3-01T10:00", "2026-02-30T10:00", "2026-03-01T24:00", "2026-03-01T10:60",
                            "2026-03-01T10:00:61", "2026-03-01T10:00x", "tomorrow", ""}) {
        skyfang::Options o;
        std::string err;
        EXPECT_EQ(ParseNow(bad, o, err), 2) << bad;
        EXPECT_NE(err.find("--now"), std::string::npos) << bad << ": " << err;
    }
}

TEST(NowOption, StartsTheGamesCalendarClockThere) {
    skyfang::Options o;
    std::string err;
    ASSERT_EQ(ParseNow("2026-03-01T10:00", o, err), std::nullopt) << err;
    sftest::HeadlessGame game({.adjust = [&](skyfang::Options& opts) { opts.now = o.now; }});
    auto* clock = game.engine().Get<sf::LocalClock>();
    ASSERT_NE(clock, nullptr);
    const auto start = clock->Now();
    EXPECT_EQ(start.Yyyymmdd(), 20260301);
    EXPECT_EQ(start.hour, 10);
    EXPECT_EQ(start.minute, 0);
    // It runs on with game time.
    game.StepSeconds(2);
    EXPECT_EQ(clock->Now().epochSeconds - start.epochSeconds, 2);
}

}  // namespace

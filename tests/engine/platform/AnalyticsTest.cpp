/*
 * Runs Analytics on a real engine over a temporary folder and reads back the file it appends to,
 * one JSON object a line. Reported events wait in a buffer until a send, a pause, a quit or a full
 * round writes them out, and a failed write leaves them there. The fixture registers the
 * subsystem, since pause and quit reach it through the engine.
 */
#include <sys/stat.h>

#include <fstream>

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/Analytics.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;

// A missing file gives an empty list. A last line without a line end still counts, so a torn tail
// shows up in the number of lines.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct AnalyticsTest : testing::Test {
    sftest::TempDir dir;
    Engine engine;
    // Declared after the two members it is built from, so it is constructed last and destroyed
    // before them.
    Analytics analytics{engine, dir.Path()};
    void SetUp() override { engine.AddSubsystem(&analytics); }
    void TearDown() override { engine.RemoveSubsystem(&analytics); }
    std::filesystem::path File() const { return dir / "analytics.jsonl"; }
};

TEST_F(AnalyticsTest, EventsReachTheFileOnSendNowPauseOrQuit) {
    analytics.ReportEvent("rank_up", {{"level", 2}});
    engine.Step(0.016f);
    EXPECT_FALSE(std::filesystem::exists(File()));

    analytics.SendEventsImmediately();
    EXPECT_EQ(Lines(File()).size(), 1u);

    analytics.ReportEvent("wheel_unlock");
    engine.SetAppPaused(true);
    EXPECT_EQ(Lines(File()).size(), 2u);
    engine.SetAppPaused(false);
    EXPECT_EQ(Lines(File()).size(), 2u) << "resuming sends nothing";

    analytics.ReportEvent("skin_unlock", {{"skin_name", "dragon3"}});
    engine.Quit();
    EXPECT_EQ(Lines(File()).size(), 3u);
    EXPECT_EQ(analytics.Buffered(), 0u);
}

TEST_F(AnalyticsTest, EachLineIsOneJsonObjectWithIntsAndStringsKeptApart) {
    analytics.ReportEvent("level_start", {{"level_number", 3}, {"level_name", "beach"}, {"level_count", 12},
                                          {"level_diff", "easy"}, {"level_random", 0}, {"digits", "42"}});
    analytics.ReportEvent("tutorial", {{"step3_skip", "skip"}});
    // The line end in the event name must come out escaped: written raw, it would split this
    // record and give four lines instead of three.
    analytics.ReportEvent("odd \"name\"\n", {{"bad", std::string("\xff\xfe ok")}, {"cn", "获得奖励！"}});
    analytics.SendEventsImmediately();
    auto lines = Lines(File());
    ASSERT_EQ(lines.size(), 3u);
    for (auto& l : lines) {
        auto j = nlohmann::json::parse(l);
        EXPECT_TRUE(j.at("time").is_number_integer());
        EXPECT_TRUE(j.at("event").is_string());
        EXPECT_TRUE(j.at("params").is_object());
    }
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["event"], "level_start");
    EXPECT_TRUE(first["params"]["level_number"].is_number_integer());
    EXPECT_EQ(first["params"]["level_number"], 3);
    EXPECT_TRUE(first["params"]["digits"].is_string());
    EXPECT_EQ(first["params"]["digits"], "42");
    EXPECT_EQ(first["params"]["level_random"], 0);
    auto third = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(third["event"], "odd \"name\"\n");
    EXPECT_EQ(third["params"]["cn"], "获得奖励！");
    // Each of the two invalid bytes turns into its own U+FFFD, which is EF BF BD in UTF-8; the
    // rest of the text stays.
    EXPECT_EQ(third["params"]["bad"], "\xEF\xBF\xBD\xEF\xBF\xBD ok") << "bad UTF-8 replaced, not thrown";
    EXPECT_GE(nlohmann::json::parse(lines[1])["time"].get<long long>(), first["time"].get<long long>());
}

TEST_F(AnalyticsTest, AnEventThatFillsAThousandIsAppendedWithThoseBeforeIt) {
    // Counting from 1 leaves the buffer one event short of a round.
    for (size_t i = 1; i < Analytics::AppendEvery; ++i) analytics.ReportEvent("wallet", {{"amount", 1}});
    EXPECT_FALSE(std::filesystem::exists(File()));
    analytics.ReportEvent("wallet", {{"amount", 1}});
    EXPECT_EQ(Lines(File()).size(), Analytics::AppendEvery);
    EXPECT_EQ(analytics.Buffered(), 0u);
    // A folder where the file should be: the next round fails, keeps its events, and
    // the round after appends both.
    std::filesystem::rename(File(), dir / "kept");
    std::filesystem::create_directory(File());
    for (size_t i = 0; i < Analytics::AppendEvery; ++i) analytics.ReportEvent("wallet", {{"amount", 1}});
    EXPECT_EQ(analytics.Buffered(), Analytics::AppendEvery);
    std::filesystem::remove(File());
    // The retry waits for the next full round. If the first of these events set it off,
    // AppendEvery + 1 lines would be written and the other AppendEvery - 1 events would stay
    // buffered.
    for (size_t i = 0; i < Analytics::AppendEvery; ++i) analytics.ReportEvent("wallet", {{"amount", 1}});
    EXPECT_EQ(Lines(File()).size(), 2 * Analytics::AppendEvery);
}

TEST_F(AnalyticsTest, ANumberIsWrittenAsAJsonNumberThatReadsBackExactly) {
    // 1234.56 has no exact float form. Widening to double is exact, so narrowing the number read
    // back gives the very same float unless digits were lost in writing.
    const float balance = 1234.56f;
    analytics.ReportEvent("wallet", {{"balance", static_cast<double>(balance)}, {"amount", -3}});
    analytics.SendEventsImmediately();
    auto j = nlohmann::json::parse(Lines(File()).at(0));
    ASSERT_TRUE(j["params"]["balance"].is_number_float());
    EXPECT_EQ(static_cast<float>(j["params"]["balance"].get<double>()), balance);
    EXPECT_TRUE(j["params"]["amount"].is_number_integer());
}

TEST_F(AnalyticsTest, FailedWriteKeepsTheEventsForTheNextSend) {
    std::filesystem::create_directory(File());  // a folder where the file should be: appending fails
    analytics.ReportEvent("rate_us", {{"rate_result", 5}});
    EXPECT_FALSE(analytics.SendEventsImmediately());
    EXPECT_EQ(analytics.Buffered(), 1u);
    std::filesystem::remove(File());
    EXPECT_TRUE(analytics.SendEventsImmediately());
    EXPECT_EQ(Lines(File()).size(), 1u);
}

TEST_F(AnalyticsTest, HalfALineLeftByAKillIsCutOffBeforeTheNextEvents) {
    const std::string whole = R"({"time":1,"event":"rank_up","params":{}})";
    struct Case {
        const char* what;
        std::string before;
        // Includes the event sent by the test. A torn tail is cut off behind one whole line, so 1
        // + 1 = 2; half a line alone leaves nothing, so 1; the huge tail stays as a line of its
        // own, so 1 + 1 + 1 = 3.
        size_t linesAfter;
    } cases[] = {
        {"a torn last line", whole + "\n" + R"({"time":2,"event":"sta)", 2},
        {"only half a line", R"({"time":2,"ev)", 1},
        {"whole lines", whole + "\n", 2},
        // More than the repair window without a line end: left, and the batch starts its own line.
        {"a huge torn line", whole + "\n" + std::string(Analytics::RepairWindow + 10, 'x'), 3},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the send. One Analytics serves all the cases, so the tail has to be checked on
        // later sends too.
        std::ofstream(File(), std::ios::trunc) << c.before;
        analytics.ReportEvent("level_start", {{"level_number", 1}});
        ASSERT_TRUE(analytics.SendEventsImmediately()) << c.what;
        auto lines = Lines(File());
        ASSERT_EQ(lines.size(), c.linesAfter) << c.what;
        EXPECT_EQ(nlohmann::json::parse(lines.back())["event"], "level_start") << c.what;
        // The huge torn line stays in the file and is not valid JSON, so that case is left out.
        if (c.linesAfter <= 2) {
            for (auto& l : lines) EXPECT_TRUE(nlohmann::json::accept(l)) << c.what << ": " << l;
        }
    }
}

TEST(AnalyticsWithoutDataFolder, KeepsEventsAndWritesNothing) {
    Engine engine;
    Analytics analytics(engine, {});
    analytics.ReportEvent("technical", {{"first_start", 1}});
    analytics.ReportEvent("");
    // True here does not mean written: without a folder the event stays in the buffer.
    EXPECT_TRUE(analytics.SendEventsImmediately());
    EXPECT_EQ(analytics.Buffered(), 1u) << "the nameless event is dropped";
}

}  // namespace

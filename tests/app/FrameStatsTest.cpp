/*
 * Feeds FrameStats known frame times and checks the summaries for the run and for each scene, then
 * the text of the report. The times are chosen so that each percentile can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "app/FrameStats.hpp"

namespace {

using skyfang::FrameStats;

TEST(FrameStats, PercentilesAreNearestRankOverTheRunAndEachScene) {
    FrameStats stats;
    // 100 frames of 1..100 ms in the hangar, then 10 slow ones in the arena.
    for (int i = 1; i <= 100; ++i) stats.Add("Merge", i);
    for (int i = 0; i < 10; ++i) stats.Add("beach", 500);
    const auto merge = stats.Scene("Merge");
    EXPECT_EQ(merge.frames, 100u);
    EXPECT_EQ(merge.p50, 50);
    EXPECT_EQ(merge.p90, 90);
    EXPECT_EQ(merge.p99, 99);
    EXPECT_EQ(merge.max, 100);
    const auto run = stats.Run();
    EXPECT_EQ(run.frames, 110u);
    // Of 110 sorted frames, p90 is rank 99, which is 99 ms. For p99, 108.9 rounds up to rank 109,
    // among the ten 500 ms frames.
    EXPECT_EQ(run.p90, 99);
    EXPECT_EQ(run.p99, 500);
    EXPECT_EQ(stats.SceneNames(), (std::vector<std::string>{"Merge", "beach"}));
    // An unknown scene and an empty list both give zeros, not an error.
    EXPECT_EQ(stats.Scene("farm").frames, 0u);
    EXPECT_EQ(FrameStats::Summarise({}).p99, 0);
}

TEST(FrameStats, ReportHasARunLineASceneLineEachAndTheMemoryLeftBehind) {
    FrameStats stats;
    stats.Add("Merge", 16);
    stats.Add("beach", 20);
    stats.NoteMemory("Merge", 40);
    stats.NoteMemory("beach", 90.5);
    const std::string r = stats.Report();
    // With two frames p50 is rank 1, or 16 ms, and p90 rounds 1.8 up to rank 2, or 20 ms.
    EXPECT_NE(r.find("frame-stats run: frames 2, p50 16.00 ms, p90 20.00 ms, p99 20.00 ms, max 20.00 ms"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("frame-stats scene beach: frames 1"), std::string::npos) << r;
    EXPECT_NE(r.find("frame-stats memory: Merge 40.0 MB, beach 90.5 MB, peak "), std::string::npos) << r;
    EXPECT_GT(FrameStats::ResidentMb(), 0);
}

}  // namespace

/*
 * Turns a hand-filled replay into bytes and back, and checks that the decoder refuses input it
 * cannot play. Sample builds the replay that the three tests share. One test compares the decoded
 * fields with it, one damages the encoded bytes in chosen ways and reads the error message, and
 * one cuts them at each possible length. A decode result holds either a replay or a non-empty
 * error, and the tests look at both sides.
 */
#include <gtest/gtest.h>

#include "game/replay/ReplayFile.hpp"

using namespace skyfang;

namespace {

// The values are picked to show losses in the encoding: a random word with all 64 bits set,
// fractions in double and float, negative coordinates, a non-ASCII letter and lists of bools.
Replay Sample() {
    Replay rp;
    rp.gameVersion = "1.2.3";
    rp.recordedAt = "2027-01-03T18:42:24+00:00";
    rp.seed = 42;
    rp.scene = "farm";
    rp.buildIndex = 4;
    rp.arenaLevel = 3;
    rp.width = 1280;
    rp.height = 720;
    rp.deviceMemoryMb = 2048;
    rp.network = false;
    rp.ads = "reward";
    rp.autoplay = true;
    rp.random = {1, 2, 0xffffffffffffffffULL, 4};
    rp.clock.time.time = 612.25;
    rp.clock.time.frameCount = 36000;
    rp.clock.accumulator = 0.0133;
    rp.input.keys = {false, true, false};
    rp.input.pointer.position = {10.5f, -3};
    rp.input.bindings = "Up=W,Up";
    rp.save = R"({"CoinsData":{"Level":3}})";
    rp.prefs = R"({"Keys":{"s":"Up=W"}})";
    rp.devSwitches = "{}";
    using K = sf::InputEvent::Kind;
    // A frame is its duration, its app pauses and its input events. The three frames differ in
    // which of these are empty, and the last has a duration of zero.
    rp.frames.push_back({1 / 60.0f, {}, {{K::Down, {1, 2}, 0, true}, {K::Move, {3, 4}}, {K::Up, {5, 6}}}});
    rp.frames.push_back({0.1f, {true, false}, {{K::Key, {}, 7, true}, {K::Text, {}, 0, false, "ü"}}});
    rp.frames.push_back({0, {}, {{K::Wheel, {}, 0, false, {}, -1.5f}, {K::Pad, {0.25f, -1}, 0, true},
                                 {K::PadButton, {}, 3, false}}});
    rp.matchLine = R"(match: {"scene":"farm","result":"Win"})";
    return rp;
}

}  // namespace

// Encoding the decoded replay again compares the two as a whole, but a field that the encoder left
// out would go unnoticed there. The named checks below cover that case for the fields they read.
TEST(ReplayFile, WritesAndReadsBackEveryField) {
    const Replay rp = Sample();
    const std::string bytes = EncodeReplay(rp);
    const ReplayDecodeResult r = DecodeReplay(bytes, "1.2.3");
    ASSERT_TRUE(r.replay) << r.error;
    const Replay& back = *r.replay;
    EXPECT_EQ(EncodeReplay(back), bytes);
    EXPECT_EQ(back.scene, "farm");
    EXPECT_EQ(back.deviceMemoryMb, 2048);
    EXPECT_EQ(back.network, false);
    EXPECT_EQ(back.random, rp.random);
    EXPECT_EQ(back.clock.time.time, 612.25);
    EXPECT_EQ(back.clock.accumulator, 0.0133);
    EXPECT_EQ(back.input.keys, rp.input.keys);
    ASSERT_EQ(back.frames.size(), 3u);
    EXPECT_EQ(back.frames[1].appPauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(back.frames[1].events[1].text, "ü");
    EXPECT_EQ(back.frames[2].events[1].p.y, -1);
    EXPECT_EQ(back.matchLine, rp.matchLine);
    // The length is the sum of the frame durations: 1/60 + 0.1 + 0, about 0.117 s.
    EXPECT_FLOAT_EQ(static_cast<float>(back.Seconds()), 1 / 60.0f + 0.1f);
}

TEST(ReplayFile, RefusesWhatItCannotPlayWithAMessageSayingWhy) {
    const std::string good = EncodeReplay(Sample());
    std::string otherFormat = good;
    // The version is changed without renewing the checksum, and the expected message still names
    // version 2. The decoder must therefore look at the version before the checksum.
    otherFormat[8] = 2;
    std::string flipped = good;
    // Flips a single bit in the middle, leaving the length and the header's start as they were, so
    // the checksum has to catch it.
    flipped[good.size() / 2] ^= 0x10;
    const struct {
        std::string bytes;
        std::string version;
        std::string says;
    } cases[] = {
        {"", "1.2.3", "not a Sky Fang Clash replay"},
        {"PNG\x89 not a replay at all", "1.2.3", "not a Sky Fang Clash replay"},
        {otherFormat, "1.2.3", "replay format version 2; this game plays version 1"},
        {flipped, "1.2.3", "the replay is damaged: its checksum does not match"},
        {good.substr(0, good.size() - 1), "1.2.3", "the replay is damaged"},
        {good + "x", "1.2.3", "the replay is damaged"},
        {good, "1.3.0", "recorded by Sky Fang Clash 1.2.3; this is 1.3.0"},
    };
    // The message is searched for the expected words rather than compared, so it may say more than
    // they do.
    for (const auto& c : cases) {
        const ReplayDecodeResult r = DecodeReplay(c.bytes, c.version);
        EXPECT_FALSE(r.replay) << c.says;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

// Runs from an empty input up to one byte short of the whole file. Each cut must come back as an
// error, without a crash or a half-filled replay.
TEST(ReplayFile, EveryCutOfAFileIsRefusedAndNoneIsTrusted) {
    const std::string good = EncodeReplay(Sample());
    for (size_t n = 0; n < good.size(); ++n) {
        const ReplayDecodeResult r = DecodeReplay(std::string_view(good).substr(0, n), "");
        EXPECT_FALSE(r.replay) << "cut at " << n;
        EXPECT_FALSE(r.error.empty());
    }
}

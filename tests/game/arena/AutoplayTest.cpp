#include <string>

#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include "game/arena/ArenaAutoplay.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/TimerManager.hpp"

namespace {

using namespace skyfang;
using View = ArenaAutoplay::View;

TEST(AutoplayDecision, SeeksNearestFoodAndFleesBiggerDragons) {
    ArenaAutoplay a;
    a.groundHalfSize = {50, 50};
    struct Case { const char* what; View view; sf::Vec2 expectSign; };
    const Case cases[] = {
        {"nearest food", {{0, 0}, 1, {{10, 0}, {-3, 0}}, {}}, {-1, 0}},
        {"a smaller dragon is food", {{0, 0}, 2, {{20, 0}}, {{{0, 4}, 1, 1}}}, {0, 1}},
        {"an equal dragon is neither", {{0, 0}, 2, {{-20, 0}}, {{{2, 0}, 2, 1}}}, {-1, 0}},
        {"a bigger dragon close by wins over food behind it", {{0, 0}, 1, {{5, 0}}, {{{3, 0}, 4, 1}}}, {-1, 0}},
        {"the edge turns it back", {{49, 0}, 1, {}, {}}, {-1, 0}},
    };
    for (auto& c : cases) {
        const sf::Vec2 h = a.Decide(c.view);
        EXPECT_NEAR(h.Length(), 1, 1e-4) << c.what;
        if (c.expectSign.x != 0) {
            EXPECT_GT(h.x * c.expectSign.x, 0.5f) << c.what;
        }
        if (c.expectSign.y != 0) {
            EXPECT_GT(h.y * c.expectSign.y, 0.5f) << c.what;
        }
    }
}

struct AutoplayMatch : arenatest::ArenaFixture {
    std::string Play(const std::string& map, uint64_t seed) {
        Start(map, seed, true);
        // A short match keeps the test quick; the clock takes its length before its first frame.
        if (auto* clock = Find<TimerManager>()) clock->lengthSession = 15;
        for (int i = 0; i < 40 * 60; ++i) {
            engine->Step(1.0f / 60.0f);
            auto* report = Find<MatchReport>();
            if (report && !report->Line().empty()) break;
        }
        auto* report = Find<MatchReport>();
        std::string line = report ? report->Line() : "";
        TearDown();
        return line;
    }
};

TEST_F(AutoplayMatch, SameSeedSameMatchLine) {
    const std::string first = Play("beach", 7);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first.find(R"("result":"Win")") != std::string::npos ||
                first.find(R"("result":"Lose")") != std::string::npos) << first;
    EXPECT_EQ(Play("beach", 7), first);
}

}  // namespace

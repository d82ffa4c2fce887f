#include <string>

#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include "game/autoplay/ArenaAutoplay.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/Player.hpp"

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

namespace {

using skyfang::PlayerModel;

// What each player model does in the first seconds of a real match.
struct PlayerModels : arenatest::ArenaFixture {
    struct Seen {
        float moved = 0;             // ground path flown since the countdown
        skyfang::GameState state{};
        int headingChanges = 0;      // frames whose heading differs from the frame before
        float fleeRadius = 0;
    };
    Seen Play(PlayerModel model, double seconds) {
        Start("beach", 3, true);
        auto* autoplay = Find<ArenaAutoplay>();
        EXPECT_NE(autoplay, nullptr);
        autoplay->SetModel(model);
        auto* player = Find<Player>();
        Run(3.6);  // the countdown
        sf::Vec2 at = player->transform().Position().XZ();
        Seen seen;
        sf::Vec2 last = autoplay->Heading();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine->Step(1.0f / 60.0f);
            if ((autoplay->Heading() - last).SqrLength() > 1e-8f) ++seen.headingChanges;
            const sf::Vec2 now = player->transform().Position().XZ();
            seen.moved += (now - at).Length();
            at = now;
            last = autoplay->Heading();
        }
        seen.state = Find<GameManager>()->State();
        seen.fleeRadius = autoplay->fleeRadius;
        return seen;
    }
};

TEST_F(PlayerModels, StrongStartsAtOnceAndSeesBiggerDragonsFromAfar) {
    const Seen s = Play(PlayerModel::Strong, 3);
    EXPECT_EQ(s.state, GameState::Game);
    EXPECT_GT(s.moved, 2);
    EXPECT_EQ(s.fleeRadius, 9);
}

TEST_F(PlayerModels, NewcomerDecidesOnlyEveryReactionPeriodAndFleesLate) {
    const Seen s = Play(PlayerModel::Newcomer, 3);
    EXPECT_EQ(s.state, GameState::Game);
    EXPECT_GT(s.moved, 2);
    const auto skill = ArenaAutoplay::SkillOf(PlayerModel::Newcomer);
    // 3 s at one decision per reaction period: at most one change per period (sidesteps aside).
    EXPECT_LE(s.headingChanges, static_cast<int>(3 / skill.reactionSeconds) + 2);
    EXPECT_GT(skill.viewRadius, 0);
    EXPECT_LT(s.fleeRadius, ArenaAutoplay::SkillOf(PlayerModel::Strong).fleeRadius);
}

TEST_F(PlayerModels, IdleNeverTouchesNorMoves) {
    const Seen s = Play(PlayerModel::Idle, 3);
    EXPECT_EQ(s.state, GameState::Tutorial);
    EXPECT_LT(s.moved, 0.01f);
    EXPECT_EQ(s.headingChanges, 0);
}

TEST(PlayerModelNames, ReadAndWrittenTheSame) {
    for (PlayerModel m : {PlayerModel::Strong, PlayerModel::Newcomer, PlayerModel::Idle}) {
        PlayerModel back{};
        ASSERT_TRUE(skyfang::ParsePlayerModel(skyfang::PlayerModelName(m), back));
        EXPECT_EQ(back, m);
    }
    PlayerModel m{};
    EXPECT_FALSE(skyfang::ParsePlayerModel("expert", m));
}

}  // namespace

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ArenaFixture.hpp"
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "game/autoplay/ArenaAutoplay.hpp"
#include "game/autoplay/WindowSight.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/Player.hpp"

namespace {

using namespace skyfang;
using View = ArenaAutoplay::View;

TEST(AutoplayDecision, SeeksNearestFoodAndFleesBiggerDragons) {
    ArenaAutoplay a;
    // The edge case depends on this: with a half size of 50, a dragon at x = 49 is one unit from
    // the border and must turn to -x.
    a.groundHalfSize = {50, 50};
    // A view holds the own position and level, then the food, then the other dragons with position
    // and level. In expectSign a 0 means that axis is not checked.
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
        // The heading has length 1, so a component above 0.5 means it points within 60 degrees of
        // the expected direction. That leaves room for steering that is not exactly along the
        // axis.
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
        // Each match from the same fresh save: a won match would raise the next one's arena level.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) std::filesystem::remove_all(entry.path());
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
    // The whole line must match, not just the result, so a difference in anything it reports fails
    // here.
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
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(autoplay, nullptr);
        autoplay->SetModel(model);
        auto* player = Find<Player>();
        Run(3.6);  // the countdown
        // Start position and heading are taken after the countdown, so nothing before it counts
        // towards the path or the changes.
        sf::Vec2 at = player->transform().Position().XZ();
        Seen seen;
        sf::Vec2 last = autoplay->Heading();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine->Step(1.0f / 60.0f);
            // Compares squared lengths: a turn counts once the heading differs by more than
            // 0.0001, which keeps rounding noise out.
            if ((autoplay->Heading() - last).SqrLength() > 1e-8f) ++seen.headingChanges;
            const sf::Vec2 now = player->transform().Position().XZ();
            // Sums the steps of each frame, not the distance from start to end, so a dragon flying
            // in circles still counts as moving.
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
    // 3 s at one decision per period at most (sidesteps aside).
    EXPECT_LE(s.headingChanges, static_cast<int>(3 / skill.decideMin) + 2);
    EXPECT_LT(s.fleeRadius, ArenaAutoplay::SkillOf(PlayerModel::Strong).fleeRadius);
}

// A person's eye and hand: what the newcomer saw at a decision lies in the camera's
// picture and in front of the scenery; its hand acts on it 200-300 ms later, with the
// stick pushed 70-100 %; on the keys it flies one of eight directions.
TEST_F(PlayerModels, NewcomersSeeTheWindowAndActLateOnIt) {
    Start("beach", 3, true);
    auto* autoplay = Find<ArenaAutoplay>();
    ASSERT_NE(autoplay, nullptr);
    autoplay->SetModel(PlayerModel::Newcomer);
    const auto* camera = engine->Get<sf::Graphics>()->MainCamera();
    ASSERT_NE(camera, nullptr);
    Run(3.6);
    const int decisionsBefore = autoplay->Decisions();
    int seenDecisions = decisionsBefore;
    sf::Vec2 lastHeading = autoplay->Heading();
    std::vector<double> decidedAt;
    int acts = 0, delayedActs = 0, foodSeen = 0;
    for (int i = 0; i < 8 * 60; ++i) {
        engine->Step(1.0f / 60.0f);
        const double now = engine->time().time;
        if (autoplay->Decisions() != seenDecisions) {
            seenDecisions = autoplay->Decisions();
            decidedAt.push_back(now);
            // The camera has followed the dragon for one frame since: a small margin.
            const sf::Vec2 size = camera->PixelSize();
            for (sf::Vec2 f : autoplay->LastView().food) {
                const sf::Vec3 p{f.x, 0.3f, f.y};
                const sf::Vec3 at = camera->WorldToScreen(p);
                EXPECT_TRUE(at.z > 0 && at.x > -20 && at.y > -20 && at.x < size.x + 20 && at.y < size.y + 20);
                EXPECT_FALSE(skyfang::HiddenByScenery(autoplay->scenery, camera->transform().Position(), p));
                ++foodSeen;
            }
        }
        if ((autoplay->Heading() - lastHeading).SqrLength() > 1e-8f) {
            ++acts;
            lastHeading = autoplay->Heading();
            const bool delayed = std::any_of(decidedAt.begin(), decidedAt.end(), [&](double d) {
                return now - d > 0.19 && now - d < 0.31;
            });
            if (delayed) ++delayedActs;
        }
        EXPECT_GE(autoplay->Stick(), 0.7f);
        EXPECT_LE(autoplay->Stick(), 1.0f);
    }
    const int decisions = autoplay->Decisions() - decisionsBefore;
    EXPECT_GE(decisions, 8 * 3);
    EXPECT_LE(decisions, 8 * 4 + 1);
    EXPECT_GT(foodSeen, 0);
    EXPECT_GT(acts, decisions / 2);
    // Every change of heading follows a decision 0.2-0.3 s old (sidesteps aside).
    EXPECT_GT(delayedActs, acts * 8 / 10);

    autoplay->SetModel(PlayerModel::NewcomerKeys);
    auto* player = Find<Player>();
    int straightOrDiagonal = 0, moving = 0;
    for (int i = 0; i < 3 * 60; ++i) {
        const sf::Vec2 before = player->transform().Position().XZ();
        engine->Step(1.0f / 60.0f);
        const sf::Vec2 step = player->transform().Position().XZ() - before;
        if (step.Length() < 0.02f) continue;
        ++moving;
        const float deg = std::atan2(step.y, step.x) * 57.29578f;
        const float off = std::fabs(std::remainder(deg, 45.0f));
        if (off < 3) ++straightOrDiagonal;
    }
    EXPECT_GT(moving, 60);
    // Sliding along scenery aside, the keys give eight directions only.
    EXPECT_GT(straightOrDiagonal, moving * 8 / 10);
}

TEST_F(PlayerModels, IdleNeverTouchesNorMoves) {
    const Seen s = Play(PlayerModel::Idle, 3);
    // With no touch the match is still in the tutorial after 3 s, where the other two models have
    // already reached Game.
    EXPECT_EQ(s.state, GameState::Tutorial);
    EXPECT_LT(s.moved, 0.01f);
    EXPECT_EQ(s.headingChanges, 0);
}

TEST(PlayerModelNames, ReadAndWrittenTheSame) {
    for (PlayerModel m : skyfang::AllPlayerModels) {
        PlayerModel back{};
        ASSERT_TRUE(skyfang::ParsePlayerModel(skyfang::PlayerModelName(m), back));
        EXPECT_EQ(back, m);
    }
    PlayerModel m{};
    EXPECT_FALSE(skyfang::ParsePlayerModel("expert", m));
}

}  // namespace

/*
 * Drives the tween system through an engine with fixed frames and checks values, callbacks and
 * lifetimes at known times. The fixture registers its Tweens as an engine subsystem, so each
 * engine.Step advances the running tweens. Tests build a tween or sequence from getter and setter
 * lambdas or transform helpers, step a counted number of frames, then read the target. At 60
 * frames a second, 30 frames are half a second. Some tests also kill tweens, destroy their targets
 * or freeze time along the way.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

using namespace sf;

constexpr float Frame = 1.0f / 60.0f;

struct TweenTest : testing::Test {
    Engine engine;
    Tweens tweens{engine};
    TweenTest() {
        engine.AddSubsystem(&tweens);
    }
    // The body runs before the members are destroyed, so the engine lets go of the pointer while
    // both objects still exist.
    ~TweenTest() override { engine.RemoveSubsystem(&tweens); }
    // Steps until pred holds; returns the game time then, or -1.
    template <class P>
    double TimeWhen(P pred, int maxFrames = 1000) {
        // The predicate is tested after a step, so the result is the time at the end of the frame
        // in which it first held. The frame limit keeps a tween that never finishes from hanging
        // the test.
        for (int i = 0; i < maxFrames; ++i) {
            engine.Step(Frame);
            if (pred()) return engine.time().time;
        }
        return -1;
    }
};

TEST_F(TweenTest, FloatTweenEasesOutQuadByDefaultAndLandsOnEnd) {
    float v = 0;
    bool done = false;
    tweens.To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).OnComplete([&] { done = true; });
    for (int i = 0; i < 30; ++i) engine.Step(Frame);
    EXPECT_NEAR(v, 7.5f, 0.05f);  // out-quad at half time: 1 - 0.25
    EXPECT_FALSE(done);
    // Frame 60 is the end of the one-second tween, and the value must be the end value itself
    // rather than a point close to it on the curve.
    for (int i = 0; i < 30; ++i) engine.Step(Frame);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST_F(TweenTest, TweenThenIntervalCompletesAtTwoSecondsWithinOneFrame) {
    float v = 0;
    int completions = 0;
    auto seq = tweens.NewSequence();
    seq.Append(tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f))
        .AppendInterval(1.0f)
        .OnComplete([&] { ++completions; });
    const double start = engine.time().time;
    double at = TimeWhen([&] { return completions > 0; });
    // Completion can be seen only at a frame boundary, so it may come up to one frame late, but
    // the next check does not let it come early. A result of -1 from TimeWhen fails both.
    EXPECT_NEAR(at - start, 2.0, Frame + 1e-4);
    EXPECT_GE(at - start, 2.0 - 1e-4);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // Further frames must not fire the completion again, and the handle must report the finished
    // sequence as inactive.
    for (int i = 0; i < 10; ++i) engine.Step(Frame);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, FixedStepFramesDoNotCostAnExtraFrame) {
    // 0.02f sums to just under 2 after 100 frames.
    bool done = false;
    tweens.DelayedCall(2.0f, [&] { done = true; });
    int frames = 0;
    // The limit of 200 ends the loop if the call never comes. Waiting for the float sum to reach a
    // full 2 would take frame 101.
    while (!done && frames < 200) { engine.Step(0.02f); ++frames; }
    EXPECT_EQ(frames, 100);
}

TEST_F(TweenTest, CallbackBetweenStepsRunsBeforeTheNextStepReadsItsStart) {
    // A countdown: each step fades in, then the callback swaps the picture and
    // clears the colour, which the next fade must start from.
    Color c = Color::Clear();
    int counter = 0;
    auto seq = tweens.NewSequence();
    for (int i = 0; i < 4; ++i) {
        // The getter must be read when this step begins, after the callback before it. Read
        // earlier, the second fade would start from white and stay there.
        seq.Append(tweens.To([&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1.0f));
        seq.AppendCallback([&] {
            ++counter;
            c = Color::Clear();
        });
    }
    for (int i = 0; i < 90; ++i) engine.Step(Frame);  // 1.5 s: half-way through the second fade
    EXPECT_EQ(counter, 1);
    // Half a second into a fade from alpha 0 to 1, the default out-quad ease gives 1 - 0.25 =
    // 0.75.
    EXPECT_NEAR(c.a, 0.75f, 0.02f);
    // 240 frames make four seconds, so the fourth callback has run too and leaves the colour
    // cleared.
    for (int i = 0; i < 150; ++i) engine.Step(Frame);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(c, Color::Clear());
}

TEST_F(TweenTest, KilledSequenceNeverCompletes) {
    std::vector<std::string> log;
    auto seq = tweens.NewSequence();
    seq.AppendCallback([&] { log.push_back("first"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("second"); })
        .OnComplete([&] { log.push_back("complete"); });
    // The leading callback is due at time zero, so a single step runs it. The kill then comes well
    // before the 0.5 s interval ends.
    engine.Step(Frame);
    seq.Kill();
    for (int i = 0; i < 120; ++i) engine.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(seq.IsActive());
    seq.Append(Tween{}).AppendInterval(1).Kill(true);  // a dead handle stays harmless
}

TEST_F(TweenTest, KillWithCompleteJumpsToEnd) {
    float v = 0;
    bool done = false;
    auto t = tweens.To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1.0f).OnComplete([&] { done = true; });
    engine.Step(Frame);
    engine.Step(Frame);
    // Two frames in, the value is still near its start. Passing true jumps to the end value and
    // fires OnComplete, unlike the plain Kill above.
    t.Kill(true);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(v, 4.0f);
}

TEST_F(TweenTest, TweenOnDestroyedObjectStopsQuietly) {
    auto& obj = engine.ActiveScene().CreateObject("dragon");
    bool done = false;
    auto t = DoMoveX(obj.transform(), 5.0f, 1.0f).OnComplete([&] { done = true; });
    auto seq = tweens.NewSequence();
    seq.Append(DoScale(obj.transform(), 2.0f, 0.5f)).AppendInterval(0.2f).OnComplete([&] { done = true; });
    // Ten frames are about 0.17 s, so both the one-second move and the half-second scale are still
    // running when the object goes.
    for (int i = 0; i < 10; ++i) engine.Step(Frame);
    engine.Destroy(obj);
    for (int i = 0; i < 120; ++i) engine.Step(Frame);
    EXPECT_FALSE(t.IsActive());
    // The sequence itself was not linked: it runs on, its dead child skipped, and completes.
    EXPECT_TRUE(done);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceLinkedToComponentDiesWithIt) {
    struct Owner : Component {};
    auto& obj = engine.ActiveScene().CreateObject("panel");
    auto& owner = obj.AddComponent<Owner>();
    bool called = false;
    // The link is to the component, not to its game object: destroying the component alone must
    // stop the sequence before the callback is due at 0.5 s.
    tweens.NewSequence().AppendInterval(0.5f).AppendCallback([&] { called = true; }).SetLink(owner);
    engine.Step(Frame);
    engine.Destroy(owner);
    for (int i = 0; i < 60; ++i) engine.Step(Frame);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, JoinRunsTogetherAndTransformHelpersMoveAndScale) {
    auto& obj = engine.ActiveScene().CreateObject("icon");
    Transform& t = obj.transform();
    auto seq = tweens.NewSequence();
    // Join starts the scale at the same time as the move before it. With linear easing, 15 of 30
    // frames put both halfway: y at 1.5 and x scale at 1.5.
    seq.Append(DoLocalMoveY(t, 3.0f, 0.5f).SetEase(Ease::Linear)).Join(DoScaleX(t, 2.0f, 0.5f).SetEase(Ease::Linear));
    // Append waits for the joined pair, so this runs from 0.5 s to 1 s and starts from the scale
    // (2, 1, 1) left by the pair.
    seq.Append(DoScale(t, 0.5f, 0.5f));
    for (int i = 0; i < 15; ++i) engine.Step(Frame);
    EXPECT_NEAR(t.localPosition().y, 1.5f, 0.01f);
    EXPECT_NEAR(t.localScale().x, 1.5f, 0.01f);
    EXPECT_FLOAT_EQ(t.localScale().y, 1.0f);
    for (int i = 0; i < 60; ++i) engine.Step(Frame);
    EXPECT_FLOAT_EQ(t.localPosition().y, 3.0f);
    EXPECT_EQ(t.localScale, (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    auto& obj = engine.ActiveScene().CreateObject("card");
    Transform& t = obj.transform();
    auto seq = tweens.NewSequence();
    seq.AppendInterval(0.5f).Append(DoLocalMoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear));
    for (int i = 0; i < 10; ++i) engine.Step(Frame);
    t.localPosition = {6.0f, t.localPosition().y, t.localPosition().z};  // moved by the game before the tween starts
    for (int i = 0; i < 35; ++i) engine.Step(Frame);
    // At 45 frames the move is halfway from 6 to 10, which is 8. A start of 0 captured when the
    // sequence was built would give 5. The tolerance is just over one frame of movement (4 / 30).
    EXPECT_NEAR(t.localPosition().x, 8.0f, 0.15f);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsFrozen) {
    float scaled = 0, unscaled = 0;
    tweens.To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time, so it alone finishes while the time scale
    // is zero.
    tweens.To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.0f, 0.5f).SetUpdate(true);
    engine.time().timeScale = 0;
    for (int i = 0; i < 40; ++i) engine.Step(Frame);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, YoyoLoopsAndColourFadeKeepsRgb) {
    float v = 0;
    int completes = 0;
    tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completes; });
    Color c{1, 0, 0, 1};
    tweens.Fade([&] { return c; }, [&](Color x) { c = x; }, 0.0f, 0.25f);
    // Frame 15 is the turning point: the first loop has reached 1 and the second goes back to 0 by
    // frame 30. Completion belongs to the whole set of loops, so it counts once.
    for (int i = 0; i < 15; ++i) engine.Step(Frame);
    EXPECT_NEAR(v, 1.0f, 0.01f);
    EXPECT_EQ(c, (Color{1, 0, 0, 0}));
    for (int i = 0; i < 20; ++i) engine.Step(Frame);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    auto& obj = engine.ActiveScene().CreateObject("coin");
    int chained = 0;
    Tween other = DoMoveZ(obj.transform(), 1.0f, 5.0f);
    // Runs while the tween system is updating, so killing one tween and adding another must not
    // disturb that update. The chained call lands at about 0.2 s, inside the 30 frames.
    tweens.DelayedCall(0.1f, [&] {
        other.Kill();
        tweens.DelayedCall(0.1f, [&] { ++chained; });
    });
    for (int i = 0; i < 30; ++i) engine.Step(Frame);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(other.IsActive());
    // DoKill returns how many tweens it stopped; the move was already killed, so none are left.
    EXPECT_EQ(DoKill(obj.transform()), 0);
}

}  // namespace

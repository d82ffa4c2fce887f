/*
 * Checks when routines start, resume and end. The routines and the probe that owns them write into
 * one log, so its order shows where in a frame a routine ran. Each test starts routines through
 * the probe, drives the engine frame by frame with fixed time steps, and then compares the log or
 * asks a handle whether its routine is done.
 */
#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Probe.hpp"

namespace {

using coretest::Log;
using coretest::Probe;
using sf::Routine;

// Writes "<name> <n>" for each step; the waits between steps are given by kind.
enum class Await { Frame, EndOfFrame, Seconds, Realtime };

// The name is taken by value because the coroutine outlives the call that made it: a reference to
// the caller's temporary string would dangle once the routine is suspended.
Routine Steps(Log* log, std::string name, int steps, Await kind, float seconds = 0) {
    for (int i = 1; i <= steps; ++i) {
        log->push_back(name + " " + std::to_string(i));
        // No wait follows the last step, so the resume that logs it also ends the routine: with 2
        // steps it logs "r 1", waits once, logs "r 2" and is done.
        if (i == steps) break;
        switch (kind) {
            case Await::Frame: co_await sf::NextFrame(); break;
            case Await::EndOfFrame: co_await sf::EndOfFrame(); break;
            case Await::Seconds: co_await sf::Wait(seconds); break;
            case Await::Realtime: co_await sf::WaitRealtime(seconds); break;
        }
    }
}

Routine UntilFlag(Log* log, const bool* flag) {
    // Reads through the pointer at each call, so a flag set after the start is seen.
    co_await sf::WaitUntil([flag] { return *flag; });
    log->push_back("flag seen");
}

Routine AwaitOther(Log* log, sf::RoutineHandle other) {
    co_await other;
    log->push_back("other done");
}

Routine AwaitLoad(Log* log, sf::Engine* engine, std::shared_ptr<sf::AsyncOperation> op) {
    co_await op;
    // The name is read on resuming, so it shows which scene was active when the wait ended.
    log->push_back("loaded " + engine->ActiveScene().Name());
}

Routine Throws(Log* log) {
    log->push_back("before throw");
    // Puts the throw into a later resume, inside Engine::Step, rather than into the StartRoutine
    // call.
    co_await sf::NextFrame();
    throw std::runtime_error("boom");
}

Routine DeactivatesOwner(Log* log, sf::GameObject* obj) {
    log->push_back("first");
    // Runs in the first step, while StartRoutine has not yet returned to the test.
    obj->SetActive(false);
    co_await sf::NextFrame();
    log->push_back("resumed");
}

struct RoutineTest : testing::Test {
    // Declared before the engine and so destroyed after it: probes and routines hold pointers to
    // this log.
    Log log;
    sf::Engine engine;
    Probe& Owner(const char* id = "o") {
        return engine.ActiveScene().CreateObject(id).AddComponent<Probe>(log, id);
    }
    // With the default 0.02 s each frame carries one physics step, as the expected logs below
    // assume; another dt would change how often "o:physics" appears.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
};

TEST_F(RoutineTest, FirstStepRunsBeforeTheStarterGoesOn) {
    Probe& p = Owner();
    p.onStart = [&](Probe& self) {
        self.StartRoutine(Steps(&log, "r", 2, Await::Frame));
        log.push_back("after StartRoutine");
    };
    engine.Step(0.02f);
    // "r 1" comes before "after StartRoutine" because the first step runs inside that call. There
    // is no "r 2" after "o:update": a routine started in OnStart that waits for the next frame is
    // not resumed in the frame it began in.
    EXPECT_EQ(log, (Log{"o:create", "o:enable", "o:start", "r 1", "after StartRoutine", "o:physics", "o:update",
                        "o:after"}));
    log.clear();
    engine.Step(0.02f);
    // Resumed after every Update and before AfterUpdate.
    EXPECT_EQ(log, (Log{"o:physics", "o:update", "r 2", "o:after"}));
}

TEST_F(RoutineTest, EachWaitResumesWhenItShould) {
    Probe& p = Owner();
    // Gets create, enable and start out of the way, so the logs below hold only per-frame hooks.
    engine.Step(0.02f);
    log.clear();
    p.StartRoutine(Steps(&log, "frame", 3, Await::Frame));
    p.StartRoutine(Steps(&log, "end", 2, Await::EndOfFrame));
    p.StartRoutine(Steps(&log, "secs", 2, Await::Seconds, 0.1f));
    p.StartRoutine(Steps(&log, "zero", 2, Await::Seconds, 0.0f));
    EXPECT_EQ(log, (Log{"frame 1", "end 1", "secs 1", "zero 1"}));
    log.clear();
    engine.Step(0.02f);
    EXPECT_EQ(coretest::Of(log, "o").size(), 3u);
    // Skips the physics and update entries. A wait of 0 seconds still lasts until the next frame,
    // where it resumes beside the NextFrame wait, and the EndOfFrame wait comes back only after
    // AfterUpdate.
    EXPECT_EQ((Log{log.begin() + 2, log.end()}), (Log{"frame 2", "zero 2", "o:after", "end 2"}));
    log.clear();
    // Frames two to four after the start reach 0.04, 0.06 and 0.08 s, all short of the 0.1 s that
    // "secs" waits for, so only "frame 3" is added to the hooks.
    Frames(3);
    EXPECT_EQ(log, (Log{"o:physics", "o:update", "frame 3", "o:after", "o:physics", "o:update", "o:after", "o:physics",
                        "o:update", "o:after"}));
    log.clear();
    engine.Step(0.02f);  // 0.1 s after the start: the fifth frame
    EXPECT_EQ(log, (Log{"o:physics", "o:update", "secs 2", "o:after"}));
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleRealtimeWaitsDoNot) {
    Probe& p = Owner();
    engine.time().timeScale = 0;
    p.StartRoutine(Steps(&log, "game", 2, Await::Seconds, 0.05f));
    p.StartRoutine(Steps(&log, "real", 2, Await::Realtime, 0.05f));
    // Ten frames of 0.02 s make 0.2 s of unscaled time, well past the 0.05 s wait, while game time
    // stands still at scale 0.
    Frames(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "real 2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "game 2"), 0);
    engine.time().timeScale = 1;
    // Three frames at scale 1 add 0.06 s of game time, enough for the 0.05 s wait that had made no
    // progress until now.
    Frames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "game 2"), 1);
}

TEST_F(RoutineTest, ConditionsOtherRoutinesAndLoadsAreAwaited) {
    engine.scenes().Register({"next", 1, nullptr});
    Probe& p = Owner();
    bool flag = false;
    p.StartRoutine(UntilFlag(&log, &flag));
    auto slow = p.StartRoutine(Steps(&log, "slow", 3, Await::Frame));
    p.StartRoutine(AwaitOther(&log, slow));
    // The load below replaces the active scene. Without this the owner would be destroyed with it,
    // and its waiting routines would end before they could log anything.
    engine.scenes().DontDestroyOnLoad(p.gameObject());
    Frames(1);
    p.StartRoutine(AwaitLoad(&log, &engine, engine.scenes().LoadSceneAsync("next")));
    // The second frame since "slow" began: it logged step 1 at the start, step 2 in the first
    // frame, and logs step 3 and ends here. The flag has been false throughout.
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "flag seen"), 0);
    flag = true;
    Frames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "flag seen"), 1);
    EXPECT_TRUE(slow.Done());
    EXPECT_EQ(std::count(log.begin(), log.end(), "other done"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "loaded next"), 1);
}

TEST_F(RoutineTest, DeactivatedOwnerNeverResumes) {
    Probe& p = Owner();
    auto h = p.StartRoutine(Steps(&log, "r", 3, Await::Frame));
    engine.Step(0.02f);
    p.gameObject().SetActive(false);
    // Deactivation ends the routine at once; no further frame is needed for the handle to report
    // it.
    EXPECT_TRUE(h.Done());
    p.gameObject().SetActive(true);  // coming back does not revive it
    Frames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r 3"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r 2"), 1);
    // Inactive objects start no routines at all.
    p.gameObject().SetActive(false);
    // The caller still gets a handle, one that is already done, and the missing "x 1" shows that
    // not even the first step ran.
    EXPECT_TRUE(p.StartRoutine(Steps(&log, "x", 1, Await::Frame)).Done());
    EXPECT_EQ(std::count(log.begin(), log.end(), "x 1"), 0);
}

TEST_F(RoutineTest, FirstStepThatDeactivatesItsOwnerEndsTheRoutine) {
    Probe& p = Owner();
    auto h = p.StartRoutine(DeactivatesOwner(&log, &p.gameObject()));
    // The owner went inactive in the middle of the first step, so the wait that follows is never
    // resumed and the handle comes back done.
    EXPECT_TRUE(h.Done());
    p.gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "resumed"), 0);
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumes) {
    Probe& p = Owner();
    auto h = p.StartRoutine(Steps(&log, "r", 3, Await::Frame));
    engine.Destroy(p.gameObject());
    Frames(3);
    EXPECT_TRUE(h.Done());
    // The destroy frame still runs it once; after the end of that frame, never again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "r 2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r 3"), 0);
    // Ended routines also leave the engine's list; they are not merely marked as done.
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedRoutinesEndAndOthersGoOn) {
    Probe& p = Owner();
    auto a = p.StartRoutine(Steps(&log, "a", 3, Await::Frame));
    auto b = p.StartRoutine(Steps(&log, "b", 3, Await::Frame));
    // Stopped before any frame has run, so "a 1" from the start is all that it logs.
    p.StopRoutine(a);
    Frames(3);
    EXPECT_TRUE(a.Done());
    EXPECT_EQ(std::count(log.begin(), log.end(), "a 2"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b 3"), 1);
    auto c = p.StartRoutine(Steps(&log, "c", 3, Await::Frame));
    p.StopAllRoutines();
    Frames(2);
    EXPECT_TRUE(c.Done());
    EXPECT_EQ(std::count(log.begin(), log.end(), "c 2"), 0);
    // A disabled component keeps its routines; only deactivation and destruction end them.
    auto d = p.StartRoutine(Steps(&log, "d", 2, Await::Frame));
    // Disabled before the frame that is due to resume "d", so "d 2" can only come from a disabled
    // component's routine.
    p.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "d 2"), 1);
    EXPECT_TRUE(d.Done());
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    Probe& p = Owner();
    auto bad = p.StartRoutine(Throws(&log));
    // Started after the throwing routine and still waiting when the exception comes in the first
    // frame. It reaches "g 3" in the second, which needs the engine to go on resuming the others.
    auto good = p.StartRoutine(Steps(&log, "g", 3, Await::Frame));
    EXPECT_NO_THROW(Frames(3));
    EXPECT_TRUE(bad.Done());
    EXPECT_EQ(std::count(log.begin(), log.end(), "g 3"), 1);
}

}  // namespace

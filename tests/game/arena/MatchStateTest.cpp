/*
 * Checks the match's state machine, the clock that depends on it and the settings the manager
 * picks for a device. MatchFixture builds a bare engine with one GameManager and probe panels that
 * write to a shared log, so a test can compare the order of hides, shows and events. ClockFixture
 * adds a timer linked to the same manager, and its tests freeze or run the clock by changing the
 * manager's state. Time moves only through engine.Step, so the expected values follow from the
 * step lengths.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Device.hpp"
#include "game/arena/ArenaContext.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Panel.hpp"
#include "game/arena/TimerManager.hpp"

namespace {

using namespace skyfang;

// Records the manager's state each time it is hidden, to show the hide runs first.
struct ProbePanel : Panel {
    std::vector<std::string>* log = nullptr;
    void IsActivePanel(bool active) override {
        Panel::IsActivePanel(active);
        // The entry carries the state the manager reports during the call, so "GamePanel-Tutorial"
        // proves that the hide ran before the state changed. Without a log or a manager the call
        // is not recorded.
        if (log && manager)
            log->push_back(gameObject().name + (active ? "+" : "-") + std::string(GameStateName(manager->State())));
    }
};

struct MatchFixture : testing::Test {
    sf::Engine engine;
    sf::Input input;
    GameManager* manager = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        engine.services().Add(&input);
        engine.AddSubsystem(&input);
        manager = &engine.ActiveScene().CreateObject("GameManager").AddComponent<GameManager>();
    }
    // The input is declared after the engine and so is destroyed before it; the engine has to let
    // go of the subsystem first.
    void TearDown() override { engine.RemoveSubsystem(&input); }

    // Registers a panel with one content child for the given state. Several panels may share a
    // state, and the order of the calls is the order the manager walks them in.
    ProbePanel& AddPanel(const std::string& name, GameState state) {
        auto& obj = engine.ActiveScene().CreateObject(name);
        auto& content = engine.ActiveScene().CreateObject(name + "Content", &obj.transform());
        auto& p = obj.AddComponent<ProbePanel>();
        p.panels.push_back(content);
        p.log = &log;
        manager->AddPanel(state, p);
        return p;
    }
    // Reads the content child's own active flag, not that of the panel's object.
    static bool Shown(Panel& p) { return p.panels[0]->ActiveSelf(); }
};

TEST_F(MatchFixture, SetStateHidesUnderOldStateThenShowsFirstMatchThenRaises) {
    auto& start = AddPanel("StartPanel", GameState::Start);
    auto& game = AddPanel("GamePanel", GameState::Game);
    auto& game2 = AddPanel("GamePanelCopy", GameState::Game);
    auto& other = AddPanel("Decor", GameState::None);
    int seenRefresh = -1;
    GameState seen = GameState::None;
    auto sub = manager->UpdGameState.Subscribe([&](GameState s) {
        seen = s;
        seenRefresh = manager->RefreshTime();
        log.push_back("event");
    });

    // No panel belongs to Tutorial, so this only sets the old state that the hides below must
    // still report.
    manager->TutorialState();  // refreshTime 1 after this
    log.clear();
    manager->GameSetState();
    // All four panels are hidden in the order they were added, even those that were not showing,
    // then one panel is shown under the new state, and the event comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"StartPanel-Tutorial", "GamePanel-Tutorial", "GamePanelCopy-Tutorial",
                                             "Decor-Tutorial", "GamePanel+Game", "event"}));
    EXPECT_TRUE(Shown(game));
    EXPECT_FALSE(Shown(game2));  // only the first panel added for the state
    EXPECT_FALSE(Shown(start));
    EXPECT_FALSE(Shown(other));
    EXPECT_EQ(seen, GameState::Game);
    EXPECT_EQ(seenRefresh, 1);

    manager->WinState();
    // The event is raised before the new value is stored: WinState sets refreshTime to 0, yet the
    // subscriber still reads the 1 left by GameSetState.
    EXPECT_EQ(seenRefresh, 1);  // subscribers see the refreshTime of before
    EXPECT_EQ(manager->RefreshTime(), 0);
    EXPECT_FALSE(Shown(game));
}

TEST_F(MatchFixture, StateMethodsSetRefreshTime) {
    // Plain functions rather than member pointers: GCC's UBSan misreads pointers to
    // virtual members as misaligned objects.
    struct Case { void (*method)(GameManager&); GameState state; int refresh; };
    // The rows run in order on one manager, so each starts from the state the row before it left.
    // Moving a row changes what it tests, and rows after WinState can only show that nothing
    // changes.
    const Case cases[] = {
        {[](GameManager& m) { m.StartState(); }, GameState::Start, 0},
        {[](GameManager& m) { m.TutorialState(); }, GameState::Tutorial, 1},
        {[](GameManager& m) { m.GameSetState(); }, GameState::Game, 1},
        {[](GameManager& m) { m.SettingsState(); }, GameState::Settings, 0},
        {[](GameManager& m) { m.GameSetState(); }, GameState::Game, 1},
        {[](GameManager& m) { m.WinState(); }, GameState::Win, 0},
        // The end is final: a second decision, or anything after it, changes nothing.
        {[](GameManager& m) { m.LoseState(); }, GameState::Win, 0},
        {[](GameManager& m) { m.GameSetState(); }, GameState::Win, 0},
        {[](GameManager& m) { m.TutorialState(); }, GameState::Win, 0},
    };
    for (auto& c : cases) {
        c.method(*manager);
        EXPECT_EQ(manager->State(), c.state) << GameStateName(c.state);
        EXPECT_EQ(manager->RefreshTime(), c.refresh) << GameStateName(c.state);
    }
}

TEST_F(MatchFixture, HeldPointerMovesTutorialToGameOnly) {
    // The pointer goes down once and is not released, so the three steps below differ only in the
    // manager's state.
    input.InjectPointerDown({100, 100});
    engine.Step(0.016f);
    EXPECT_EQ(manager->State(), GameState::None);  // held, but not in Tutorial
    manager->StartState();
    engine.Step(0.016f);
    EXPECT_EQ(manager->State(), GameState::Start);
    manager->TutorialState();
    engine.Step(0.016f);  // the touch held from before switches at the first Tutorial frame
    EXPECT_EQ(manager->State(), GameState::Game);
    EXPECT_EQ(manager->RefreshTime(), 1);
}

TEST(MatchDeviceSettings, LowMemoryBranchUpTo4999Mb) {
    // The two sizes stand on either side of the limit: 4999 takes the low branch and 5000 does
    // not. Each gets a fresh engine, so no setting carries over from one to the other.
    for (int mb : {4999, 5000}) {
        sf::Engine engine;
        sf::Device device(engine, {.memoryMb = mb});
        // Undo what the device did on its own, so the manager's branch is what shows.
        device.SetQualityLevel(2);
        // This must come before the manager is added, since adding it is what applies the
        // low-memory values; for 5000 the values set here have to survive.
        device.SetFixedDeltaTime(0.02f);
        engine.ActiveScene().CreateObject("GameManager").AddComponent<GameManager>();
        const bool low = mb == 4999;
        EXPECT_EQ(device.QualityLevel(), low ? 0 : 2) << mb;
        EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, low ? 0.019f : 0.02f) << mb;
        EXPECT_EQ(device.targetFrameRate, 60) << mb;
    }
}

struct ClockFixture : MatchFixture {
    TimerManager* clock = nullptr;
    void SetUp() override {
        MatchFixture::SetUp();
        clock = &engine.ActiveScene().CreateObject("Timer").AddComponent<TimerManager>();
        clock->lengthSession = 3;
        auto links = std::make_shared<ArenaContext>();
        links->manager = *manager;
        clock->arena = links;
        // A step of zero length lets the timer start without using up time, so the tests begin
        // with the full 3 seconds. The session length and the links are set before it.
        engine.Step(0);
    }
};

TEST(ClockLabel, FormatsMinutesAndWholeSeconds) {
    // Minutes and seconds are both cut towards zero and keep their own sign: -61.5 gives -1 minute
    // and -1 second, hence "-01:-01". Minutes wrap at the hour, so 3600 reads as "00:00".
    const std::pair<float, const char*> cases[] = {
        {65.4f, "01:05"}, {59.99f, "00:59"}, {60.0f, "01:00"}, {0.5f, "00:00"},
        {-1.5f, "00:-01"}, {-61.5f, "-01:-01"}, {3599.0f, "59:59"}, {3600.0f, "00:00"},
    };
    for (auto& [t, text] : cases) EXPECT_EQ(TimerManager::Format(t), text) << t;
}

TEST_F(ClockFixture, CountsOnlyWhileRunning) {
    EXPECT_EQ(clock->Label(), "00:03");
    // Half a second passes in state None and the clock stays at 3. After that only the Tutorial
    // and Game steps take 0.1 each, and the Settings step between them takes nothing, which leaves
    // 2.8.
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 3.0f);  // None: frozen
    manager->TutorialState();
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 2.9f);
    manager->SettingsState();
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 2.9f);
    manager->GameSetState();
    engine.Step(0.1f);
    EXPECT_NEAR(clock->CurrentTime(), 2.8f, 1e-5);
}

TEST_F(ClockFixture, TimeIsOverRepeatsWhileRunningAndListened) {
    int raised = 0;
    auto sub = clock->TimeIsOver.Subscribe([&] { ++raised; });
    manager->GameSetState();
    // Starting from 1.05 keeps the steps of 0.1 from landing on zero, where rounding would decide
    // whether the event is raised.
    clock->SetCurrentTime(1.05f);
    engine.Step(0.1f);
    EXPECT_TRUE(clock->TimeIsRunningOut());  // 0.95 s left
    EXPECT_EQ(raised, 0);
    for (int i = 0; i < 12; ++i) engine.Step(0.1f);
    EXPECT_EQ(raised, 3);  // -0.05, -0.15 ... from the tenth step on, every running frame
    manager->WinState();
    engine.Step(0.1f);
    EXPECT_EQ(raised, 3);
}

TEST_F(ClockFixture, WithoutListenersRunsOnBelowZero) {
    manager->GameSetState();
    clock->SetCurrentTime(0.05f);
    // Sixteen steps of 0.1 take 1.6 from 0.05 and leave -1.55, which the label cuts to -1 second.
    for (int i = 0; i < 16; ++i) engine.Step(0.1f);
    EXPECT_NEAR(clock->CurrentTime(), -1.55f, 1e-4);
    EXPECT_EQ(clock->Label(), "00:-01");
    EXPECT_TRUE(clock->TimeIsRunningOut());
}

}  // namespace

/*
 * Checks when scene loads take effect, what they destroy and what survives them. The fixture
 * registers three scenes with one probe each, loads "a" and steps one frame, since a requested
 * load is carried out at the end of a frame. It then clears the hook log but keeps the list of
 * loaded names, which therefore starts with "a". The tests request loads between frames or from
 * inside hooks, step the engine, and compare hooks, names and live objects.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Probe.hpp"

namespace {

using coretest::Log;
using coretest::Of;
using coretest::Probe;

// Has no hooks or data: it only gives searches by type something other than a probe to find.
struct Marker : sf::Component {};

struct SceneTest : testing::Test {
    Log log;
    sf::Engine engine;
    Log loaded;
    // Declared after the engine, so it is destroyed first, while the engine still exists.
    sf::Subscription sub;
    void SetUp() override {
        // Each scene holds one object with a probe named after the scene.
        for (auto [name, index] : {std::pair{"a", 0}, {"b", 1}, {"c", 2}})
            engine.scenes().Register({name, index, [this, name = std::string(name)](sf::Scene& s) {
                                          // Runs when the scene is loaded, after the loop has
                                          // ended, which is why the builder holds its own copy of
                                          // the name.
                                          s.CreateObject(name).AddComponent<Probe>(log, name);
                                      }});
        // Subscribed before the first load, so that "a" is recorded too.
        sub = engine.scenes().SceneLoaded.Subscribe([this](sf::Scene& s) { loaded.push_back(s.Name()); });
        engine.scenes().LoadScene("a");
        engine.Step(0.02f);
        // Drops create and enable of a's probe. Its OnStart has not run yet, because the scene was
        // built at the end of that frame, so "start" opens a's entries in the next one.
        log.clear();
    }
};

TEST_F(SceneTest, SynchronousLoadHappensAtTheEndOfTheFrame) {
    EXPECT_EQ(engine.ActiveScene().Name(), "a");
    auto* pa = engine.FindObjectOfType<Probe>();
    ASSERT_NE(pa, nullptr);
    pa->onUpdate = [&](Probe&) {
        EXPECT_TRUE(engine.scenes().LoadScene(1));
        log.push_back("still " + engine.ActiveScene().Name());
    };
    engine.Step(0.02f);
    EXPECT_EQ(engine.ActiveScene().Name(), "b");
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), 1);
    // The request came from OnUpdate, yet "a" finishes its frame through "after" before it is torn
    // down. The new scene gets create and enable in the same frame, but start has to wait for the
    // next.
    EXPECT_EQ(Of(log, "a"), (Log{"start", "physics", "update", "after", "disable", "destroy"}));
    EXPECT_EQ(Of(log, "b"), (Log{"create", "enable"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "still a"), log.end());
    EXPECT_EQ(loaded, (Log{"a", "b"}));
    EXPECT_EQ(engine.FindObjectOfType<Probe>()->id, "b");
}

TEST_F(SceneTest, AsyncLoadIsNeverDoneInItsFirstFrame) {
    auto op = engine.scenes().LoadSceneAsync("b");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    engine.Step(0.02f);  // the request came between frames: this frame is already a later one
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.ActiveScene().Name(), "b");

    std::shared_ptr<sf::AsyncOperation> inFrame;
    engine.FindObjectOfType<Probe>()->onUpdate = [&](Probe&) {
        // The hook runs again in the second frame; without this check it would replace the pending
        // request with a new one, and the test would hold the wrong operation.
        if (!inFrame) inFrame = engine.scenes().LoadSceneAsync("c");
    };
    engine.Step(0.02f);
    ASSERT_TRUE(inFrame);
    // This request was made during the frame, so the end of that same frame is too early for it;
    // the next frame completes it.
    EXPECT_FALSE(inFrame->isDone);
    EXPECT_EQ(engine.ActiveScene().Name(), "b");
    engine.Step(0.02f);
    EXPECT_TRUE(inFrame->isDone);
    EXPECT_FLOAT_EQ(inFrame->progress, 1.0f);
    EXPECT_EQ(engine.ActiveScene().Name(), "c");
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
    auto op = engine.scenes().LoadSceneAsync("b");
    op->allowSceneActivation = false;
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    EXPECT_FALSE(op->isDone);
    // A load that is held back stops at 0.9 however many frames pass; it reaches 1 only when the
    // scene is activated.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(engine.ActiveScene().Name(), "a");
    op->allowSceneActivation = true;
    engine.Step(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.ActiveScene().Name(), "b");
}

TEST_F(SceneTest, ReplacedRequestFinishesWithTheLoadThatReplacedIt) {
    auto first = engine.scenes().LoadSceneAsync("b");
    // Keeps the request pending through the next frame, so that there is still something for
    // LoadScene to replace.
    first->allowSceneActivation = false;
    engine.Step(0.02f);
    engine.scenes().LoadScene("c");
    EXPECT_FALSE(first->isDone);  // not yet: nothing has been loaded
    engine.Step(0.02f);
    // The operation finishes although its own scene "b" was never loaded, so a routine awaiting it
    // is not left waiting for good. The loaded list goes straight from "a" to "c".
    EXPECT_TRUE(first->isDone);
    EXPECT_EQ(engine.ActiveScene().Name(), "c");
    EXPECT_EQ(loaded, (Log{"a", "c"}));
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    EXPECT_FALSE(engine.scenes().LoadScene("nowhere"));
    EXPECT_FALSE(engine.scenes().LoadScene(42));
    // The asynchronous form reports an unknown scene with a null operation, the other two with
    // false. Callers must test the pointer before they touch its fields.
    EXPECT_EQ(engine.scenes().LoadSceneAsync("nowhere"), nullptr);
    EXPECT_FALSE(engine.scenes().LoadPending());
    engine.Step(0.02f);
    EXPECT_EQ(engine.ActiveScene().Name(), "a");
}

TEST_F(SceneTest, PersistentObjectsSurviveAndFindByTypeSeesOnlyLiveScenes) {
    auto& keeper = engine.ActiveScene().CreateObject("keeper");
    keeper.AddComponent<Marker>();
    auto& child = engine.ActiveScene().CreateObject("child", &keeper.transform());
    child.AddComponent<Probe>(log, "kept");
    engine.scenes().DontDestroyOnLoad(child);  // a child takes its whole root along
    // The references to keeper and child would dangle if the load destroyed them, so the handle is
    // asserted before keeper is used again.
    sf::Handle<sf::GameObject> hk(keeper);
    engine.scenes().LoadScene("b");
    engine.Step(0.02f);
    ASSERT_TRUE(hk);
    EXPECT_EQ(&keeper.scene(), &engine.scenes().PersistentScene());
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), keeper.GetComponent<Marker>());
    auto probes = engine.FindObjectsOfType<Probe>();
    ASSERT_EQ(probes.size(), 2u);  // the survivor and b's probe, not a's
    EXPECT_EQ(probes[0]->id, "kept");
    EXPECT_EQ(probes[1]->id, "b");
    EXPECT_TRUE(Of(log, "kept").size() > 0 && Of(log, "kept").back() != "destroy");
}

TEST_F(SceneTest, ObjectsLeavingAnywhereKeepTheOthersInCreationOrder) {
    sf::Scene& scene = engine.ActiveScene();
    std::vector<sf::GameObject*> made;
    for (int i = 0; i < 12; ++i) made.push_back(&scene.CreateObject("o" + std::to_string(i)));
    // Destroyed from the middle, the ends and the last place, and one moved out to the
    // persistent scene and one moved back in: the list stays whole and in order.
    for (int i : {0, 3, 4, 7, 11}) engine.Destroy(*made[static_cast<size_t>(i)]);
    engine.scenes().DontDestroyOnLoad(*made[5]);
    // The destroyed objects are gone after this frame: 12 made, less 5, leaves 7, of which o5 is
    // in the persistent scene.
    engine.Step(0.02f);
    // Taking a parent in the active scene brings o5 back into that scene. It joins the end of the
    // list, after o10, and does not return to its old place before o6.
    made[5]->transform().SetParent(&made[6]->transform());
    scene.CreateObject("late");
    std::vector<std::string> names;
    for (auto& o : scene.Objects()) names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "o1", "o2", "o6", "o8", "o9", "o10", "o5", "late"}));
    EXPECT_EQ(scene.Find("o9"), made[9]);
    EXPECT_EQ(scene.Find("o3"), nullptr);
    EXPECT_EQ(scene.Roots().size(), 8u);  // o5 is o6's child now
}

TEST_F(SceneTest, ObjectsMadeByDestroyHooksDieWithTheScene) {
    auto* pa = engine.FindObjectOfType<Probe>();
    // Called while "a" is being unloaded and is still the active scene, so the new object lands in
    // the very scene that is going away.
    pa->onDestroy = [&](Probe&) {
        engine.ActiveScene().CreateObject("effect").AddComponent<Probe>(log, "effect");
    };
    engine.scenes().LoadScene("b");
    engine.Step(0.02f);
    // The effect is torn down within the same unload: it has no "start", as it never sees a frame.
    EXPECT_EQ(Of(log, "effect"), (Log{"create", "enable", "disable", "destroy"}));
    EXPECT_EQ(engine.LiveComponents().size(), 1u);
    EXPECT_EQ(engine.ActiveScene().Objects().size(), 1u);
}

// Each one leaves another behind when it dies.
struct Phoenix : sf::Component {
    // The replacement carries the same component, so destroying it makes yet another and the chain
    // has no end of its own.
    void OnDestroy() override { engine().ActiveScene().CreateObject("again").AddComponent<Phoenix>(); }
};

TEST_F(SceneTest, SceneThatKeepsRefillingItselfIsStillUnloaded) {
    engine.ActiveScene().CreateObject("first").AddComponent<Phoenix>();
    engine.scenes().LoadScene("b");
    engine.Step(0.02f);
    // An unload that went on until the scene was empty would never return here, so the refilling
    // has to be cut off without leaving a Phoenix alive.
    EXPECT_EQ(engine.ActiveScene().Name(), "b");
    EXPECT_EQ(engine.FindObjectsOfType<Phoenix>(true).size(), 0u);
    EXPECT_EQ(engine.LiveComponents().size(), 1u);  // b's probe only
}

TEST_F(SceneTest, SceneIsBuiltInOneConstructionScope) {
    engine.scenes().Register({"pair", 3, [this](sf::Scene& s) {
                                  auto& first = s.CreateObject("first").AddComponent<Probe>(log, "first");
                                  // Set after AddComponent has returned and still in time, because
                                  // OnCreate is held back until the builder is finished. For the
                                  // same reason the hook finds the Marker that is added further
                                  // down.
                                  first.onCreate = [this](Probe&) {
                                      log.push_back(engine.FindObjectOfType<Marker>() ? "sees later" : "blind");
                                  };
                                  s.CreateObject("second").AddComponent<Marker>();
                              }});
    engine.scenes().LoadScene("pair");
    engine.Step(0.02f);
    EXPECT_NE(std::find(log.begin(), log.end(), "sees later"), log.end());
}

}  // namespace

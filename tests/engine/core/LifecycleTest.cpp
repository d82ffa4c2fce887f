/*
 * Logs each lifecycle hook of a component as "id:hook" and compares the order with the expected
 * one. Probe writes through a global pointer that the fixture sets to its own log for the length
 * of a test. Stepping the engine drives the start, update and destroy phases.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

namespace {

using namespace sf;

std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    // TearDown clears the pointer before the fixture's engine is destroyed, so hooks that run
    // during that destruction are ignored.
    void Note(const char* what) { if (g_log) g_log->push_back(id + ":" + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void AfterUpdate() override { Note("after"); }
    void OnDestroy() override { Note("destroy"); }
};

struct LifecycleTest : testing::Test {
    std::vector<std::string> log;
    Engine engine;
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
};

TEST_F(LifecycleTest, HooksRunInDocumentedOrder) {
    auto& obj = engine.ActiveScene().CreateObject("a");
    obj.AddComponent<Probe>("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
    log.clear();
    engine.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:after"}));
    log.clear();
    // Destroy only marks the object: it gets one more update and after, then disable and destroy
    // at the end of that frame.
    engine.Destroy(obj);
    engine.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:after", "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedWhenActivated) {
    auto& obj = engine.ActiveScene().CreateObject("a");
    // Must come before AddComponent, which on an active object runs create and enable at once.
    obj.SetActive(false);
    obj.AddComponent<Probe>("a");
    engine.Step(0.016f);
    EXPECT_TRUE(log.empty());
    obj.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
}

TEST_F(LifecycleTest, DestroyedHandleReadsEmptyAfterFrameEnd) {
    auto& obj = engine.ActiveScene().CreateObject("a");
    auto& p = obj.AddComponent<Probe>("a");
    // One handle to the object and one to its component; destroying the object must empty both.
    Handle<GameObject> ho(obj);
    Handle<Probe> hp(p);
    engine.Destroy(obj);
    EXPECT_TRUE(ho);  // still there until the end of the frame
    engine.Step(0.016f);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hp);
    EXPECT_EQ(log.back(), "a:destroy");
}

}  // namespace

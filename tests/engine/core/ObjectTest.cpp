/*
 * Pins down the life cycle of game objects and components: when hooks run, in which order, and
 * when destroyed things are really gone. Most tests attach Probe components, which append their id
 * and the hook's name to a log, then step the engine by chosen times and compare the log. Adding a
 * component to an active object creates and enables it at once, while its start waits for the next
 * frame, so many tests clear the log after the setup. Since the expected logs are exact sequences,
 * a change in the order of the engine's phases shows up here first.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Probe.hpp"

namespace {

using coretest::Log;
using coretest::Of;
using coretest::Probe;
using sf::Engine;
using sf::GameObject;
using sf::Handle;

// The log is declared before the engine and so outlives it: probes torn down along with the engine
// can still write their last entries.
struct ObjectTest : testing::Test {
    Log log;
    Engine engine;
    GameObject& Make(const char* name, sf::Transform* parent = nullptr) {
        return engine.ActiveScene().CreateObject(name, parent);
    }
    Probe& Add(GameObject& obj, const char* id) { return obj.AddComponent<Probe>(log, id); }
};

// Each phase goes through all components before the next phase begins, so b starts before a has
// its first physics step. Within a phase the order is that of creation.
TEST_F(ObjectTest, FramePhasesRunInOrderAndInCreationOrder) {
    Add(Make("a"), "a");
    Add(Make("b"), "b");
    log.clear();
    engine.Step(0.02f);  // exactly one physics step
    EXPECT_EQ(log, (Log{"a:start", "b:start", "a:physics", "b:physics", "a:update", "b:update", "a:after", "b:after"}));
    log.clear();
    engine.Step(0.05f);  // 0.05 s holds two fixed steps; the rest waits in the accumulator
    EXPECT_EQ(Of(log, "a"), (Log{"physics", "physics", "update", "after"}));
    log.clear();
    engine.Step(0.01f);  // 0.01 + 0.01 left over make the third
    EXPECT_EQ(Of(log, "a"), (Log{"physics", "update", "after"}));
}

TEST_F(ObjectTest, FrameTimeIsClampedAndNeverNegative) {
    // A long stall, such as 5 s, is cut to maximumDeltaTime, so the frame after it does not have
    // to make up for all the time lost.
    engine.Step(5.0f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, engine.time().maximumDeltaTime);
    engine.Step(-1.0f);
    EXPECT_EQ(engine.time().deltaTime, 0.0f);
    // NaN fails every comparison, so a plain minimum and maximum could let it through. It must end
    // up as 0, like a negative time.
    engine.Step(std::nanf(""));
    EXPECT_EQ(engine.time().deltaTime, 0.0f);
    // The bad frames still count as frames.
    EXPECT_EQ(engine.time().frameCount, 3u);
}

// While a template's factory runs, the create and enable hooks are held back. They then run one
// component at a time, create followed by enable, in the order the components were added.
TEST_F(ObjectTest, ConstructionScopeDelaysCreationUntilTheTreeExists) {
    engine.templates().Register("Pair", [&](sf::Scene& scene, sf::Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("root", parent);
        Probe& first = Add(root, "first");
        // Setting the hook after Add works only because creation is delayed here; outside a
        // factory the create hook would already have run.
        first.onCreate = [&](Probe& self) {
            // Sees the sibling added after it and the child built after that.
            log.push_back(self.GetComponents<Probe>().size() == 2 ? "sibling seen" : "sibling missing");
            log.push_back(self.transform().Find("child") ? "child seen" : "child missing");
        };
        Add(root, "second");
        Make("child", &root.transform());
        log.push_back("factory done");
        return root;
    });
    GameObject* copy = engine.Instantiate("Pair");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Pair");  // the copy carries the template's name
    EXPECT_EQ(log, (Log{"factory done", "first:create", "sibling seen", "child seen", "first:enable", "second:create",
                        "second:enable"}));
    EXPECT_EQ(engine.Instantiate("NoSuchTemplate"), nullptr);
}

// The position passed in is in world space. With the holder at x = 10, a copy placed at world x =
// 1 gets the local x 1 - 10 = -9. The parent is attached by Instantiate itself, so a factory that
// ignores its parent argument does no harm.
TEST_F(ObjectTest, TemplateCopyIsBuiltUnderItsParentAtItsPosition) {
    engine.templates().Register("Box", [](sf::Scene& scene, sf::Transform*) -> GameObject& {
        return scene.CreateObject("box");  // a factory that forgets the parent
    });
    GameObject& holder = Make("holder");
    holder.transform().localPosition = {10, 0, 0};
    GameObject* copy = engine.templates().Instantiate("Box", engine.ActiveScene(), {1, 2, 3}, sf::Quat::Yaw(90),
                                                      &holder.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().Parent(), &holder.transform());
    EXPECT_NEAR(copy->transform().Position().x, 1, 1e-5);
    EXPECT_NEAR(copy->transform().localPosition().x, -9, 1e-5);
    EXPECT_NEAR(copy->transform().Rotation().YawDegrees(), 90, 1e-3);
}

TEST_F(ObjectTest, ActivationReachesTheWholeSubtreeBeforeAnyHook) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent.transform());
    parent.SetActive(false);
    Probe& pp = Add(parent, "p");
    Add(child, "c");
    EXPECT_TRUE(log.empty());  // nothing is created on an inactive object
    pp.onEnable = [&](Probe& self) {
        log.push_back(self.GetComponentInChildren<Probe>() && child.ActiveInHierarchy() ? "child active" : "child inactive");
    };
    parent.SetActive(true);
    // When the parent's enable hook runs, the child already counts as active, but its own create
    // hook has not run yet. Hooks therefore may rely on the active state of objects below them,
    // not on those objects' components being ready.
    EXPECT_EQ(log, (Log{"p:create", "p:enable", "child active", "c:create", "c:enable"}));
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"p:disable", "c:disable"}));
    // Switching off the parent leaves the child's own flag alone, so the child comes back along
    // with its parent.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(ObjectTest, DisabledComponentStartsOnlyOnceEnabled) {
    GameObject& obj = Make("a");
    Probe& p = Add(obj, "a");
    p.SetEnabled(false);
    engine.Step(0.02f);
    engine.Step(0.02f);
    // The component was disabled before its first frame, so its start is still owed. Two frames go
    // by without start, physics or update.
    EXPECT_EQ(Of(log, "a"), (Log{"create", "enable", "disable"}));
    log.clear();
    p.SetEnabled(true);
    engine.Step(0.02f);
    // Create does not run a second time; enable does, and the start now comes before the first
    // physics step.
    EXPECT_EQ(Of(log, "a"), (Log{"enable", "start", "physics", "update", "after"}));
}

// A component waits for its start while disabled; frames pass with nothing to start,
// then it is switched on by each of the ways there are, alone or in the frame another
// component is added. It starts in the next start phase, before the newcomer.
TEST_F(ObjectTest, WaitingComponentStartsWhenSwitchedOnAnyWay) {
    struct Case {
        const char* name;
        void (*off)(Probe&, GameObject& obj, GameObject& parent);
        void (*on)(Probe&, GameObject& obj, GameObject& parent);
    };
    // Each case pairs one way of switching the component off with the way that undoes it: its own
    // flag, its object, or the object's parent.
    const Case cases[] = {
        {"enabled", [](Probe& p, GameObject&, GameObject&) { p.SetEnabled(false); },
         [](Probe& p, GameObject&, GameObject&) { p.SetEnabled(true); }},
        {"object", [](Probe&, GameObject& o, GameObject&) { o.SetActive(false); },
         [](Probe&, GameObject& o, GameObject&) { o.SetActive(true); }},
        {"parent", [](Probe&, GameObject&, GameObject& parent) { parent.SetActive(false); },
         [](Probe&, GameObject&, GameObject& parent) { parent.SetActive(true); }},
    };
    for (const Case& c : cases) {
        for (bool newcomer : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (newcomer ? " with a newcomer" : " alone"));
            Log local;
            Engine e;
            GameObject& parent = e.ActiveScene().CreateObject("parent");
            GameObject& obj = e.ActiveScene().CreateObject("obj", &parent.transform());
            Probe& waiting = obj.AddComponent<Probe>(local, "w");
            c.off(waiting, obj, parent);
            GameObject& driver = e.ActiveScene().CreateObject("driver");
            Probe& d = driver.AddComponent<Probe>(local, "d");
            // Several frames go by so that the waiting component has been passed over by more than
            // one start phase before it is switched on.
            for (int i = 0; i < 5; ++i) e.Step(0.02f);
            EXPECT_EQ(Of(local, "w"), (Log{"create", "enable", "disable"}));
            // Switched on from another component's Update, between two start phases.
            d.onUpdate = [&](Probe&) {
                c.on(waiting, obj, parent);
                if (newcomer) e.ActiveScene().CreateObject("late").AddComponent<Probe>(local, "n");
                d.onUpdate = nullptr;
            };
            // The switch happens during Update, after this frame's start phase, so the start is
            // due in the next frame. The log is cleared in between to hold just that frame.
            e.Step(0.02f);
            local.clear();
            e.Step(0.02f);
            // The waiting component was created earlier, so it starts ahead of the newcomer
            // although both became ready in the same Update.
            EXPECT_EQ(local.front(), "w:start");
            if (newcomer) {
                EXPECT_EQ(local[1], "n:start");
            }
            EXPECT_EQ(Of(local, "w"), (Log{"start", "physics", "update", "after"}));
        }
    }
}

// The frame loops call only the hooks a type overrides, however it overrides them.
TEST_F(ObjectTest, FrameHooksReachOverridesThroughBasesAndPrivateOnes) {
    // Overrides Update itself, so Derived has to be found with this inherited hook as well as its
    // own AfterUpdate.
    struct Base : sf::Component {
        Log* log;
        explicit Base(Log& l) : log(&l) {}
        void Update() override { log->push_back("base:update"); }
    };
    struct Derived : Base {
        using Base::Base;
        void AfterUpdate() override { log->push_back("derived:after"); }
    };
    struct Private : sf::Component {
        Log* log;
        explicit Private(Log& l) : log(&l) {}
    private:
        void PhysicsStep() override { log->push_back("private:physics"); }
    };
    // OnStart is not one of the hooks counted by HooksOf, so a type with nothing else has an empty
    // mask and is left out of the frame loops.
    struct Quiet : sf::Component {
        void OnStart() override {}
    };
    static_assert(sf::HooksOf<Quiet>() == 0);
    static_assert(sf::HooksOf<Derived>() == (sf::hooks::Update | sf::hooks::AfterUpdate));
    static_assert(sf::HooksOf<Private>() == sf::hooks::PhysicsStep);  // cannot be named: counted as a hook
    GameObject& obj = Make("a");
    obj.AddComponent<Quiet>();
    obj.AddComponent<Derived>(log);
    obj.AddComponent<Private>(log);
    engine.Step(0.02f);
    // The phase decides the order, not the order of adding: Private was added last but logs first,
    // because physics runs before update.
    EXPECT_EQ(log, (Log{"private:physics", "base:update", "derived:after"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent.transform());
    Add(parent, "p");
    Probe& c = Add(child, "c");
    engine.Step(0.02f);
    // After the second step the references parent, child and c no longer refer to living objects.
    // Handles can still be asked, and they then read as false.
    Handle<GameObject> hp(parent), hc(child);
    Handle<Probe> hcp(c);
    log.clear();
    // The child asks for its own parent's destruction, and so for its own, in the middle of an
    // update. Deferring it lets this hook and the rest of the frame finish on live objects.
    c.onUpdate = [&](Probe&) { engine.Destroy(parent); };
    engine.Step(0.02f);
    // Both still ran this frame; children go first so a parent's OnDestroy sees them.
    EXPECT_EQ(log, (Log{"p:physics", "c:physics", "p:update", "c:update", "p:after", "c:after", "c:disable", "p:disable",
                        "c:destroy", "p:destroy"}));
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hcp);
    EXPECT_EQ(engine.ActiveScene().Objects().size(), 0u);
}

TEST_F(ObjectTest, DestroyingOneComponentLeavesItsObject) {
    GameObject& obj = Make("a");
    Probe& a = Add(obj, "a");
    Add(obj, "b");
    Handle<Probe> ha(a);
    engine.Destroy(a);
    engine.Step(0.02f);
    EXPECT_FALSE(ha);
    EXPECT_EQ(obj.GetComponents<Probe>().size(), 1u);
    // Destroy was called before the first frame, yet the component still starts and runs that
    // frame in full. Its disable and destroy come at the very end.
    EXPECT_EQ(Of(log, "a"), (Log{"create", "enable", "start", "physics", "update", "after", "disable", "destroy"}));
    EXPECT_EQ(engine.LiveComponents().size(), 1u);
}

TEST_F(ObjectTest, DelayedDestroyWaitsForGameTime) {
    GameObject& obj = Make("a");
    Handle<GameObject> h(obj);
    engine.Destroy(obj, 0.1f);
    // Four steps make 0.08 s, short of the 0.1 s delay; the fifth reaches it and the object goes.
    for (int i = 0; i < 4; ++i) engine.Step(0.02f);
    EXPECT_TRUE(h);
    engine.Step(0.02f);
    EXPECT_FALSE(h);
    // A delayed destroy of an object that is already gone does nothing.
    GameObject& other = Make("b");
    // This one is due after 0.05 s, but the immediate destroy below removes the object in the next
    // frame.
    engine.Destroy(other, 0.05f);
    engine.Destroy(other);
    engine.Step(0.02f);
    // Another 0.08 s carries the clock past the delayed request, which now finds its object gone.
    for (int i = 0; i < 4; ++i) engine.Step(0.02f);
    EXPECT_EQ(engine.ActiveScene().Objects().size(), 0u);
}

TEST_F(ObjectTest, PauseAndQuitReachEveryCreatedComponent) {
    Add(Make("a"), "a");
    GameObject& off = Make("off");
    off.SetActive(false);
    Add(off, "never");  // never created: no hooks at all
    engine.SetAppPaused(true);
    engine.SetAppPaused(true);  // no change, no second call
    engine.SetAppPaused(false);
    // The request only takes effect at the end of the next frame: the component still starts and
    // updates before its quit hook. Pause and resume, on the other hand, reached it before it had
    // even started.
    engine.RequestQuit();
    engine.Step(0.02f);
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(Of(log, "a"), (Log{"create", "enable", "pause", "resume", "start", "physics", "update", "after", "quit"}));
    EXPECT_TRUE(Of(log, "never").empty());
    log.clear();
    engine.Step(0.02f);  // after quitting nothing runs
    EXPECT_TRUE(log.empty());
}

TEST_F(ObjectTest, OneFailingQuitHookKeepsTheOthersAndTheStores) {
    struct Thrower : sf::Component {
        void OnQuit() override { throw std::runtime_error("broken quit"); }
    };
    // Added first, so its hook throws before the probe's turn comes. The probe's quit entry shows
    // that the exception did not end the round.
    Make("t").AddComponent<Thrower>();
    Add(Make("a"), "a");
    engine.Quit();
    EXPECT_EQ(Of(log, "a").back(), "quit");
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(ObjectTest, FindByTypeSkipsInactiveUnlessAsked) {
    GameObject& off = Make("off");
    Add(off, "x");
    off.SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(engine.FindObjectOfType<Probe>(true), nullptr);
    Add(Make("on"), "y");
    // The inactive object was created first, so a search that ignored the active state would
    // return x here.
    EXPECT_EQ(engine.FindObjectOfType<Probe>()->id, "y");
    EXPECT_EQ(engine.FindObjectsOfType<Probe>(true).size(), 2u);
}

// A component reached through a second base: its T* lies away from its Component.
struct Tagged {
    virtual ~Tagged() = default;
    // Reads as 7 only through a correctly adjusted pointer; a Component address merely
    // reinterpreted as Tagged would read other memory.
    int tag = 7;
};
// Tagged comes second among the bases, so its part of the object starts at a different address
// from the Probe part.
struct TaggedProbe : Probe, Tagged {
    using Probe::Probe;
};

TEST_F(ObjectTest, FindsFollowComponentsAddedAndRemovedAfterTheFirstSearch) {
    Add(Make("first"), "first");
    EXPECT_EQ(engine.FindObjectsOfType<Tagged>().size(), 0u);  // the type's list now exists
    EXPECT_EQ(engine.FindObjectsOfType<Probe>().size(), 1u);
    GameObject& second = Make("second");
    // Both lists exist by now, so adding one component has to enter it in the list of each base it
    // matches.
    auto& tagged = second.AddComponent<TaggedProbe>(log, "second");
    GameObject& third = Make("third");
    third.AddComponent<TaggedProbe>(log, "third");
    // Found as either base, in creation order, each at its own address.
    auto probes = engine.FindObjectsOfType<Probe>();
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[1]->id, "second");
    auto tags = engine.FindObjectsOfType<Tagged>();
    ASSERT_EQ(tags.size(), 2u);
    // The static_cast gives the address of the Tagged part, which is what the search must return.
    EXPECT_EQ(tags[0], static_cast<Tagged*>(&tagged));
    EXPECT_EQ(tags[1]->tag, 7);
    // Destroyed: gone from the lists after the frame.
    engine.Destroy(second);
    engine.Step(0.02f);
    // Both lists lose the destroyed component: one Tagged is left, the third, and two probes, the
    // first and the third.
    EXPECT_EQ(engine.ComponentsOfType<Tagged>().size(), 1u);
    EXPECT_EQ(engine.ComponentsOfType<Probe>().size(), 2u);
    EXPECT_EQ(engine.FindObjectOfType<Tagged>(), static_cast<Tagged*>(third.GetComponent<TaggedProbe>()));
    // A type first searched for after its components exist finds them all.
    EXPECT_EQ(engine.FindObjectsOfType<TaggedProbe>().size(), 1u);
}

TEST_F(ObjectTest, HandlesCompareAndConvert) {
    GameObject& obj = Make("a");
    Probe& p = Add(obj, "a");
    // A handle to a derived type converts to a handle to its base and still names the same
    // component.
    Handle<sf::Component> base = Handle<Probe>(p);
    EXPECT_EQ(base.Get(), &p);
    EXPECT_TRUE(Handle<Probe>(p) == &p);
    Handle<Probe> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Get(), nullptr);
}

}  // namespace

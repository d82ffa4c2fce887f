#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace {

using namespace sf;

// Writes "<own name> enter <other name>" for every trigger call it receives.
struct Probe : Component {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void OnTriggerEnter(Collider& other) override { log->push_back(gameObject().name + " enter " + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { log->push_back(gameObject().name + " exit " + other.gameObject().name); }
};

struct PhysicsTest : testing::Test {
    Engine engine;
    PhysicsWorld physics{engine};
    std::vector<std::string> log;
    PhysicsTest() { engine.AddSubsystem(&physics); }
    ~PhysicsTest() override { engine.RemoveSubsystem(&physics); }

    // With a (kinematic) Rigidbody when moving; without one it starts as a static
    // collider, which never meets another static one.
    GameObject& Sphere(const std::string& name, Vec3 at, float radius, bool trigger, int layer = 0,
                       bool moving = false) {
        auto& obj = engine.ActiveScene().CreateObject(name);
        obj.layer = layer;
        obj.transform().localPosition = at;
        if (moving) obj.AddComponent<Rigidbody>().SetKinematic(true);
        auto& c = obj.AddComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        obj.AddComponent<Probe>(&log);
        // The collider entered the world on OnEnable with the fields above unset:
        // re-read them, as a builder does by setting fields before enabling.
        c.SyncTransform();
        return obj;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.02f);
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(PhysicsTest, TriggerPairsFollowTheLayerMatrix) {
    struct Case { bool triggerA, triggerB; bool separateLayers; bool expectCalls; };
    const Case cases[] = {
        {true, true, false, true},    // sensor with sensor
        {true, false, false, true},   // sensor with a solid collider
        {false, false, false, false}, // two solids meet physically, no trigger calls
        {true, true, true, false},    // layers that the matrix keeps apart
    };
    // An unknown layer name's -1 is taken as layer 0, which meets everything.
    {
        auto& lost = Sphere("lost", {0, 0, 0}, 0.5f, true, engine.Get<Physics::Layers>()->NameToLayer("NoSuchLayer"), true);
        Sphere("found", {0.5f, 0, 0}, 0.5f, true);
        Steps(1);
        EXPECT_EQ(Take(), (std::vector<std::string>{"lost enter found", "found enter lost"}));
        engine.Destroy(lost);
        engine.Destroy(*engine.ActiveScene().Find("found"));
        Steps(1);
    }
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        auto& layers = *engine.Get<Physics::Layers>();
        const int bots = layers.Add("BotCollider"), food = layers.Add("Food");
        layers.SetCollision(bots, food, !c.separateLayers);
        auto& a = Sphere("a", {0, 0, 0}, 0.5f, c.triggerA, bots);
        auto& b = Sphere("b", {5, 0, 0}, 0.5f, c.triggerB, food);
        Steps(1);
        EXPECT_TRUE(Take().empty());
        b.transform().localPosition = {0.6f, 0, 0};
        Steps(1);
        auto expectEnter = c.expectCalls ? std::vector<std::string>{"a enter b", "b enter a"} : std::vector<std::string>{};
        EXPECT_EQ(Take(), expectEnter);
        Steps(3);
        EXPECT_TRUE(Take().empty());  // staying inside raises nothing
        b.transform().localPosition = {5, 0, 0};
        Steps(1);
        auto expectExit = c.expectCalls ? std::vector<std::string>{"a exit b", "b exit a"} : std::vector<std::string>{};
        EXPECT_EQ(Take(), expectExit);
        engine.Destroy(a);
        engine.Destroy(b);
        Steps(1);
        EXPECT_TRUE(Take().empty());  // destroying leaves contacts silently
    }
}

TEST_F(PhysicsTest, ReenablingAColliderFiresEnterAgainForWhatStillOverlaps) {
    auto& mouth = Sphere("mouth", {0, 0, 0}, 1.0f, true, 0, true);
    Sphere("food", {0.5f, 0, 0}, 0.2f, true);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"mouth enter food", "food enter mouth"}));
    auto* collider = mouth.GetComponent<SphereCollider>();
    collider->SetEnabled(false);
    Steps(2);
    EXPECT_TRUE(Take().empty());  // no exit on disable
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"mouth enter food", "food enter mouth"}));
    // Disabled and enabled between two steps: enter again all the same.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"mouth enter food", "food enter mouth"}));
}

TEST_F(PhysicsTest, ColliderToggledInsideItsOwnEnterLosesNoContact) {
    // A mouth that eats what it touches and toggles itself to be told again.
    struct Mouth : Component {
        void OnTriggerEnter(Collider& other) override {
            other.gameObject().SetActive(false);
            auto* own = GetComponent<SphereCollider>();
            own->SetEnabled(false);
            own->SetEnabled(true);
        }
    };
    auto& mouth = Sphere("mouth", {0, 0, 0}, 1.0f, true, 0, true);
    mouth.AddComponent<Mouth>();
    auto& a = Sphere("a", {0.5f, 0, 0}, 0.2f, true);
    auto& b = Sphere("b", {-0.5f, 0, 0}, 0.2f, true);
    Steps(1);
    Steps(1);
    // Both eaten, one per step: the second enter was only put off.
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
}

TEST_F(PhysicsTest, EatenObjectLeavesWithoutExitAndReturnsWithEnter) {
    Sphere("dragon", {0, 0, 0}, 1.0f, true, 0, true);
    auto& snack = Sphere("snack", {0.5f, 0, 0}, 0.3f, true);
    Steps(1);
    Take();
    snack.SetActive(false);
    Steps(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(physics.BodyCount(), 1u);
    snack.transform().localPosition = {0.2f, 0, 0.2f};
    snack.SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"dragon enter snack", "snack enter dragon"}));
}

TEST_F(PhysicsTest, BodiesCreatedAndRemovedInsideCallbacksAreSafe) {
    struct Spawner : Component {
        PhysicsTest* test;
        bool done = false;
        explicit Spawner(PhysicsTest* t) : test(t) {}
        void OnTriggerEnter(Collider& other) override {
            if (std::exchange(done, true)) return;
            // Remove what touched us and put a new trigger in the same place.
            other.gameObject().SetActive(false);
            test->Sphere("spawned", {0, 0, 0}, 0.5f, true);
        }
    };
    auto& nest = Sphere("nest", {0, 0, 0}, 1.0f, true, 0, true);
    nest.AddComponent<Spawner>(this);
    Sphere("egg", {0.5f, 0, 0}, 0.3f, true);
    Steps(1);
    // The egg left during nest's delivery: its own enter is not sent any more.
    EXPECT_EQ(Take(), (std::vector<std::string>{"nest enter egg"}));
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"nest enter spawned", "spawned enter nest"}));
}

TEST_F(PhysicsTest, ColliderWithoutRigidbodyIsStaticUntilSeenMoving) {
    Sphere("rock", {0, 0, 0}, 1.0f, true);
    auto& dragon = Sphere("dragon", {0.5f, 0, 0}, 0.5f, false, 0, true);
    auto& car = Sphere("car", {10, 0, 0}, 0.5f, true);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rock enter dragon", "dragon enter rock"}));
    // The car stands long enough to be taken for scenery (two still colliders
    // without a Rigidbody never meet), then drives onto the rock and the dragon.
    Steps(40);
    car.transform().localPosition = {1.2f, 0, 0};
    Steps(12);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rock enter car", "car enter rock", "dragon enter car", "car enter dragon"}));
    // Seen moving, it follows its transform every step: no second enter while it
    // stays on the dragon, and an exit as soon as it leaves.
    car.transform().localPosition = {1.0f, 0, 0};
    Steps(1);
    EXPECT_TRUE(Take().empty());
    car.transform().localPosition = {5, 0, 0};
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rock exit car", "car exit rock", "dragon exit car", "car exit dragon"}));
    dragon.transform().localPosition = {5, 0, 0.5f};
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rock exit dragon", "dragon exit rock", "dragon enter car", "car enter dragon"}));
}

TEST_F(PhysicsTest, PromotionKeepsContactsWithoutRepeatingEnter) {
    // Standing on the dragon from the start, the car is promoted when it moves.
    auto& dragon = Sphere("dragon", {0, 0, 0}, 1.0f, true, 0, true);
    auto& car = Sphere("car", {0.5f, 0, 0}, 0.3f, true);
    Steps(20);
    EXPECT_EQ(Take(), (std::vector<std::string>{"dragon enter car", "car enter dragon"}));
    car.transform().localPosition = {0.6f, 0, 0};
    Steps(10);  // noticed within its slice, no second enter
    EXPECT_TRUE(Take().empty());
    (void)dragon;
}

TEST_F(PhysicsTest, StaticCollidersMeetMovingOnesAndFollowSyncTransform) {
    auto& wall = engine.ActiveScene().CreateObject("wall");
    auto& box = wall.AddComponent<BoxCollider>();
    box.isStatic = true;
    box.isTrigger = true;
    box.size = {2, 1, 2};
    box.SyncTransform();
    wall.AddComponent<Probe>(&log);
    auto& runner = Sphere("runner", {3, 0, 0}, 0.5f, false, 0, true);
    Steps(1);
    EXPECT_TRUE(Take().empty());
    runner.transform().localPosition = {1.2f, 0, 0};
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall enter runner", "runner enter wall"}));
    wall.transform().localPosition = {10, 0, 0};
    Steps(1);
    EXPECT_TRUE(Take().empty());  // a static collider is not watched...
    box.SyncTransform();
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall exit runner", "runner exit wall"}));  // ...until synced
}

TEST_F(PhysicsTest, CollidersGrowWithScaleWithoutRestartingContacts) {
    auto& dragon = Sphere("dragon", {0, 0, 0}, 0.5f, true, 0, true);
    Sphere("near", {0.5f, 0, 0}, 0.1f, true);
    Sphere("far", {1.5f, 0, 0}, 0.1f, true);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"dragon enter near", "near enter dragon"}));
    dragon.transform().localScale = {3, 3, 3};
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"dragon enter far", "far enter dragon"}));
}

TEST_F(PhysicsTest, FootprintsTurnWithHeadingAndFollowParents) {
    // A long box turned a quarter: it now reaches along Z, not X.
    auto& gate = engine.ActiveScene().CreateObject("gate");
    gate.transform().SetRotation(Quat::Yaw(90));
    gate.AddComponent<Rigidbody>().SetKinematic(true);
    auto& box = gate.AddComponent<BoxCollider>();
    box.size = {6, 1, 0.5f};
    box.isTrigger = true;
    gate.AddComponent<Probe>(&log);
    Sphere("alongZ", {0, 0, 2.5f}, 0.2f, false);
    Sphere("alongX", {2.5f, 0, 0}, 0.2f, false);
    // A collider on a child moves with its parent.
    auto& rider = engine.ActiveScene().CreateObject("rider");
    auto& mount = Sphere("mount", {0, 0, 0}, 0.2f, true, 0, true);
    mount.transform().SetParent(&rider.transform());
    rider.transform().localPosition = {-20, 0, 0};
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter alongZ", "alongZ enter gate"}));
    rider.transform().localPosition = {0, 0, -2.5f};
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter mount", "mount enter gate"}));
}

TEST_F(PhysicsTest, DynamicRigidbodyMovesByVelocityAndKeepsVerticalComponent) {
    auto& obj = engine.ActiveScene().CreateObject("ball");
    obj.transform().localPosition = {0, 2, 0};
    obj.AddComponent<SphereCollider>();
    auto& rb = obj.AddComponent<Rigidbody>();
    rb.SetVelocity({1, -3, 2});
    Steps(50);
    const Vec3 p = obj.transform().Position();
    EXPECT_NEAR(p.x, 1.0f, 0.01f);
    EXPECT_NEAR(p.z, 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(rb.Velocity().y, -3.0f);
    EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, SolidRigidbodyIsStoppedByStaticWall) {
    auto& wall = engine.ActiveScene().CreateObject("wall");
    auto& box = wall.AddComponent<BoxCollider>();
    box.isStatic = true;
    wall.transform().localPosition = {3, 0, 0};
    box.SyncTransform();
    auto& ball = engine.ActiveScene().CreateObject("ball");
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>().SetVelocity({5, 0, 0});
    Steps(100);
    EXPECT_LT(ball.transform().Position().x, 2.05f);
    EXPECT_GT(ball.transform().Position().x, 1.9f);
}

TEST_F(PhysicsTest, RayThroughStackedCollidersReturnsAllInOrder) {
    auto& low = Sphere("low", {0, 0, 0}, 0.5f, false);
    auto& high = Sphere("high", {0, 2, 0}, 0.5f, true);
    auto& capsule = engine.ActiveScene().CreateObject("pillar");
    capsule.transform().localPosition = {4, 0, 0};
    capsule.AddComponent<CapsuleCollider>();
    Steps(1);
    // Straight down from above: the upper one first.
    auto hits = physics.RaycastAll({0, 10, 0}, {0, -1, 0}, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, &high);
    EXPECT_NEAR(hits[0].distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.y, 2.5f, 1e-3f);
    EXPECT_EQ(hits[1].gameObject, &low);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
    auto first = physics.Raycast({0, 10, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject, &high);
    EXPECT_FALSE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, false)->collider->isTrigger);
    // A slanted camera ray passes over the low sphere and meets the pillar.
    const Vec3 from{-6, 3, 0};
    const Vec3 dir = (Vec3{4, 0.5f, 0} - from).Normalized();
    auto slanted = physics.RaycastAll(from, dir, 50);
    ASSERT_FALSE(slanted.empty());
    EXPECT_EQ(slanted.back().gameObject, &capsule);
    // Layer masks and the distance limit.
    low.layer = Physics::IgnoreRaycastLayer;
    EXPECT_EQ(physics.RaycastAll({0, 10, 0}, {0, -1, 0}, 100).size(), 1u);
    EXPECT_EQ(physics.RaycastAll({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers).size(), 2u);
    EXPECT_FALSE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 5));
    EXPECT_FALSE(physics.Raycast({0, 10, 0}, {0, 0, 0}, 100));
}

TEST_F(PhysicsTest, OverlapCircleFindsFootprints) {
    Sphere("a", {0, 0, 0}, 0.5f, true);
    Sphere("b", {3, 0, 0}, 0.5f, false);
    Steps(1);
    EXPECT_EQ(physics.OverlapCircle({0.8f, 0, 0}, 0.5f).size(), 1u);
    EXPECT_EQ(physics.OverlapCircle({1.5f, 0, 0}, 1.2f).size(), 2u);
}

}  // namespace

// The physics, navigation and tween rooms as the app sets them up.
#include <gtest/gtest.h>

#include "engine/nav/NavAgent.hpp"
#include "engine/nav/NavWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using namespace sf;

// Counts trigger entries on its own object, so the test can tell a single clean entry from
// repeated ones.
struct Counter : Component {
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

TEST(RuntimeRooms, GameRunsTriggersTweensAndAgents) {
    sftest::HeadlessGame game;
    Engine& engine = game.engine();
    ASSERT_NE(engine.Get<PhysicsWorld>(), nullptr);
    ASSERT_NE(engine.Get<Physics::Layers>(), nullptr);
    ASSERT_NE(engine.Get<NavWorld>(), nullptr);
    ASSERT_NE(engine.Get<Tweens>(), nullptr);

    auto& dragon = game.Scene().CreateObject("dragon");
    dragon.transform().localPosition = {-5, 0, 0};
    // Kinematic, so the tween's writes to the transform place the dragon and gravity doesn't pull
    // it off the line to the coin.
    dragon.AddComponent<Rigidbody>().SetKinematic(true);
    dragon.AddComponent<SphereCollider>().isTrigger = true;
    auto& counter = dragon.AddComponent<Counter>();
    auto& coin = game.Scene().CreateObject("coin");
    coin.AddComponent<SphereCollider>().isTrigger = true;
    // The tween carries the dragon onto the coin.
    bool moved = false;
    // Moves x from -5 to 0 in half a second, well inside the limit of 2 given to StepUntil below.
    DoMoveX(dragon.transform(), 0, 0.5f).OnComplete([&] { moved = true; });
    // The condition needs the count to be exactly 1: a second entry before the tween completes
    // would leave it false until the limit runs out.
    EXPECT_TRUE(game.StepUntil([&] { return moved && counter.enters == 1; }, 2));

    NavMeshInput map;
    map.mapName = "RuntimeRooms";
    // The ground runs from -10 to 10 on both axes, so the destination (6, 0, 6) lies inside it.
    // The map is built before the agent exists and asks for a path.
    map.groundMin = {-10, -10};
    map.groundMax = {10, 10};
    engine.Get<NavWorld>()->Build(map);
    auto& bot = game.Scene().CreateObject("bot");
    auto& agent = bot.AddComponent<NavAgent>();
    agent.SetDestination({6, 0, 6});
    EXPECT_TRUE(game.StepUntil([&] { return agent.ReachedDestination(); }, 10));
}

}  // namespace

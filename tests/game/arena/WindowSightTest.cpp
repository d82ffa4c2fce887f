// Scenery hides what lies behind it from the camera: a turned box and an upright
// cylinder, each as tall as drawn, cut the line from the eye only where they stand.
#include <gtest/gtest.h>

#include "game/autoplay/WindowSight.hpp"

namespace {

using skyfang::HiddenByScenery;
using skyfang::MapObstacle;

TEST(WindowSight, SceneryHidesOnlyWhatStandsBehindItsBody) {
    MapObstacle box;
    box.shape = "box";
    box.position = {0, 0, 0};
    box.size = {8, 3, 1};  // a long, low wall across x
    MapObstacle turned = box;
    turned.yaw = 90;       // the same wall across z
    MapObstacle tree;
    tree.shape = "cylinder";
    tree.position = {0, 0, 0};
    tree.size = {2, 6, 0};
    const sf::Vec3 eye{0, 12, -15};
    struct Case { const char* what; MapObstacle o; sf::Vec3 eye, point; bool hidden; };
    const Case cases[] = {
        {"right behind a wall", box, eye, {0, 0.3f, 2}, true},
        {"far behind it, the line passes over", box, eye, {0, 0.3f, 30}, false},
        {"beside its end", box, eye, {6, 0.3f, 2}, false},
        {"in front of it", box, eye, {0, 0.3f, -2}, false},
        {"a turned wall runs along the line", turned, eye, {0, 0.3f, 2}, true},
        {"a turned wall leaves its side open", turned, eye, {3, 0.3f, 2}, false},
        {"behind a tree", tree, eye, {0, 0.3f, 3}, true},
        {"past the tree's side", tree, eye, {2, 0.3f, 3}, false},
        {"seen from straight above the tree's side", tree, {1.5f, 12, 0}, {1.5f, 0.3f, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(HiddenByScenery({c.o}, c.eye, c.point), c.hidden) << c.what;
    EXPECT_FALSE(HiddenByScenery({}, eye, {0, 0.3f, 2})) << "no scenery";
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

namespace {

using sf::Quat;
using sf::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

struct TransformTest : testing::Test {
    sf::Engine engine;
    sf::Transform& Make(const char* name, sf::Transform* parent = nullptr) {
        return engine.ActiveScene().CreateObject(name, parent).transform();
    }
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    auto& p = Make("p");
    p.localPosition = {10, 0, 0};
    p.localRotation = Quat::Yaw(90);  // +Z turns towards +X
    p.localScale = {2, 2, 2};
    auto& c = Make("c", &p);
    c.localPosition = {0, 0, 1};
    ExpectNear(c.Position(), {12, 0, 0});
    EXPECT_NEAR(c.Rotation().YawDegrees(), 90, 1e-3);
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.Position()), c.localPosition);
    c.SetPosition({10, 0, 4});
    ExpectNear(c.localPosition, {-2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
    auto& p = Make("p");
    p.localPosition = {5, 0, 5};
    p.localRotation = Quat::Yaw(45);
    auto& a = Make("a");
    a.localPosition = {1, 2, 3};
    a.SetParent(&p, true);
    ExpectNear(a.Position(), {1, 2, 3});
    EXPECT_NEAR(a.Rotation().YawDegrees(), 0, 1e-3);
    auto& b = Make("b");
    b.localPosition = {1, 2, 3};
    b.SetParent(&p, false);
    ExpectNear(b.localPosition, {1, 2, 3});
    b.SetParent(nullptr);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(p.ChildCount(), 1u);
}

TEST_F(TransformTest, ParentingRefusesCyclesAndFindsPaths) {
    auto& root = Make("root");
    auto& mid = Make("mid", &root);
    auto& leaf = Make("leaf", &mid);
    root.SetParent(&leaf);  // would make a cycle: ignored
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(root.Find("mid/leaf"), &leaf);
    EXPECT_EQ(root.Find("mid/none"), nullptr);
    EXPECT_TRUE(leaf.IsChildOf(root));
    EXPECT_EQ(leaf.Root(), &root);
    auto& second = Make("second", &root);
    second.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &second);
    EXPECT_EQ(mid.SiblingIndex(), 1);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    auto& off = Make("off");
    off.gameObject().SetActive(false);
    auto& obj = Make("obj");
    obj.SetParent(&off);
    EXPECT_FALSE(obj.gameObject().ActiveInHierarchy());
    obj.SetParent(nullptr);
    EXPECT_TRUE(obj.gameObject().ActiveInHierarchy());
}

}  // namespace

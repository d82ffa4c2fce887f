/*
 * Checks that a transform's world position, rotation and scale follow from its own local values
 * and those of its parents, and that changes of parent keep the tree and the active state in step.
 * The fixture creates named objects in the engine's active scene; the tests write local fields or
 * call the world setters, then read back the other side. The last test works out the world values
 * itself from the locals and compares them exactly, where the earlier ones allow a small rounding
 * error.
 */
#include <functional>
#include <vector>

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
    // Without a parent the object starts at the top of the scene. GoogleTest builds a new fixture
    // for each test, so names can repeat between tests.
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
    // Scale comes first, then rotation, then the parent's position: (0,0,1) doubles to (0,0,2),
    // the 90 degree yaw turns it to (2,0,0), and adding (10,0,0) gives (12,0,0).
    ExpectNear(c.Position(), {12, 0, 0});
    EXPECT_NEAR(c.Rotation().YawDegrees(), 90, 1e-3);
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.Position()), c.localPosition);
    // The world setter has to undo the parent in reverse order: (10,0,4) less (10,0,0) is (0,0,4),
    // turned back by 90 degrees it is (-4,0,0), and halved (-2,0,0).
    c.SetPosition({10, 0, 4});
    ExpectNear(c.localPosition, {-2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
    auto& p = Make("p");
    p.localPosition = {5, 0, 5};
    p.localRotation = Quat::Yaw(45);
    auto& a = Make("a");
    a.localPosition = {1, 2, 3};
    // With true the world values stay, so the local ones must absorb the parent: a world yaw of 0
    // under a parent at 45 needs a local yaw of -45.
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
    // A new child goes to the end, so the order is mid, second until the next call swaps them.
    auto& second = Make("second", &root);
    second.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &second);
    EXPECT_EQ(mid.SiblingIndex(), 1);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    auto& off = Make("off");
    off.gameObject().SetActive(false);
    auto& obj = Make("obj");
    // Only the parent was switched off. The object's own flag is untouched, which is why leaving
    // that parent makes it active again.
    obj.SetParent(&off);
    EXPECT_FALSE(obj.gameObject().ActiveInHierarchy());
    obj.SetParent(nullptr);
    EXPECT_TRUE(obj.gameObject().ActiveInHierarchy());
}

// World values are kept between reads: after any change anywhere up the chain (or a
// reparenting) every transform below must read what a fresh walk of the locals gives,
// bit for bit, and those untouched must read as before.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    auto& root = Make("root");
    auto& mid = Make("mid", &root);
    auto& leaf = Make("leaf", &mid);
    auto& other = Make("other");
    auto& aside = Make("aside", &other);
    // The scale differs by axis and the yaw is not zero, so scaling and rotating in the wrong
    // order would give other positions.
    for (auto* t : {&root, &mid, &leaf, &other, &aside}) {
        t->localPosition = {1, 2, 3};
        t->localRotation = Quat::Yaw(30);
        t->localScale = {1.5f, 1, 0.5f};
    }
    // What the world values are, from the locals alone.
    struct World { Vec3 position; Quat rotation; Vec3 scale; };
    auto fresh = [](const sf::Transform& t) {
        std::vector<const sf::Transform*> chain;
        for (const sf::Transform* p = &t; p; p = p->Parent()) chain.push_back(p);
        World w{chain[0]->localPosition, chain[0]->localRotation, chain[0]->localScale};
        for (size_t i = 1; i < chain.size(); ++i) {
            const sf::Transform& p = *chain[i];
            // Climbs from the nearest parent to the root, taking the point out of one parent's
            // space at a time.
            w.position = p.localRotation * Vec3::Scale(p.localScale, w.position) + p.localPosition;
        }
        Quat r{};
        Vec3 s = Vec3::One();
        // Rotation and scale are multiplied from the root down. Float products depend on their
        // grouping, so another order could miss the exact comparison below.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            r = r * (*it)->localRotation;
            s = Vec3::Scale(s, (*it)->localScale);
        }
        w.rotation = chain.size() > 1 ? r : chain[0]->localRotation();
        w.scale = s;
        return w;
    };
    auto expectFresh = [&](const char* what) {
        SCOPED_TRACE(what);
        for (const sf::Transform* t : {&root, &mid, &leaf, &other, &aside}) {
            const World w = fresh(*t);
            EXPECT_EQ(t->Position(), w.position) << t->gameObject().name;
            EXPECT_EQ(t->Rotation(), w.rotation) << t->gameObject().name;
            EXPECT_EQ(t->LossyScale(), w.scale) << t->gameObject().name;
        }
    };
    // Reading before the first change fills the kept values, so one that is not renewed later
    // shows up as stale.
    expectFresh("first read");
    const struct { const char* what; std::function<void()> change; } changes[] = {
        {"root moved", [&] { root.localPosition = {4, 0, -2}; }},
        {"root turned", [&] { root.localRotation = Quat::Yaw(-75); }},
        {"root scaled", [&] { root.localScale *= 2.0f; }},
        {"mid moved by +=", [&] { mid.localPosition += Vec3{0.5f, 0, 0.25f}; }},
        {"leaf set in the world", [&] { leaf.SetPosition({-3, 1, 7}); }},
        {"mid turned in the world", [&] { mid.SetRotation(Quat::Yaw(10)); }},
        {"leaf moved under other", [&] { leaf.SetParent(&other, false); }},
        {"other moved", [&] { other.localPosition = {0, 0, 9}; }},
        {"mid under aside, world kept", [&] { mid.SetParent(&aside, true); }},
        {"root moved again", [&] { root.localPosition = {-1, -1, -1}; }},
    };
    // The changes build on each other: by the last one mid and leaf have both left root, so moving
    // root must leave them as they were.
    for (auto& c : changes) {
        c.change();
        expectFresh(c.what);
    }
}

}  // namespace

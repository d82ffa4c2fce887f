/*
 * Feeds injected pointer input through the UI event system and checks which object receives it.
 * Tests place elements around the screen centre, run frames so that the input is processed, then
 * read the counters of a Recorder or a button's click count. They cover the order of hits (canvas,
 * sibling, then world), the way a press holds its target until release, and the limited rechecking
 * under a resting pointer. Input is queued first and takes effect in the following Frames call.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

// Records what reaches it; optionally takes presses and drags.
struct Recorder : Component, PointerHandler {
    int downs = 0, ups = 0, clicks = 0, drags = 0, enters = 0, exits = 0, begins = 0, ends = 0;
    Vec2 lastDragPosition;
    void OnPointerDown(PointerEvent&) override { ++downs; }
    void OnPointerUp(PointerEvent&) override { ++ups; }
    void OnPointerClick(PointerEvent&) override { ++clicks; }
    void OnBeginDrag(PointerEvent&) override { ++begins; }
    // Keeps the latest position, so a test can tell that the final move was delivered and not just
    // count the calls.
    void OnPointerDrag(PointerEvent& e) override { ++drags; lastDragPosition = e.position; }
    void OnEndDrag(PointerEvent&) override { ++ends; }
    void OnPointerEnter(PointerEvent&) override { ++enters; }
    void OnPointerExit(PointerEvent&) override { ++exits; }
};

// Both elements are centred and the panel is larger than the button, so a click in the middle
// meets both. The panel is created second, which makes it the later sibling and puts it on top.
struct ButtonUnderPanel : UiFixture {
    Button* button = nullptr;
    Image* panel = nullptr;
    int clicks = 0;
    ButtonUnderPanel() {
        button = &CreateButton(Root(), "Button", "Go", {0, 0}, {200, 80});
        button->onClick.Subscribe(*button, [this] { ++clicks; });
        panel = &CreateImage(Root(), "Panel", {0, 0}, {400, 300}, Color::Rgba8(0, 0, 0, 160));
        Frames();
    }
};

TEST_F(ButtonUnderPanel, PanelAboveTakesTheClick) {
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events.IsPointerOverUI());
    // The panel has no click handler, yet it is still the target and stops the click from falling
    // through to the button.
    EXPECT_EQ(events.PointerTarget(), &panel->gameObject());
}

TEST_F(ButtonUnderPanel, ClickReachesTheButtonWhenNothingCoversIt) {
    // One change to the scene, with the number of clicks the button should then receive.
    struct Case { const char* name; std::function<void(ButtonUnderPanel&)> change; int clicks; };
    const Case cases[] = {
        {"panel hidden", [](ButtonUnderPanel& f) { f.panel->gameObject().SetActive(false); }, 1},
        {"panel not a raycast target", [](ButtonUnderPanel& f) { f.panel->raycastTarget = false; }, 1},
        {"group lets rays through",
         [](ButtonUnderPanel& f) { f.panel->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }, 1},
        {"panel moved below in sibling order", [](ButtonUnderPanel& f) { f.panel->transform().SetAsFirstSibling(); }, 1},
        {"button not interactable",
         [](ButtonUnderPanel& f) {
             // The panel is hidden first, so that only the button's own state can explain the
             // missing click.
             f.panel->gameObject().SetActive(false);
             f.button->interactable = false;
         },
         0},
        {"button under a group that is not interactable",
         [](ButtonUnderPanel& f) {
             f.panel->gameObject().SetActive(false);
             // The group sits on the canvas, above the button in the hierarchy, so this checks
             // that the setting is inherited.
             f.canvas->gameObject().AddComponent<CanvasGroup>().interactable = false;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own fixture, so a hidden panel or an added group does not carry over
        // into the next one.
        sftest::Fresh<ButtonUnderPanel> f;
        c.change(f);
        f.Click(Screen({0, 0}));
        EXPECT_EQ(f.clicks, c.clicks);
    }
}

TEST_F(UiFixture, ReleaseAwayFromTheButtonIsNoClickAndPressLookEnds) {
    Button& b = CreateButton(Root(), "Button", "Go", {0, 0}, {200, 80});
    int clicks = 0;
    b.onClick.Subscribe(b, [&] { ++clicks; });
    Frames();
    input.InjectPointerMove(Screen({0, 0}));
    input.InjectPointerDown(Screen({0, 0}));
    Frames();
    EXPECT_TRUE(b.IsPressed());
    EXPECT_EQ(b.GetComponent<Image>()->tint, b.colors.pressedColor);
    // The button reaches only 100 units sideways and 40 up from the centre, so this point is well
    // outside it.
    input.InjectPointerMove(Screen({400, 300}));
    input.InjectPointerUp(Screen({400, 300}));
    Frames();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(b.GetComponent<Image>()->tint, b.colors.normalColor);
}

TEST_F(UiFixture, PressedTargetKeepsDragAndUpWhenThePointerLeavesIt) {
    Image& img = CreateImage(Root(), "Dragon", {-300, 0}, {100, 100});
    auto& rec = img.gameObject().AddComponent<Recorder>();
    Frames();
    // Six moves of 100 units across: the first already leaves the image, whose edge is 50 units
    // from its centre. The later drags and the release must still go to the pressed object.
    Drag(Screen({-300, 0}), Screen({300, 200}), 6);
    EXPECT_EQ(rec.downs, 1);
    EXPECT_EQ(rec.begins, 1);
    // At least five of the six moves must arrive as drags, which leaves room for one spent on
    // starting the drag.
    EXPECT_GE(rec.drags, 5);
    EXPECT_EQ(rec.ends, 1);
    EXPECT_EQ(rec.ups, 1);
    EXPECT_EQ(rec.clicks, 0);
    EXPECT_EQ(rec.lastDragPosition, Screen({300, 200}));
    EXPECT_EQ(rec.enters, 1);
    EXPECT_EQ(rec.exits, 1);
}

TEST_F(UiFixture, AHandlerMayDragFromTheFirstPixel) {
    struct Eager : Recorder {
        // With a threshold of zero the first move begins the drag and is also delivered as a drag,
        // so three moves give three calls.
        float DragThreshold() const override { return 0; }
    };
    auto& eager = CreateImage(Root(), "Eager", {-200, 0}, {100, 100}).gameObject().AddComponent<Eager>();
    auto& normal = CreateImage(Root(), "Normal", {200, 0}, {100, 100}).gameObject().AddComponent<Recorder>();
    Frames();
    Drag(Screen({-200, 0}), Screen({-197, 0}), 3);  // three 1-pixel moves
    Drag(Screen({200, 0}), Screen({203, 0}), 3);
    EXPECT_EQ(eager.drags, 3);
    EXPECT_EQ(normal.drags, 0);
    EXPECT_EQ(normal.clicks, 1);  // below the threshold it is still a click
}

TEST_F(UiFixture, EventsBubbleToTheParentThatHandlesThem) {
    Image& parent = CreateImage(Root(), "Parent", {0, 0}, {300, 300}, Color::Black());
    auto& rec = parent.gameObject().AddComponent<Recorder>();
    // The child lies over the parent's centre and has no handler, so the hit on it has to climb to
    // the recorder on the parent.
    CreateImage(parent.transform(), "Child", {0, 0}, {100, 100});
    Frames();
    Click(Screen({0, 0}));
    EXPECT_EQ(rec.downs, 1);
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(UiFixture, WorldObjectsGetThePointerWhenNoUiIsHit) {
    CreateImage(Root(), "Hud", {500, 300}, {100, 100});
    GameObject& dragon = engine.ActiveScene().CreateObject("Dragon");
    auto& rec = dragon.AddComponent<Recorder>();
    // Stands in for the camera ray cast into the physics world.
    events.SetWorldRaycaster([&](Vec2 p) { return p.x < 640 ? &dragon : nullptr; });
    Frames();
    Click({100, 400});
    EXPECT_EQ(rec.clicks, 1);
    // A world object took the click, but the pointer is not over the UI: the two are reported
    // separately.
    EXPECT_FALSE(events.IsPointerOverUI());
    Click(Screen({500, 300}));  // the HUD covers the world
    EXPECT_EQ(rec.clicks, 1);
    EXPECT_TRUE(events.IsPointerOverUI());
}

TEST_F(UiFixture, CameraRayIntoThePhysicsWorldFindsTheColliderUnderThePointer) {
    PhysicsWorld physics(engine);
    engine.AddSubsystem(&physics);
    GameObject& camObj = engine.ActiveScene().CreateObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().localPosition = {0, 10, -10};
    // Pitched down 45 degrees from 10 up and 10 back, the camera looks straight at the origin, so
    // the ray through the screen centre meets the box there.
    camObj.transform().localRotation = Quat::Euler(45, 0, 0);
    camObj.AddComponent<Camera>();
    GameObject& dragon = engine.ActiveScene().CreateObject("Dragon");
    dragon.AddComponent<BoxCollider>().size = {2, 2, 2};
    auto& rec = dragon.AddComponent<Recorder>();
    Frames();
    Drag(Screen({0, 0}), Screen({300, 0}), 5);  // pressed on the dragon, released far from it
    EXPECT_EQ(rec.downs, 1);
    EXPECT_EQ(rec.drags, 5);
    EXPECT_EQ(rec.ups, 1);
    Click(Screen({500, 300}));  // empty sky
    EXPECT_EQ(rec.downs, 1);
    // The physics world is local to this test and dies before the fixture's engine. Unloading the
    // scenes first removes the collider while that world still exists, and the engine must then
    // drop its pointer to it.
    engine.scenes().UnloadAll();
    engine.RemoveSubsystem(&physics);
}

TEST_F(UiFixture, HigherCanvasCoversLowerOneAndDestroyedTargetsAreDropped) {
    Button& low = CreateButton(Root(), "Low", "Low", {0, 0}, {200, 80});
    // This canvas has the higher order, 5, so its cover takes the press although the button lies
    // at the same place.
    Canvas& top = CreateCanvas(engine.ActiveScene(), "Popup", 5);
    Image& cover = CreateImage(top.transform(), "Cover", {0, 0}, {600, 400});
    auto& rec = cover.gameObject().AddComponent<Recorder>();
    int clicks = 0;
    low.onClick.Subscribe(low, [&] { ++clicks; });
    Frames();
    input.InjectPointerMove(Screen({0, 0}));
    input.InjectPointerDown(Screen({0, 0}));
    Frames();
    EXPECT_EQ(rec.downs, 1);
    // Destroyed between press and release. The recorder goes with it, so rec must not be read from
    // here on.
    engine.Destroy(cover.gameObject());
    Frames();
    input.InjectPointerUp(Screen({0, 0}));
    Frames();  // the press target is gone: no call reaches it, nothing crashes
    // The release falls on the button, now uncovered, but the press did not begin there, so it is
    // no click. The full click below does count.
    EXPECT_EQ(clicks, 0);
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(UiFixture, ARestingPointerIsHitTestedAgainOnlyWhenSomethingMayHaveChanged) {
    Image& panel = CreateImage(Root(), "Panel", {0, 0}, {300, 200});
    auto& rec = panel.gameObject().AddComponent<Recorder>();
    input.InjectPointerMove(Screen({0, 0}));
    Frames(2);
    EXPECT_EQ(rec.enters, 1);
    // HitTests is a running total, so the test compares differences from this point.
    const uint64_t before = events.HitTests();
    Frames(60);
    // Still: a few rechecks a second, not one walk a frame.
    EXPECT_LE(events.HitTests() - before, 60u / EventSystem::RecheckFrames + 1);
    EXPECT_EQ(events.PointerTarget(), &panel.gameObject());
    // Something moved under the resting pointer: the hover catches up within the recheck.
    panel.GetComponent<RectTransform>()->anchoredPosition = {500, 0};
    // Moving an element does not force a hit test, so the longest wait is one full recheck
    // interval.
    Frames(EventSystem::RecheckFrames);
    EXPECT_EQ(rec.exits, 1);
    EXPECT_EQ(events.PointerTarget(), nullptr);
    // A new element under it is found at once, and a press always hits what is there now.
    Image& cover = CreateImage(Root(), "Cover", {0, 0}, {300, 200});
    auto& coverRec = cover.gameObject().AddComponent<Recorder>();
    Frames();
    EXPECT_EQ(coverRec.enters, 1);
    // This and the next line change what lies under the pointer without moving it. The press must
    // trigger a new hit test, or it would go to the cover remembered from the last frame.
    cover.raycastTarget = false;
    panel.GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    input.InjectPointerDown(Screen({0, 0}));
    Frames();
    EXPECT_EQ(rec.downs, 1);
    EXPECT_EQ(coverRec.downs, 0);
}

}  // namespace

/*
 * Builds a demonstration scene in two layers: world objects seen through one camera, and controls
 * under one canvas. BuildSandbox makes the world first, then the canvas, and hands the canvas's
 * root transform to the control builders, which add their own subtrees to it. Two sprites are
 * drawn pixel by pixel on first use and kept by name in Graphics, so the builders that ask for
 * them share one copy. Behaviour comes from the components; the code here subscribes only to the
 * counter button and the language button.
 */
#include "engine/ui/Sandbox.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiTweens.hpp"

namespace sf {
namespace {

// Alpha 210 of 255 is about 0.82, so the world stays faintly visible behind the panels.
const Color PanelColor = Color::Rgba8(20, 24, 40, 210);

// A round sprite with a soft rim, drawn by code so the sandbox needs no files.
const Sprite* RoundSprite(Scene& scene) {
    auto* g = scene.engine().Get<Graphics>();
    if (!g) return nullptr;
    // Later calls find the sprite by name and skip the drawing, so this name and the one given to
    // Add must match.
    if (const Sprite* s = g->Sprites().Find("SandboxOrb")) return s;
    const int n = 64;
    Bitmap b(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres map to -0.5..0.5 around the middle, and doubling the distance makes r
            // reach 1 at the circle's edge. Without the half-pixel shift the disc would sit off
            // centre.
            const float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) * 2;
            // The shade falls along the diagonal, from 1 where dx + dy is -0.7 to 0.5 where it is
            // 0.7; the middle gets 1 - 0.5 * 0.5 = 0.75. It is a pure grey, so the colour of the
            // user can tint it.
            const float shade = 1 - 0.5f * Clamp01((dx + dy + 0.7f) / 1.4f);
            // Alpha stays 1 up to r = 11/12 and reaches 0 at r = 1, a rim of about 2.7 pixels on a
            // radius of 32.
            b.Set(x, y, r <= 1 ? Color{shade, shade, shade, Clamp01((1 - r) * 12)} : Color::Clear());
        }
    return &g->Sprites().Add("SandboxOrb", b);
}

// A white rounded rectangle for sliced panels: 10-pixel corners around a 4-pixel middle.
const Sprite* PanelSprite(Scene& scene) {
    auto* g = scene.engine().Get<Graphics>();
    if (!g) return nullptr;
    if (const Sprite* s = g->Sprites().Find("SandboxPanel")) return s;
    const int n = 24;
    const float radius = 10;
    Bitmap b(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Clamping gives the nearest point of the middle square (10 to 14). Pixel (0, 0) is
            // 13.4 away from it and gets alpha 0, while (0, 12) is 9.5 away and gets 10 - 9.5 +
            // 0.5 = 1, which keeps the straight edges solid.
            const float cx = Clamp(x + 0.5f, radius, n - radius), cy = Clamp(y + 0.5f, radius, n - radius);
            const float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
            // The added half centres a one-pixel soft edge on the radius: alpha is 1 at distance
            // 9.5 and 0 at 10.5.
            b.Set(x, y, Color::White().WithAlpha(Clamp01(radius - d + 0.5f)));
        }
    return &g->Sprites().Add("SandboxPanel", b);
}

Image& Panel(Transform& root, const std::string& name, Vec2 pos, Vec2 size) {
    Image& img = CreateImage(root, name, pos, size, PanelColor, PanelSprite(root.gameObject().scene()));
    img.type = Image::Type::Sliced;
    // The borders equal the corner radius drawn in PanelSprite, so the corners keep their shape at
    // any panel size. Change the two together.
    img.sliceBorder = {10, 10, 10, 10};
    return img;
}

Text& Label(Transform& parent, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
            TextAlign align = TextAlign::MiddleLeft) {
    Text& t = CreateText(parent, "Label", text, pos, size, fontSize);
    t.alignment = align;
    // Captions lie on top of buttons and rows, so they must not take the pointer hits meant for
    // those.
    t.raycastTarget = false;
    return t;
}

Text& Localized(Transform& parent, const std::string& term, Vec2 pos, Vec2 size, float fontSize,
                std::vector<TermArg> args = {}) {
    Text& t = Label(parent, term, pos, size, fontSize);
    // Label has put the raw term in the text; from here on Localize holds the term and its
    // arguments, so later changes go through SetTerm.
    t.gameObject().AddComponent<Localize>().SetTerm(term, std::move(args));
    return t;
}

void BuildWorld(Scene& scene) {
    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().localPosition = {0, 6, -8.5f};
    camObj.transform().localRotation = Quat::Euler(40, 0, 0);
    Camera& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = Color::Rgba8(46, 70, 110);

    struct ShapeDef { ShapeRenderer::Shape shape; Vec3 at; Color color; };
    const ShapeDef shapes[] = {
        {ShapeRenderer::Shape::Rectangle, {0, 0, 1}, Color::Rgba8(70, 120, 70)},
        {ShapeRenderer::Shape::Circle, {-3, 0, 4.5f}, Color::Rgba8(230, 90, 70)},
        {ShapeRenderer::Shape::Ring, {-1, 0, 4.5f}, Color::Rgba8(250, 210, 80)},
        {ShapeRenderer::Shape::Polygon, {1, 0, 4.5f}, Color::Rgba8(120, 200, 250)},
        {ShapeRenderer::Shape::Capsule, {3, 0, 4.5f}, Color::Rgba8(200, 120, 230)},
    };
    for (const ShapeDef& d : shapes) {
        GameObject& o = scene.CreateObject("Shape");
        o.transform().localPosition = d.at;
        auto& s = o.AddComponent<ShapeRenderer>();
        s.shape = d.shape;
        s.color = d.color;
        // Each shape gets the full set of measures whatever its kind, so the table above needs
        // just kind, place and colour.
        s.radius = 0.7f;
        s.innerRadius = 0.45f;
        s.length = 1.8f;
        s.rectSize = {8, 3};
        // A regular pentagon with corners about 0.8 from the centre, listed clockwise from the top
        // one.
        s.points = {{0, 0.8f}, {0.76f, 0.25f}, {0.47f, -0.65f}, {-0.47f, -0.65f}, {-0.76f, 0.25f}};
        // The 8 x 3 rectangle is the ground at z 1, where the orbs below also stand; the negative
        // order puts it behind things drawn at order 0.
        if (d.shape == ShapeRenderer::Shape::Rectangle) s.sortingOrder = -1;
    }

    // This is null when the engine has no Graphics; the three objects are built all the same.
    const Sprite* orb = RoundSprite(scene);
    const Color orbColors[] = {Color::Rgba8(255, 140, 60), Color::Rgba8(90, 200, 255), Color::Rgba8(150, 255, 120)};
    for (int i = 0; i < 3; ++i) {
        GameObject& o = scene.CreateObject("Dragon");
        // The index spreads the objects to x = -2.5, 0 and 2.5.
        o.transform().localPosition = {-2.5f + 2.5f * static_cast<float>(i), 0.6f, 1};
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = orb;
        sr.color = orbColors[i];
        sr.size = {1.2f, 1.2f};
        auto& label = o.AddComponent<WorldText>();
        // One label per script: Latin for index 0, Chinese for 1 and Cyrillic for 2.
        label.text = i == 1 ? "火龙 Lv.2" : (i == 0 ? "Kai Lv.1" : "Дракон Lv.3");
        label.offset = {0, 0.9f, 0};
        label.height = 0.35f;
    }

    GameObject& sparks = scene.CreateObject("Sparks");
    sparks.transform().localPosition = {0, 0.2f, 6.5f};
    auto& ps = sparks.AddComponent<ParticleSystem>();
    ps.main.startColor = Color::Rgba8(255, 220, 90);
    // The end colour has alpha 0, so particles fade out as they turn from yellow to red.
    ps.main.endColor = Color::Rgba8(255, 80, 40, 0);
    ps.main.startSize = 0.25f;
    ps.main.gravity = 2;
    ps.main.startSpeed = 3;
    ps.rateOverTime = 60;
    ps.burstCount = 30;
}

void BuildControls(Transform& root) {
    Image& panel = Panel(root, "Controls", {-450, 20}, {340, 540});
    Transform& p = panel.transform();
    Localized(p, "Sandbox title", {0, 250}, {300, 40}, 26).alignment = TextAlign::MiddleCenter;

    Button& button = CreateButton(p, "Button", "", {-60, 190}, {180, 56});
    // The caption is passed empty because Localize supplies it. The Text child must exist even so,
    // as the result is used unchecked.
    button.GetComponentInChildren<Text>()->gameObject().AddComponent<Localize>().SetTerm("Sandbox button");
    Handle<Text> counter = &Localized(p, "Sandbox clicks", {100, 190}, {130, 40}, 20, {"0"});
    // The count sits behind a shared pointer so that copies of the handler share it, and the label
    // is held by a Handle that is tested before use. The first click raises 0 to 1 and shows "1".
    button.onClick.Subscribe(button, [counter, clicks = std::make_shared<int>(0)] {
        if (Text* t = counter.Get()) t->GetComponent<Localize>()->SetTerm("Sandbox clicks", {std::to_string(++*clicks)});
    });
    Button& off = CreateButton(p, "Disabled", "Disabled 禁用", {0, 125}, {300, 50}, Color::Rgba8(120, 120, 130));
    // Shows the disabled tint, which wins over the hovered and pressed ones.
    off.interactable = false;

    Toggle& toggle = CreateToggle(p, "Toggle", "", {-130, 65}, true);
    // The child is looked up by name, so this depends on CreateToggle calling its caption "Label".
    toggle.transform().Find("Label")->gameObject().AddComponent<Localize>().SetTerm("Sandbox toggle");

    CreateSlider(p, "Slider", {0, 5}, {280, 16}, 0.65f);
    InputField& field = CreateInputField(p, "Input", "Type a name", {0, -55}, {300, 48});
    field.placeholder->gameObject().AddComponent<Localize>().SetTerm("Sandbox input");
    field.characterLimit = 12;

    Button& lang = CreateButton(p, "Language", "", {0, -120}, {300, 50}, Color::Rgba8(60, 150, 110));
    Text& langLabel = *lang.GetComponentInChildren<Text>();
    langLabel.gameObject().AddComponent<Localize>().SetTerm("Sandbox language");
    // The captured reference is to the button component, not to a local of this function, and the
    // event that runs the handler is a member of that same button.
    lang.onClick.Subscribe(lang, [&lang] {
        auto* loc = lang.engine().Get<Localization>();
        // An empty list must stop here, since the next line divides by its size.
        if (!loc || loc->Languages().empty()) return;
        // Steps to the next language and wraps: with three languages, index 2 gives 3 % 3 = 0.
        const int next = (loc->CurrentLanguageIndex() + 1) % static_cast<int>(loc->Languages().size());
        loc->SetLanguage(loc->Languages()[next].name);
    });

    Label(p, "获得奖励！ 龙币奖励*3", {0, -180}, {300, 36}, 24, TextAlign::MiddleCenter).color = Color::Rgba8(255, 215, 90);
    Text& outlined = Label(p, "Outline Привет 你好", {0, -225}, {300, 36}, 26, TextAlign::MiddleCenter);
    outlined.outlineColor = Color::Black();
    outlined.color = Color::Rgba8(120, 230, 255);
}

void BuildFills(Transform& root) {
    Image& panel = Panel(root, "Fills", {-130, -110}, {250, 180});
    Transform& p = panel.transform();
    Label(p, "Fill 0.3 / 0.6 / radial", {0, 68}, {240, 30}, 18, TextAlign::MiddleCenter);
    // The back has the same place and size as the bar created after it, so it shows through the
    // part the bar leaves unfilled: 0.3 of 180 is 54 units of bar and 126 of back.
    CreateImage(p, "HorizontalBack", {-20, 35}, {180, 20}, Color::Rgba8(60, 60, 70)).raycastTarget = false;
    Image& bar = CreateImage(p, "Horizontal", {-20, 35}, {180, 20}, Color::Rgba8(90, 220, 120));
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.3f;
    Image& back = CreateImage(p, "VerticalBack", {95, -35}, {30, 90}, Color::Rgba8(60, 60, 70));
    back.raycastTarget = false;
    Image& vert = CreateImage(p, "Vertical", {95, -35}, {30, 90}, Color::Rgba8(240, 120, 60));
    vert.type = Image::Type::Filled;
    vert.fillMethod = Image::FillMethod::Vertical;
    vert.fillAmount = 0.6f;
    Image& radial = CreateImage(p, "Radial", {-10, -40}, {80, 80}, Color::Rgba8(120, 160, 255), RoundSprite(p.gameObject().scene()));
    radial.type = Image::Type::Filled;
    radial.fillMethod = Image::FillMethod::Radial360;
    radial.fillOrigin = Image::Origin::RadialTop;
    radial.fillAmount = 0.2f;
    // Runs from the 0.2 set above to 0.95 and back without end, 1.5 seconds each way.
    DoFillAmount(radial, 0.95f, 1.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    Image& needle = CreateImage(p, "Needle", {-85, -40}, {44, 8}, Color::Rgba8(255, 255, 255));
    // A full turn ends at the angle it started from, so the endless loop shows no jump, and linear
    // easing keeps the speed even across the seam.
    DoLocalRotate(needle.transform(), {0, 0, 360}, 2).SetLoops(-1).SetEase(Ease::Linear);
}

void BuildList(Transform& root) {
    ScrollRect& scroll = CreateScrollView(root, "List", {135, -180}, {250, 320}, false);
    RectTransform& content = *scroll.content.Get();
    auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
    column.spacing = 6;
    column.padding = {8, 8, 8, 8};
    column.controlChildWidth = true;
    column.fitContent = true;
    // Twelve rows of 44, eleven gaps of 6 and 8 of padding at both ends make 610 units, more than
    // the view's 320, so there is something to scroll.
    for (int i = 1; i <= 12; ++i) {
        // The width of 0 is only a start value, as controlChildWidth leaves the width to the
        // column.
        Image& row = CreateImage(content.transform(), "Row", {}, {0, 44},
                                 i % 2 ? Color::Rgba8(60, 70, 100) : Color::Rgba8(75, 85, 120));
        // No target graphic is set, so the button tints the row's own image, and no click handler
        // is attached.
        row.gameObject().AddComponent<Button>();
        Localized(row.transform(), "Sandbox list item", {0, 0}, {210, 40}, 22, {std::to_string(i)});
    }
    // Vertical 1 is the top end, so the list opens at its first row.
    scroll.SetVerticalNormalizedPosition(1);

    // A faded group over the list's corner: alpha multiplies everything under it.
    Image& faded = CreateImage(root, "Faded", {-130, -310}, {250, 56}, Color::Rgba8(200, 60, 90));
    auto& group = faded.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    // Pointer hits pass through the group to whatever lies behind it.
    group.blocksRaycasts = false;
    Label(faded.transform(), "CanvasGroup 0.5 半透明", {0, 0}, {240, 50}, 18, TextAlign::MiddleCenter);

    RectTransform& rowRt = CreateRect(root, "Swatches", {-130, -242}, {250, 40});
    auto& row = rowRt.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = TextAlign::MiddleCenter;
    const Color swatch[] = {Color::Rgba8(230, 80, 80), Color::Rgba8(240, 180, 60), Color::Rgba8(90, 200, 90),
                            Color::Rgba8(70, 150, 240), Color::Rgba8(170, 100, 230)};
    // Five swatches of 40 with four gaps of 8 take 232 of the 250 units, leaving 9 on each side
    // when centred.
    for (Color c : swatch) CreateImage(rowRt.transform(), "Swatch", {}, {40, 40}, c);
}

void BuildJoystick(Transform& root) {
    Image& area = CreateImage(root, "Joystick", {-450, -300}, {340, 100}, Color::Rgba8(255, 255, 255, 20));
    area.GetComponent<RectTransform>()->SetAnchor({0.5f, 0.5f});
    Joystick& stick = area.gameObject().AddComponent<Joystick>();
    Image& ring = CreateImage(area.transform(), "Background", {0, 0}, {90, 90}, Color::Rgba8(255, 255, 255, 70),
                              RoundSprite(root.gameObject().scene()));
    // The ring and the knob ignore hits so that the larger area, which carries the Joystick,
    // receives the pointer.
    ring.raycastTarget = false;
    // The knob is a child of the ring, so its position (0, 0) is the ring's centre.
    Image& knob = CreateImage(ring.transform(), "Handle", {0, 0}, {40, 40}, Color::Rgba8(255, 255, 255, 200),
                              RoundSprite(root.gameObject().scene()));
    knob.raycastTarget = false;
    stick.background = ring.GetComponent<RectTransform>();
    stick.handle = knob.GetComponent<RectTransform>();
    // The caption spans x 75 to 165, clear of the ring (-45 to 45) and inside the area's right
    // edge at 170.
    Label(area.transform(), "WASD", {120, 0}, {90, 30}, 18);
}

}  // namespace

void BuildSandbox(Scene& scene) {
    BuildWorld(scene);
    // The builders below need this root, but none reads what another made, apart from the cached
    // sprites, which the first to ask creates.
    Canvas& canvas = CreateCanvas(scene, "Canvas");
    Transform& root = canvas.transform();
    BuildControls(root);
    BuildFills(root);
    BuildList(root);
    BuildJoystick(root);
}

}  // namespace sf

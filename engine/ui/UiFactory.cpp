/*
 * Assembles ready-made UI objects from components. The element builders stack up: a rect is
 * created under its parent, an image or text is added to it, and the controls put their behaviour
 * component on an image's object and hang child images or texts below it. Children that only
 * decorate a control have raycastTarget turned off, which leaves the control's own image to
 * receive the pointer. References to the children are wired before a starting value is applied,
 * because applying it updates them.
 */
#include "engine/ui/UiFactory.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace sf {

Canvas& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& go = scene.CreateObject(name);
    go.AddComponent<RectTransform>();
    Canvas& c = go.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

// The object is made in the parent's own scene. size goes into sizeDelta, which equals the real
// size only while both anchors coincide; once they are spread apart it is added to the span
// between them.
RectTransform& CreateRect(Transform& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& go = parent.gameObject().scene().CreateObject(name, &parent);
    RectTransform& rt = go.AddComponent<RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

RectTransform& CreateAnchoredRect(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rt = CreateRect(parent, name, position, size);
    rt.SetAnchor(anchor);
    return rt;
}

Image& CreateImage(Transform& parent, const std::string& name, Vec2 position, Vec2 size, Color color,
                   const Sprite* sprite) {
    RectTransform& rt = CreateRect(parent, name, position, size);
    Image& img = rt.gameObject().AddComponent<Image>();
    img.color = color;
    img.sprite = sprite;
    return img;
}

Text& CreateText(Transform& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                 float fontSize, Color color) {
    RectTransform& rt = CreateRect(parent, name, position, size);
    Text& t = rt.gameObject().AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Button& CreateButton(Transform& parent, const std::string& name, const std::string& label, Vec2 position, Vec2 size,
                     Color color) {
    Image& img = CreateImage(parent, name, position, size, color);
    Button& b = img.gameObject().AddComponent<Button>();
    // The label's height follows the button: 60 high gives a font size of 27, which best fit may
    // then reduce. The empty position and size are only placeholders, as Stretch lays the label
    // out against the button on the next line.
    Text& t = CreateText(img.transform(), "Text", label, {}, {}, size.y * 0.45f);
    t.GetComponent<RectTransform>()->Stretch(8, 4, 8, 4);
    t.raycastTarget = false;
    t.bestFit = true;  // translations are often longer than the text the button was made for
    return b;
}

Toggle& CreateToggle(Transform& parent, const std::string& name, const std::string& label, Vec2 position, bool isOn) {
    Image& box = CreateImage(parent, name, position, {40, 40}, Color::Rgba8(235, 235, 235));
    Toggle& tg = box.gameObject().AddComponent<Toggle>();
    Image& check = CreateImage(box.transform(), "Checkmark", {}, {26, 26}, Color::Rgba8(40, 160, 80));
    check.raycastTarget = false;
    // With centred pivots the label runs from 130 - 100 = 30 to 230, which leaves a gap of 10
    // after the box's right edge at 20.
    Text& t = CreateText(box.transform(), "Label", label, {130, 0}, {200, 40}, 24);
    t.alignment = TextAlign::MiddleLeft;
    t.raycastTarget = false;
    tg.graphic = &check;
    // Must follow the graphic assignment: it enables or disables the check mark through that
    // handle, and without it a toggle created off would keep its mark showing.
    tg.SetIsOnWithoutNotify(isOn);
    return tg;
}

Slider& CreateSlider(Transform& parent, const std::string& name, Vec2 position, Vec2 size, float value) {
    Image& track = CreateImage(parent, name, position, size, Color::Rgba8(60, 60, 70));
    Slider& s = track.gameObject().AddComponent<Slider>();
    s.targetGraphic = nullptr;
    Image& fill = CreateImage(track.transform(), "Fill", {}, {}, Color::Rgba8(240, 180, 40));
    fill.raycastTarget = false;
    RectTransform* fillRt = fill.GetComponent<RectTransform>();
    // No size of its own: the fill covers just the span between its anchors, which follow the
    // value.
    fillRt->sizeDelta = {0, 0};
    Image& handle = CreateImage(track.transform(), "Handle", {}, {size.y * 1.4f, 0}, Color::White());
    handle.raycastTarget = false;
    RectTransform* handleRt = handle.GetComponent<RectTransform>();
    // A track 20 high gives 28 and 8. On an axis where the anchors span the track, the number is
    // added to the track's size instead of being the whole size.
    handleRt->sizeDelta = {size.y * 1.4f, size.y * 0.4f};
    s.fillRect = fillRt;
    s.handleRect = handleRt;
    s.targetGraphic = &handle;
    // The range is still the default 0 to 1 here, so a caller who needs another one sets the
    // limits first and then the value again.
    s.SetValueWithoutNotify(value);
    return s;
}

InputField& CreateInputField(Transform& parent, const std::string& name, const std::string& placeholder, Vec2 position,
                             Vec2 size) {
    Image& box = CreateImage(parent, name, position, size, Color::Rgba8(250, 250, 250));
    InputField& f = box.gameObject().AddComponent<InputField>();
    Text& text = CreateText(box.transform(), "Text", "", {}, {}, size.y * 0.5f, Color::Rgba8(20, 20, 20));
    text.GetComponent<RectTransform>()->Stretch(10, 2, 10, 2);
    text.alignment = TextAlign::MiddleLeft;
    text.wrap = false;
    text.raycastTarget = false;
    // Same insets, font size and alignment as the text above, so typed text starts where the hint
    // stood. Keep the two in step when changing either.
    Text& hint = CreateText(box.transform(), "Placeholder", placeholder, {}, {}, size.y * 0.5f,
                            Color::Rgba8(130, 130, 130));
    hint.GetComponent<RectTransform>()->Stretch(10, 2, 10, 2);
    hint.alignment = TextAlign::MiddleLeft;
    hint.wrap = false;
    hint.raycastTarget = false;
    f.textComponent = &text;
    f.placeholder = &hint;
    return f;
}

ScrollRect& CreateScrollView(Transform& parent, const std::string& name, Vec2 position, Vec2 size, bool horizontal) {
    Image& view = CreateImage(parent, name, position, size, Color::Rgba8(30, 30, 40, 200));
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& s = view.gameObject().AddComponent<ScrollRect>();
    // The content starts as large as the view, and nothing here resizes it later: the caller
    // enlarges sizeDelta along the scrolling axis to fit what it adds.
    RectTransform& content = CreateRect(view.transform(), "Content");
    if (horizontal) {
        // Pinned to the left edge and as tall as the view, with the pivot on that edge so that a
        // larger width extends to the right. A 300 by 200 view gives a sizeDelta of {300, 0}.
        content.anchorMin = {0, 0};
        content.anchorMax = {0, 1};
        content.pivot = {0, 0.5f};
        content.sizeDelta = {size.x, 0};
    } else {
        // Pinned to the top edge and as wide as the view; the pivot at the top makes extra height
        // extend downwards.
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0.5f, 1};
        content.sizeDelta = {0, size.y};
    }
    content.anchoredPosition = {};
    s.content = &content;
    s.horizontal = horizontal;
    s.vertical = !horizontal;
    return s;
}

}  // namespace sf

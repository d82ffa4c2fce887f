#pragma once
// Shorthands for building UI in code (scene builders, the sandbox, tests). Each
// creates one object (with a RectTransform) under parent, anchored at the parent's
// centre unless changed afterwards, and returns its main component.
#include <string>

#include "engine/core/Math.hpp"

namespace sf {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class Scene;
class ScrollRect;
class Slider;
class Sprite;
class Text;
class Toggle;
class Transform;

Canvas& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);
RectTransform& CreateRect(Transform& parent, const std::string& name, Vec2 position = {}, Vec2 size = {100, 100});
// A rect pinned at one anchor point of its parent (0..1 each way).
RectTransform& CreateAnchoredRect(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
Image& CreateImage(Transform& parent, const std::string& name, Vec2 position, Vec2 size, Color color = Color::White(),
                   const Sprite* sprite = nullptr);
Text& CreateText(Transform& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                 float fontSize = 24, Color color = Color::White());
// An image with a centred label child named "Text" (best fit on).
Button& CreateButton(Transform& parent, const std::string& name, const std::string& label, Vec2 position, Vec2 size,
                     Color color = Color::Rgba8(70, 110, 200));
// A box (the toggle's image), a check mark child "Checkmark" and a label "Label" to its right.
Toggle& CreateToggle(Transform& parent, const std::string& name, const std::string& label, Vec2 position, bool isOn);
// A track, a fill ("Fill") and a handle ("Handle").
Slider& CreateSlider(Transform& parent, const std::string& name, Vec2 position, Vec2 size, float value = 0);
// A box with a text ("Text") and a placeholder ("Placeholder").
InputField& CreateInputField(Transform& parent, const std::string& name, const std::string& placeholder, Vec2 position,
                             Vec2 size);
// A clipped viewport (an image) with a content child "Content" stretched across it.
ScrollRect& CreateScrollView(Transform& parent, const std::string& name, Vec2 position, Vec2 size, bool horizontal);

}  // namespace sf

/*
 * Creates the retention widgets in layers. Box and Label each add one component to a fresh
 * anchored rect, Term puts a Localize on a Label, and TermButton joins a Button with a Term. Badge
 * and MakeWindow are put together from the same pieces. What comes back is a reference or pointer
 * to an object already placed under its parent, so callers go on to adjust it directly.
 */
#include "game/scenes/RetentionUiKit.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace skyfang::retention_ui {

sf::Image& Box(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size, sf::Color c) {
    auto& img = sf::CreateAnchoredRect(parent, name, anchor, pos, size).gameObject().AddComponent<sf::Image>();
    img.color = c;
    // Off by default, so that a decoration laid over a button does not take its presses; a box
    // that must stop presses turns it back on.
    img.raycastTarget = false;
    return img;
}

sf::Text& Label(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                float fontSize, const std::string& text) {
    auto& t = sf::CreateAnchoredRect(parent, name, anchor, pos, size).gameObject().AddComponent<sf::Text>();
    t.fontSize = fontSize;
    t.text = text;
    t.alignment = sf::TextAlign::MiddleCenter;
    t.color = sf::Color::White();
    t.outlineColor = Ink;
    t.raycastTarget = false;
    return t;
}

sf::Text& Term(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
               float fontSize, const std::string& term, const std::string& fallback) {
    auto& t = Label(parent, name, anchor, pos, size, fontSize, fallback);
    // The fallback is already in the text when Localize is added, so there is something to show
    // before the term is applied.
    t.gameObject().AddComponent<sf::Localize>().SetTerm(term);
    return t;
}

sf::Button& Button(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                   sf::Color c) {
    auto& b = sf::CreateButton(parent, name, "", pos, size, c);
    auto* r = b.gameObject().GetComponent<sf::RectTransform>();
    r->SetAnchor(anchor);
    // Set again after the anchor, because the position is measured from it.
    r->anchoredPosition = pos;
    // The factory's own "Text" child is removed, so a caller such as TermButton can add its label
    // without a second one beside it.
    if (auto* label = b.transform().Find("Text")) b.engine().Destroy(label->gameObject());
    return b;
}

sf::Button& TermButton(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                       sf::Color c, const std::string& term, const std::string& fallback, float fontSize) {
    auto& b = Button(parent, name, anchor, pos, size, c);
    // The label is 12 units narrower and 8 lower than the button: a 210 by 74 button gets a 198 by
    // 66 label.
    auto& t = Term(b.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {size.x - 12, size.y - 8}, fontSize, term, fallback);
    t.bold = true;
    t.bestFit = true;
    return b;
}

sf::GameObject& Badge(sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos) {
    auto& dot = Box(parent, "Attention", anchor, pos, {26, 26}, Red);
    Label(dot.transform(), "Mark", {0.5f, 0.5f}, {0, 0}, {26, 26}, 20, "!").bold = true;
    return dot.gameObject();
}

Window MakeWindow(sf::Transform& canvas, const std::string& name, sf::Vec2 size, const std::string& titleTerm,
                  const std::string& titleFallback) {
    auto& dim = Box(canvas, name, {0.5f, 0.5f}, {0, 0}, {0, 0}, sf::Color::Rgba8(8, 10, 24, 160));
    // Stretched over the canvas, which is why the box could be made with a size of zero.
    dim.gameObject().GetComponent<sf::RectTransform>()->Stretch();
    dim.raycastTarget = true;  // nothing behind the window takes a press while it is up
    auto& card = Box(dim.transform(), "Card", {0.5f, 0.5f}, {0, 0}, size, Card);
    card.raycastTarget = true;
    auto& title = Term(card.transform(), "Title", {0.5f, 1}, {0, -36}, {size.x - 40, 50}, 36, titleTerm, titleFallback);
    title.color = Gold;
    title.bold = true;
    // The window starts hidden; the caller shows it through the returned root, and the card goes
    // with it as its child.
    dim.gameObject().SetActive(false);
    return {&dim.gameObject(), &card.transform()};
}

}  // namespace skyfang::retention_ui

/*
 * Builds the hangar's interface pieces from code, each helper resting on a simpler one: Node
 * places a rectangle, Box and Label put an image or a text on it, Term adds translation, and
 * TextButton joins Button with Term. Window stacks a canvas, a dimmer and a card, and returns them
 * together so that the caller can fill the card. CloseCross comes after the card's title has been
 * made, because it may narrow that title. The coin and diamond sprites are painted pixel by pixel
 * on first use and then found again by name.
 */
#include "game/scenes/HangarUiKit.hpp"

#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"

namespace skyfang {

const sf::Color HangarUi::Ink = sf::Color::Rgba8(20, 20, 30);
const sf::Color HangarUi::Card = sf::Color::Rgba8(22, 30, 52, 235);
const sf::Color HangarUi::Gold = sf::Color::Rgba8(255, 214, 64);
const sf::Color HangarUi::Green = sf::Color::Rgba8(67, 160, 71);
const sf::Color HangarUi::Orange = sf::Color::Rgba8(255, 167, 38);
const sf::Color HangarUi::Blue = sf::Color::Rgba8(41, 121, 255);
const sf::Color HangarUi::Grey = sf::Color::Rgba8(96, 108, 130);
// Alpha 150 of 255 covers about 59%, so the scene stays visible behind an open window.
const sf::Color HangarUi::Dim = sf::Color::Rgba8(8, 10, 24, 150);

// The anchor is a single point of the parent, in fractions from its bottom left, and pos is the
// offset from it with y up. An anchor of {0.5, 1} with a negative y therefore hangs down from the
// top edge.
sf::RectTransform& HangarUi::Node(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos,
                                  sf::Vec2 size) {
    return sf::CreateAnchoredRect(parent, name, anchor, pos, size);
}

sf::Image& HangarUi::Box(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                         sf::Color c, const sf::Sprite* sprite) {
    auto& img = Node(name, parent, anchor, pos, size).gameObject().AddComponent<sf::Image>();
    img.color = c;
    img.sprite = sprite;
    // A plain colour must fill its whole rectangle; only a picture needs its proportions kept.
    img.preserveAspect = sprite != nullptr;
    // Decoration lets presses through to what lies beneath. A box that must stop them has to turn
    // this back on, as Window does.
    img.raycastTarget = false;
    return img;
}

sf::Text& HangarUi::Label(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                          float fontSize, const std::string& text) {
    auto& t = Node(name, parent, anchor, pos, size).gameObject().AddComponent<sf::Text>();
    t.fontSize = fontSize;
    t.text = text;
    t.alignment = sf::TextAlign::MiddleCenter;
    t.color = sf::Color::White();
    t.outlineColor = Ink;
    t.raycastTarget = false;
    return t;
}

sf::Text& HangarUi::Term(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                         float fontSize, const std::string& term, const std::string& fallback) {
    // The fallback goes in as ordinary text first, so the label has something to show before the
    // term is set.
    auto& t = Label(name, parent, anchor, pos, size, fontSize, fallback);
    t.gameObject().AddComponent<sf::Localize>().SetTerm(term);
    return t;
}

sf::Button& HangarUi::Button(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos,
                             sf::Vec2 size, sf::Color c) {
    auto& b = sf::CreateButton(parent, name, "", pos, size, c);
    // CreateButton takes no anchor, so it is set afterwards, and the position is written again to
    // count from the new anchor.
    auto* r = b.gameObject().GetComponent<sf::RectTransform>();
    r->SetAnchor(anchor);
    r->anchoredPosition = pos;
    // The factory's own caption is removed. TextButton adds one named "Label" instead, and
    // CloseCross adds an "X".
    if (auto* label = b.transform().Find("Text")) scene.engine().Destroy(label->gameObject());
    return b;
}

sf::Button& HangarUi::TextButton(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos,
                                 sf::Vec2 size, sf::Color c, const std::string& term, const std::string& fallback,
                                 float fontSize) {
    auto& b = Button(name, parent, anchor, pos, size, c);
    // The label leaves 8 units free at each side and 4 above and below: a 300 by 70 button gets
    // 284 by 62. With bestFit a long translation shrinks to stay inside.
    auto& t = Term("Label", b.transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 16, size.y - 8}, fontSize, term, fallback);
    t.bold = true;
    t.bestFit = true;
    return b;
}

HangarUi::Modal HangarUi::Window(const std::string& name, sf::Vec2 cardSize, int queueOrder) {
    sf::Canvas& canvas = sf::CreateCanvas(scene, name, ModalWindow::SortingOrder);
    // Closed from the start: a window built outside a construction scope never opens for a moment.
    canvas.gameObject().SetActive(false);
    // The zero size is only a placeholder until Stretch makes the dimmer fill the canvas.
    auto& dim = Box("Dim", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0}, Dim);
    dim.gameObject().GetComponent<sf::RectTransform>()->Stretch();
    dim.raycastTarget = true;  // nothing behind it takes a press while it is up
    auto& card = Box("Card", dim.transform(), {0.5f, 0.5f}, {0, 0}, cardSize, Card);
    card.raycastTarget = true;
    // The card is a child of the dimmer, so both show and hide with the canvas that carries the
    // ModalWindow. The result refers to objects in the scene and is of use only while they exist.
    return {MakeWindow(canvas.gameObject(), name, queueOrder), dim.transform(), card.transform()};
}

// The id and the queue order are written after the component is added, so code that runs during
// AddComponent can't see them yet.
ModalWindow& HangarUi::MakeWindow(sf::GameObject& obj, const std::string& id, int queueOrder) {
    auto& window = obj.AddComponent<ModalWindow>();
    window.id = id;
    window.queueOrder = queueOrder;
    return window;
}

namespace {

// CloseCross places the cross with these two values and KeepTitleClear reserves room by them, so a
// change moves both together.
constexpr float CrossSide = 48;
constexpr float CrossMargin = 8;  // from the card's top and right edges

// A "Title" along the card's top made before the cross is narrowed (kept centred) so its
// text never runs under the cross; a long translation is drawn smaller instead.
void KeepTitleClear(sf::Transform& card) {
    auto* title = card.Find("Title");
    auto* text = title ? title->gameObject().GetComponent<sf::Text>() : nullptr;
    auto* rect = title ? title->gameObject().GetComponent<sf::RectTransform>() : nullptr;
    auto* cardRect = card.gameObject().GetComponent<sf::RectTransform>();
    // The sums below hold only for a title pinned to the middle of the card's top edge; any other
    // layout is left alone.
    if (!text || !rect || !cardRect || rect->anchorMin != sf::Vec2{0.5f, 1} || rect->anchorMax != rect->anchorMin)
        return;
    const sf::Vec2 size = rect->sizeDelta;
    // With a centred pivot, a title 50 high at y -40 spans -15 to -65. The cross spans -8 to -56,
    // so the two share rows and the width has to be checked.
    const float top = rect->anchoredPosition.y + size.y * (1 - rect->pivot.y);  // from the card's top, y up
    const float bottom = top - size.y;
    if (bottom >= -CrossMargin || top <= -(CrossMargin + CrossSide)) return;  // above or below the cross
    const float gap = 4;
    // Half the width that can stay centred without reaching the cross. A 520 wide card with the
    // title at x 0 gives 260 - 8 - 48 - 4 = 200, so a 480 wide title is cut to 400. An offset to
    // either side reduces it further.
    const float half = cardRect->Size().x / 2 - CrossMargin - CrossSide - gap - std::abs(rect->anchoredPosition.x);
    // A title that already fits keeps its size, and so does one on a card too narrow to leave any
    // room.
    if (size.x / 2 <= half || half <= 0) return;
    rect->sizeDelta.x = 2 * half;
    text->bestFit = true;
}

}  // namespace

sf::Button& HangarUi::CloseCross(Modal& modal) {
    // Inside the card's corner: hanging over the edge it looked misplaced and could leave the screen.
    const float at = -(CrossMargin + CrossSide / 2);
    // The centre sits 32 units in from the top right corner, which leaves the 8 unit margin on
    // both edges.
    auto& b = Button("Close", modal.card, {1, 1}, {at, at}, {CrossSide, CrossSide}, sf::Color::Rgba8(200, 60, 60));
    Label("X", b.transform(), {0.5f, 0.5f}, {0, 0}, {CrossSide, CrossSide}, 28, "X").bold = true;
    KeepTitleClear(modal.card);
    // The click handler captures the window itself, not the Modal, which is a small bundle of
    // references that may be gone by the time of a press.
    ModalWindow* w = &modal.window;
    b.onClick.Subscribe(*w, [w] { w->Close(); });
    return b;
}

namespace {

// A round sprite drawn once by code; `paint` colours the pixels inside the circle.
template <class Paint>
const sf::Sprite* RoundSprite(sf::Engine& engine, const char* name, Paint paint) {
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    // Once stored, a sprite is not painted again, so `paint` must give the same picture for the
    // same name.
    if (auto* s = g->Sprites().Find(name)) return s;
    const int n = 32;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            // Offsets run from -15.5 to 15.5 about the middle of the 32 pixel square, with
            // negative dy towards the top. Pixels that `paint` leaves untouched stay transparent.
            paint(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f, p);
        }
    return &g->Sprites().Add(name, n, n, std::move(px));
}

}  // namespace

const sf::Sprite* HangarCoinSprite(sf::Engine& engine) {
    return RoundSprite(engine, "HangarCoin", [](float dx, float dy, uint8_t* p) {
        const float d = std::hypot(dx, dy);
        if (d > 15.5f) return;
        // Two darker bands: the outer edge, 3 pixels wide, and a thin inner ring between radius 7
        // and 8.5.
        const bool rim = d > 12.5f || (d > 7 && d < 8.5f);
        p[0] = rim ? 214 : 255;
        p[1] = rim ? 150 : 206;
        p[2] = rim ? 20 : 60;
        p[3] = 255;
    });
}

// A cut gem: a diamond outline, lighter facets at the top.
const sf::Sprite* HangarDiamondSprite(sf::Engine& engine) {
    return RoundSprite(engine, "HangarDiamond", [](float dx, float dy, uint8_t* p) {
        const float top = -6;  // the girdle line
        bool inside;
        // Above the girdle the half width shrinks by 0.7 per row, from 15 to about 10 at the flat
        // top.
        if (dy < top) inside = dy >= -13 && std::abs(dx) <= 15 - (top - dy) * 0.7f;
        else inside = std::abs(dx) <= 15 * (1 - (dy - top) / 21.0f);
        if (!inside) return;
        const bool upper = dy < top;
        // The middle facet is 5 to each side above the girdle and narrows by 0.2 per row below it,
        // to 2.9 at dy 4.5.
        const bool facet = std::abs(dx) < 5 + (upper ? 0 : (dy - top) * -0.2f);
        p[0] = upper ? (facet ? 190 : 120) : (facet ? 90 : 40);
        p[1] = upper ? (facet ? 240 : 210) : (facet ? 190 : 150);
        p[2] = 255;
        p[3] = 255;
    });
}

}  // namespace skyfang

// The book of dragons: its button in the hangar's left column (y280, with the
// attention mark), its window (a 6-wide grid of entries on the left, the selected
// dragon's picture, name and description on the right) and its entry template.
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/BookOfDragons.hpp"
#include "game/hangar/ItemBookOfDragons.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/scenes/HangarUiKit.hpp"
#include "game/scenes/MergeShopWindows.hpp"

namespace skyfang {
namespace {

// The grid's layout comes from these three values: MakeEntry places entries by them and BuildBook
// derives the list's width from them, so a change here moves the window's right side too.
constexpr int Columns = 6;
constexpr sf::Vec2 EntrySize{86, 108};
constexpr float Gap = 6;

// An entry places itself by its place among its siblings, and grows the list to hold it.
sf::GameObject& MakeEntry(sf::Scene& scene, sf::Transform* parent) {
    HangarUi ui{scene};
    // The new entry is not yet a child, so the count is its own index. Places are fixed when
    // entries are made, so they have to be added in order: removing one would leave its hole and
    // make the next index repeat a used place.
    const int i = parent ? static_cast<int>(parent->Children().size()) : 0;
    // Half the size is added because positions are centres. Entry 7 has column 1 and row 1, so x =
    // 6 + 43 + 92 = 141 and y = -(6 + 54 + 114) = -174.
    const float x = Gap + EntrySize.x / 2 + static_cast<float>(i % Columns) * (EntrySize.x + Gap);
    const float y = -(Gap + EntrySize.y / 2 + static_cast<float>(i / Columns) * (EntrySize.y + Gap));
    sf::Transform* holder = parent;
    sf::GameObject* root = nullptr;
    // Without a parent the entry still needs something to hang from, so a bare scene object is
    // made and becomes the result in place of the frame.
    if (!holder) {
        root = &scene.CreateObject(ItemBookOfDragons::TemplateName);
        holder = &root->transform();
    }
    auto& frame = ui.Button(ItemBookOfDragons::TemplateName, *holder, {0, 1}, {x, y}, EntrySize, sf::Color::Rgba8(60, 74, 110));
    auto& item = frame.gameObject().AddComponent<ItemBookOfDragons>();
    auto& ft = frame.transform();
    ui.Box("Inner", ft, {0.5f, 0.5f}, {0, 0}, EntrySize - sf::Vec2{8, 8}, HangarUi::Card);
    // The horns are made before the icon and share its centre, so the slightly larger faint
    // picture lies behind it.
    auto& horns = ui.Box("BackIcon", ft, {0.5f, 1}, {0, -38}, {66, 66}, sf::Color::Rgba8(255, 255, 255, 70));
    horns.preserveAspect = true;
    auto& icon = ui.Box("Icon", ft, {0.5f, 1}, {0, -38}, {62, 62}, sf::Color::White());
    icon.preserveAspect = true;
    auto& lock = ui.Box("LockIcon", ft, {0.5f, 1}, {0, -38}, {62, 62}, sf::Color::Rgba8(0, 0, 0, 150));
    ui.Box("Shackle", lock.transform(), {0.5f, 0.5f}, {0, 10}, {24, 22}, sf::Color::Rgba8(0, 0, 0, 0));
    ui.Box("Body", lock.transform(), {0.5f, 0.5f}, {0, -6}, {32, 24}, sf::Color::Rgba8(150, 160, 180));
    // The three bars join into an arch: the sides reach 12.5 to the left and right, which is the
    // width of the 25 wide top, and their lower ends run 2 units into the body.
    ui.Box("ShackleLeft", lock.transform(), {0.5f, 0.5f}, {-10, 12}, {5, 16}, sf::Color::Rgba8(150, 160, 180));
    ui.Box("ShackleRight", lock.transform(), {0.5f, 0.5f}, {10, 12}, {5, 16}, sf::Color::Rgba8(150, 160, 180));
    ui.Box("ShackleTop", lock.transform(), {0.5f, 0.5f}, {0, 20}, {25, 5}, sf::Color::Rgba8(150, 160, 180));
    auto& label = ui.Label("Label", ft, {0.5f, 0}, {0, 20}, {EntrySize.x - 8, 30}, 14);
    label.wrap = true;
    label.bestFit = true;
    label.minFontSize = 9;
    // No term is set here, unlike in HangarUi::Term, because the name differs from entry to entry.
    label.gameObject().AddComponent<sf::Localize>();
    item.backIcon = horns;
    item.icon = icon;
    item.shadow = frame;
    item.lockIcon = lock.gameObject();
    item.label = label;
    if (parent) {
        if (auto* content = parent->gameObject().GetComponent<sf::RectTransform>()) {
            // Rows are counted up to this entry: entry 7 gives 2 rows and a height of 6 + 2 * 114
            // = 234. The max keeps a content that is already taller from shrinking.
            const float rows = static_cast<float>(i / Columns + 1);
            content->sizeDelta.y = std::max(content->sizeDelta.y, Gap + rows * (EntrySize.y + Gap));
        }
        return frame.gameObject();
    }
    return *root;
}

}  // namespace

// A left-column button: a picture and a caption under it.
sf::Button& ColumnButton(HangarUi& ui, sf::Transform& main, const std::string& name, float top, const sf::Sprite* picture,
                         const std::string& term, const std::string& fallback) {
    // The position is a centre, so adding half the height makes top the distance down to the upper
    // edge. The book at 280 covers 280 to 352, and the shop at 200 ends at 272, 8 units above it.
    auto& b = ui.Button(name, main, {0, 1}, {46, -(top + 36)}, {72, 72}, sf::Color::Rgba8(44, 62, 110));
    auto& pic = ui.Box("Picture", b.transform(), {0.5f, 1}, {0, -25}, {44, 44}, sf::Color::White(), picture);
    pic.preserveAspect = true;
    auto& caption = ui.Term("Caption", b.transform(), {0.5f, 0}, {0, 11}, {70, 18}, 14, term, fallback);
    caption.bold = true;
    caption.bestFit = true;
    caption.minFontSize = 9;
    return b;
}

// Returns the dot's object, so hiding it takes the "!" along, which is its child.
sf::GameObject& AttentionMark(HangarUi& ui, sf::Transform& button) {
    // Centred 6 units inside the corner with a half size of 12, the dot sticks out 6 units past
    // the button's top and right edges.
    auto& dot = ui.Box("Attention", button, {1, 1}, {-6, -6}, {24, 24}, sf::Color::Rgba8(230, 40, 40));
    ui.Label("Mark", dot.transform(), {0.5f, 0.5f}, {0, 0}, {24, 24}, 18, "!").bold = true;
    return dot.gameObject();
}

BookOfDragons& BuildBook(HangarUi& ui, sf::Transform& main, MergeController& controller) {
    sf::Engine& engine = ui.scene.engine();
    // Templates belong to the engine, not to this scene, so the name may already be there when the
    // hangar is built again. MakeEntry is given its scene on each call and keeps none from here.
    if (!engine.templates().Has(ItemBookOfDragons::TemplateName))
        engine.templates().Register(ItemBookOfDragons::TemplateName, MakeEntry);
    // The controller sits on an object of its own, since the window starts closed and should not
    // decide whether the controller runs.
    auto& book = ui.scene.CreateObject("BookOfDragons").AddComponent<BookOfDragons>();
    auto* g = engine.Get<sf::Graphics>();
    // The picture stays null without graphics or without that sprite; ColumnButton passes it on to
    // Box, where null is the default.
    const sf::Sprite* picture = g ? g->Sprites().Find("Pip") : nullptr;
    auto& open = ColumnButton(ui, main, "BookButton", 280, picture, "Hangar Book Button", "Book");
    book.openButton = open;
    book.attention = AttentionMark(ui, open.transform());

    auto m = ui.Window("BookOfDragons", {900, 560}, ModalWindow::OrderDefault);
    sf::Transform& ct = m.card;
    ui.Term("Title", ct, {0.5f, 1}, {0, -36}, {600, 46}, 34, "Hangar Book Title", "BOOK OF DRAGONS").color = HangarUi::Gold;
    // One gap before each column and one after the last: 6 * 92 + 6 = 558.
    const float listWidth = Columns * (EntrySize.x + Gap) + Gap;
    sf::ScrollRect& list = sf::CreateScrollView(ct, "Entries", {0, 0}, {listWidth, 470}, false);
    auto* lr = list.gameObject().GetComponent<sf::RectTransform>();
    // The list is moved to the card's bottom-left corner. The anchor is set before the position,
    // which is measured from it; half the size plus 20 leaves a margin of 20 at the left and the
    // bottom.
    lr->SetAnchor({0, 0});
    lr->anchoredPosition = {20 + listWidth / 2, 20 + 235};
    // Entries belong under the scroll content, not under the list itself, because MakeEntry grows
    // the height of its direct parent.
    book.parentItems = list.content.Get()->gameObject();

    // The list ends at 578 and the card's margin starts at 880, so the middle of what is left is
    // 578 + 151 = 729. The name and the description are at most 300 wide to fit those 302 units.
    const float rightX = 20 + listWidth + (900 - 40 - listWidth) / 2;  // centre of the right side, from the left edge
    auto& glow = ui.Box("IconBack", ct, {0, 1}, {rightX, -190}, {220, 220}, sf::Color::Rgba8(255, 214, 64, 30));
    glow.raycastTarget = false;
    auto& icon = ui.Box("Icon", ct, {0, 1}, {rightX, -190}, {200, 200}, sf::Color::White());
    icon.preserveAspect = true;
    book.icon = icon;
    auto& name = ui.Label("DragonName", ct, {0, 1}, {rightX, -322}, {300, 40}, 28);
    name.bold = true;
    name.bestFit = true;
    name.color = HangarUi::Gold;
    book.dragonName = name;
    auto& description = ui.Label("Description", ct, {0, 1}, {rightX, -400}, {290, 100}, 20);
    description.wrap = true;
    description.bestFit = true;
    description.minFontSize = 12;
    book.description = description;
    // This comes after the title is made, because CloseCross can only narrow a "Title" that is
    // already on the card.
    book.closeWindow = ui.CloseCross(m);
    book.window = m.window;
    book.mergeController = controller;
    return book;
}

}  // namespace skyfang

// The mini shop: its button in the hangar's left column (y200), its window (a tab bar
// and a scrolling grid of four cards a row) and its card template.
#include <algorithm>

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
#include "game/hangar/MergeController.hpp"
#include "game/hangar/MiniShop.hpp"
#include "game/hangar/MiniShopItem.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/scenes/HangarUiKit.hpp"
#include "game/scenes/MergeShopWindows.hpp"

namespace skyfang {
namespace {

// MakeCard and the list's width in BuildMiniShop both use these values, so the grid and its frame
// change together.
constexpr int Columns = 4;
constexpr sf::Vec2 CardSize{200, 250};
constexpr float Gap = 10;

// Builds one card under the given list, or under a new bare object when there is none, and hands
// its parts to the Item component. The texts that differ from card to card are left empty.
sf::GameObject& MakeCard(sf::Scene& scene, sf::Transform* parent) {
    HangarUi ui{scene};
    sf::Engine& engine = scene.engine();
    // Counted before the card is added, so this is the card's own index. Cards do not move later,
    // so the list has to be filled in order.
    const int i = parent ? static_cast<int>(parent->Children().size()) : 0;
    // Card 5 is in column 1 of row 1: x = 10 + 100 + 210 = 320 and y = -(10 + 125 + 260) = -395,
    // both measured to the card's centre from the list's top-left corner.
    const float x = Gap + CardSize.x / 2 + static_cast<float>(i % Columns) * (CardSize.x + Gap);
    const float y = -(Gap + CardSize.y / 2 + static_cast<float>(i / Columns) * (CardSize.y + Gap));
    sf::Transform* holder = parent;
    sf::GameObject* root = nullptr;
    if (!holder) {
        root = &scene.CreateObject(Item::TemplateName);
        holder = &root->transform();
    }
    auto& card = ui.Box(Item::TemplateName, *holder, {0, 1}, {x, y}, CardSize, sf::Color::Rgba8(40, 54, 90));
    auto& item = card.gameObject().AddComponent<Item>();
    auto& ct = card.transform();
    // Shifted 24 to the right of the middle, the name starts at 54 and clears the level badge,
    // which ends at 43.
    auto& name = ui.Label("Name", ct, {0.5f, 1}, {24, -22}, {140, 30}, 17);
    name.bestFit = true;
    name.minFontSize = 10;
    name.bold = true;
    name.gameObject().AddComponent<sf::Localize>();
    item.Name = name;
    auto& badge = ui.Box("LevelBadge", ct, {0, 1}, {24, -24}, {38, 38}, HangarUi::Gold);
    auto& level = ui.Label("Level", badge.transform(), {0.5f, 0.5f}, {0, 0}, {38, 34}, 20);
    level.bold = true;
    level.color = HangarUi::Ink;
    item.Level = level;
    auto& horns = ui.Box("Horns", ct, {0.5f, 1}, {0, -96}, {108, 108}, sf::Color::Rgba8(255, 255, 255, 90));
    horns.preserveAspect = true;
    item.HornsImage = horns;
    auto& skin = ui.Box("SkinImage", ct, {0.5f, 1}, {0, -96}, {100, 100}, sf::Color::White());
    skin.preserveAspect = true;
    item.SkinImage = skin;

    // The lock is a plain box and not a button, despite its name. It is made after the pictures
    // and is larger than they are, so it dims them, and its bars and hint are children that vanish
    // with it.
    auto& lock = ui.Box("LockBttn", ct, {0.5f, 1}, {0, -96}, {190, 110}, sf::Color::Rgba8(10, 14, 30, 170));
    ui.Box("Body", lock.transform(), {0.5f, 0.5f}, {0, 8}, {34, 26}, sf::Color::Rgba8(150, 160, 180));
    ui.Box("ShackleLeft", lock.transform(), {0.5f, 0.5f}, {-11, 27}, {5, 16}, sf::Color::Rgba8(150, 160, 180));
    ui.Box("ShackleRight", lock.transform(), {0.5f, 0.5f}, {11, 27}, {5, 16}, sf::Color::Rgba8(150, 160, 180));
    ui.Box("ShackleTop", lock.transform(), {0.5f, 0.5f}, {0, 35}, {27, 5}, sf::Color::Rgba8(150, 160, 180));
    auto& hint = ui.Term("Hint", lock.transform(), {0.5f, 0}, {0, 18}, {184, 26}, 15, "Hangar Mini Shop Locked",
                         "Merge to unlock");
    hint.bestFit = true;
    hint.minFontSize = 9;
    item.lockBttn = lock.gameObject();

    auto& sale = ui.Box("Discount", ct, {1, 1}, {-36, -62}, {60, 24}, sf::Color::Rgba8(230, 60, 60));
    auto& saleText = ui.Term("Text", sale.transform(), {0.5f, 0.5f}, {0, 0}, {58, 22}, 14, "Hangar Mini Shop Sale", "SALE");
    saleText.bold = true;
    saleText.bestFit = true;
    saleText.minFontSize = 8;
    item.discount = sale.gameObject();

    // The diamond and the free button share a row: 8 to 96 and 104 to 192 of the card's 200, with
    // 8 units between them.
    auto& diamond = ui.Button("DiamondBttn", ct, {0, 0}, {52, 78}, {88, 40}, HangarUi::Blue);
    ui.Box("Diamond", diamond.transform(), {0, 0.5f}, {18, 0}, {26, 26}, sf::Color::White(), HangarDiamondSprite(engine));
    auto& dprice = ui.Label("Price", diamond.transform(), {1, 0.5f}, {-26, 0}, {52, 34}, 20);
    dprice.bold = true;
    item.diamondBttn = diamond;
    item.diamondLabel = dprice;
    auto& ad = ui.TextButton("AdBttn", ct, {1, 0}, {-52, 78}, {88, 40}, HangarUi::Green, "Hangar Mini Shop Free", "FREE", 18);
    item.adBttn = ad;

    // An empty node wraps the buy button at the same size, so the item holds two things: the
    // node's object to show or hide the whole row, and the button inside it to press.
    auto& unlocked = ui.Node("UnlockBttn", ct, {0.5f, 0}, {0, 32}, {184, 46});
    auto& buy = ui.Button("BuyBttn", unlocked.transform(), {0.5f, 0.5f}, {0, 0}, {184, 46}, HangarUi::Orange);
    ui.Box("Coin", buy.transform(), {0, 0.5f}, {24, 0}, {30, 30}, sf::Color::White(), HangarCoinSprite(engine));
    auto& price = ui.Label("Price", buy.transform(), {0.5f, 0.5f}, {16, 0}, {130, 40}, 24);
    price.bold = true;
    item.unlockBttn = unlocked.gameObject();
    item.BuyBttn = buy;
    item.Price = price;
    if (parent) {
        if (auto* content = parent->gameObject().GetComponent<sf::RectTransform>()) {
            // Rows needed up to this card: card 5 gives 2 rows and a height of 10 + 2 * 260 = 530,
            // more than the 440 of the view, so the list scrolls. The height only grows here.
            const float rows = static_cast<float>(i / Columns + 1);
            content->sizeDelta.y = std::max(content->sizeDelta.y, Gap + rows * (CardSize.y + Gap));
        }
        return card.gameObject();
    }
    // Without a parent the result is the bare holder with the card as its child, so the Item has
    // to be looked for below it.
    return *root;
}

}  // namespace

MiniShop& BuildMiniShop(HangarUi& ui, sf::Transform& main, MergeController& controller, ShopController& shop) {
    sf::Engine& engine = ui.scene.engine();
    // Registered once per engine, as a second build of the hangar would find the name already
    // taken.
    if (!engine.templates().Has(Item::TemplateName)) engine.templates().Register(Item::TemplateName, MakeCard);
    auto& mini = ui.scene.CreateObject("MiniShop").AddComponent<MiniShop>();
    auto* g = engine.Get<sf::Graphics>();
    const sf::Sprite* picture = g ? g->Sprites().Find("Ember") : nullptr;
    // The button goes into the hangar's main panel through the book's ColumnButton, so both column
    // buttons look alike. Only the book's gets an attention mark.
    mini.buttonShopOpen = ColumnButton(ui, main, "MiniShopButton", 200, picture, "Hangar Mini Shop Button", "Shop");

    auto m = ui.Window("MiniShop", {900, 560}, ModalWindow::OrderDefault);
    sf::Transform& ct = m.card;
    ui.Term("Title", ct, {0.5f, 1}, {0, -34}, {600, 44}, 32, "Hangar Mini Shop Title", "DRAGON SHOP").color =
        HangarUi::Gold;
    // One tab: the dragons (the tab bar keeps room for more).
    auto& tabButton = ui.Button("TabDragons", ct, {0, 1}, {110, -86}, {180, 40}, HangarUi::Grey);
    // The shade is made before the label, so it darkens the tab's colour and not its text. The tab
    // keeps the node's object to switch the shade as a whole.
    auto& shadow = ui.Node("TabShadow", tabButton.transform(), {0.5f, 0.5f}, {0, 0}, {180, 40});
    ui.Box("Dark", shadow.transform(), {0.5f, 0.5f}, {0, 0}, {180, 40}, sf::Color::Rgba8(0, 0, 0, 90));
    ui.Term("Label", tabButton.transform(), {0.5f, 0.5f}, {0, 0}, {170, 36}, 20, "Hangar Mini Shop Tab Coins", "DRAGONS")
        .bold = true;
    // Four columns and their gaps take 850, and 8 more are spare at the right. The resulting 858
    // leaves 21 units on either side of the 900 wide card.
    const float listWidth = Columns * (CardSize.x + Gap) + Gap + 8;
    sf::ScrollRect& list = sf::CreateScrollView(ct, "Items", {0, 0}, {listWidth, 440}, false);
    auto* lr = list.gameObject().GetComponent<sf::RectTransform>();
    // Anchored to the middle of the card's bottom edge before the position is set; half the height
    // plus 20 keeps the list 20 above that edge.
    lr->SetAnchor({0.5f, 0});
    lr->anchoredPosition = {0, 20 + 220};
    // A tab ties together its button, its shade and the list it stands for. A further tab would
    // need all three, in this order.
    mini.tabs.push_back({tabButton, shadow.gameObject(), list.gameObject()});
    // Cards go under the scroll content, because MakeCard counts its parent's children and grows
    // that parent's height.
    mini.parent = list.content.Get()->gameObject();
    mini.shopWindow = m.window;
    // The returned button is not kept, as the cross closes the window by itself. It follows the
    // title so that the title can be narrowed.
    ui.CloseCross(m);
    mini.shop = shop;
    mini.mergeController = controller;
    return mini;
}

}  // namespace skyfang

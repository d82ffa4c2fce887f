// The hangar's interface: the balance at the top, the showcase's name and description
// at the right, the buy button (level and price) at the bottom centre, the play button
// at the bottom right, the trash at the bottom left and the new-level panel over all.
// The left column and the top corners stay free for the other hangar windows' buttons.
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/hangar/Trash.hpp"
#include "game/hangar/TrashView.hpp"
#include "game/scenes/HangarUiKit.hpp"
#include "game/scenes/MergeScene.hpp"
#include "game/scenes/MergeShopWindows.hpp"

namespace skyfang {
namespace {

using Ui = HangarUi;
const sf::Color Card = HangarUi::Card;
const sf::Color Gold = HangarUi::Gold;

// The caller gets the mark's object, not its image, so that the whole mark with its "!" can be
// shown or hidden at once.
sf::GameObject& RedPoint(Ui& ui, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos) {
    auto& dot = ui.Box("RedPoint", parent, anchor, pos, {26, 26}, sf::Color::Rgba8(230, 40, 40));
    ui.Label("Mark", dot.transform(), {0.5f, 0.5f}, {0, 0}, {26, 26}, 20, "!").bold = true;
    return dot.gameObject();
}

// The money text sits 22 right of the middle to clear the coin: in the 280 wide card the coin
// covers 16 to 60 and the text 62 to 262. A wider text box would run under the coin or out of the
// card.
void BuildBalance(Ui& ui, sf::Transform& main, ShopController& shop, const sf::Sprite* coin) {
    auto& back = ui.Box("Balance", main, {0.5f, 1}, {0, -42}, {280, 64}, Card);
    ui.Box("Coin", back.transform(), {0, 0.5f}, {38, 0}, {44, 44}, sf::Color::White(), coin);
    auto& money = ui.Label("MoneyText", back.transform(), {0.5f, 0.5f}, {22, 0}, {200, 56}, 40);
    money.bold = true;
    // The label is created without text; the shop gets it here and is the one to write the
    // balance.
    shop.moneyText = money;
    // Over the field: anchored at the centre, where the world view is centred.
    ui.Term("MergeHint", main, {0.5f, 0.5f}, {-120, 264}, {640, 30}, 20, "Hangar Merge Hint",
            "Drag a dragon onto its twin to merge them")
        .color = sf::Color::Rgba8(200, 215, 255);
}

// Only the frame of the button is made here. The level and the price are empty labels handed to
// the shop together with the button, and no press is subscribed in this builder.
void BuildBuyButton(Ui& ui, sf::Transform& main, MergeController& controller, ShopController& shop,
                    const sf::Sprite* coin) {
    auto& buy = ui.Button("BuyButton", main, {0.5f, 0}, {0, 128}, {330, 112}, sf::Color::Rgba8(255, 167, 38));
    auto& bt = buy.transform();
    ui.Term("BuyTitle", bt, {0.5f, 1}, {0, -22}, {300, 34}, 26, "Hangar Buy", "BUY DRAGON").bold = true;
    auto& level = ui.Label("LevelText", bt, {0, 0.5f}, {70, -14}, {120, 44}, 34);
    level.bold = true;
    ui.Box("Coin", bt, {0.5f, 0.5f}, {10, -14}, {38, 38}, sf::Color::White(), coin);
    auto& cost = ui.Label("CostText", bt, {1, 0.5f}, {-78, -14}, {120, 44}, 34);
    cost.bold = true;
    shop.buyButton = buy;
    shop.levelText = level;
    shop.costText = cost;
    // The mark is centred 8 pixels inside the corner and is 26 wide, so it sticks out by 5 on both
    // sides. It is appended to a list, which lets other builders add marks for the controller to
    // handle together.
    controller.redPoints.emplace_back(RedPoint(ui, bt, {1, 1}, {-8, -8}));
}

// The button goes to the shop and not to the merge controller, so a change to what a press does
// belongs there.
void BuildPlayButton(Ui& ui, sf::Transform& main, ShopController& shop) {
    auto& play = ui.Button("ButtonStart", main, {1, 0}, {-150, 128}, {250, 112}, sf::Color::Rgba8(67, 160, 71));
    ui.Term("PlayText", play.transform(), {0.5f, 0.5f}, {0, 0}, {240, 100}, 46, "Hangar Play", "PLAY").bold = true;
    shop.buttonStart = play;
}

// Name and description are left blank and given to the merge controller, while the title and the
// hint are fixed terms. The description may wrap: its box is 44 high at size 20, which is room for
// two lines.
void BuildShowcaseLabels(Ui& ui, sf::Transform& main, MergeController& controller) {
    // Above the pedestal: anchored at the centre, where the world view is centred.
    auto& card = ui.Box("ShowcaseCard", main, {0.5f, 0.5f}, {435, 230}, {370, 170}, Card);
    auto& ct = card.transform();
    ui.Term("ShowcaseTitle", ct, {0.5f, 1}, {0, -18}, {350, 28}, 20, "Hangar Showcase", "YOUR ARENA DRAGON").color = Gold;
    auto& name = ui.Label("Name", ct, {0.5f, 1}, {0, -52}, {350, 38}, 30);
    name.bold = true;
    auto& description = ui.Label("Description", ct, {0.5f, 0}, {0, 64}, {350, 44}, 20);
    description.wrap = true;
    controller.name = name;
    controller.description = description;
    ui.Term("ShowcaseHint", ct, {0.5f, 0}, {0, 22}, {350, 28}, 18, "Hangar Showcase Hint", "Drop a dragon here to fly it")
        .color = sf::Color::Rgba8(170, 190, 235);
}

void BuildTrash(Ui& ui, sf::Transform& main) {
    // The area is fully transparent yet takes pointer hits, so the target for a drop is the whole
    // 130 x 130 square and not just the drawn bin. Trash sits on this object; the drawing is on a
    // child, which can be animated without moving the target.
    auto& area = ui.Box("Trash", main, {0, 0}, {100, 140}, {130, 130}, sf::Color::Rgba8(0, 0, 0, 0));
    area.raycastTarget = true;
    area.gameObject().AddComponent<Trash>();
    auto& at = area.transform();
    auto& anim = ui.Node("Animator", at, {0.5f, 0.5f}, {0, 0}, {130, 130});
    anim.gameObject().AddComponent<sf::Animator>();
    auto& view = anim.gameObject().AddComponent<TrashView>();
    view.animator = anim.gameObject().GetComponent<sf::Animator>();
    auto& body = ui.Box("Bin", anim.transform(), {0.5f, 0.5f}, {0, -14}, {76, 84}, sf::Color::Rgba8(120, 132, 150));
    // Three grooves at x -20, 0 and 20 from the bin's middle.
    for (int i = -1; i <= 1; ++i)
        ui.Box("Groove", body.transform(), {0.5f, 0.5f}, {static_cast<float>(i) * 20, 0}, {8, 62},
               sf::Color::Rgba8(80, 90, 108));
    // The hinge is an empty node at the bin's upper left, and the lid hangs 44 to its right with a
    // width of 92, so its left end lies at the hinge. Turning the node swings the lid about that
    // end; turning the lid itself would spin it about its middle. The handle shares the hinge and
    // moves along.
    auto& lid = ui.Node("LidHinge", anim.transform(), {0.5f, 0.5f}, {-44, 34}, {0, 0});
    ui.Box("Lid", lid.transform(), {0.5f, 0.5f}, {44, 0}, {92, 14}, sf::Color::Rgba8(150, 162, 180));
    ui.Box("Handle", lid.transform(), {0.5f, 0.5f}, {44, 10}, {26, 8}, sf::Color::Rgba8(150, 162, 180));
    view.lid = lid.gameObject();
    view.body = body.gameObject();
    // One line, drawn smaller when a translation is long: a second line would fall under the banner.
    auto& label = ui.Term("TrashText", at, {0.5f, 0}, {0, -3}, {184, 24}, 18, "Hangar Trash", "Drop to remove");
    label.wrap = false;
    label.bestFit = true;
}

// The panel hangs from the canvas and not from the main node, so it stays up even if mainCanvas is
// hidden.
void BuildUnlockedPanel(Ui& ui, sf::Transform& canvas, MergeController& controller) {
    auto& panel = ui.Box("UnlockedPanel", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0}, sf::Color::Rgba8(8, 10, 24, 150));
    // The zero size given above is only a start: stretching makes the panel cover the whole
    // canvas, whatever the screen's shape.
    panel.gameObject().GetComponent<sf::RectTransform>()->Stretch();
    panel.raycastTarget = true;  // nothing behind it takes a press while it is up
    auto& card = ui.Box("Card", panel.transform(), {0.5f, 0.5f}, {0, 10}, {520, 540}, Card);
    auto& ct = card.transform();
    ui.Term("Title", ct, {0.5f, 1}, {0, -44}, {500, 56}, 40, "Hangar New Dragon", "NEW DRAGON!").color = Gold;
    ui.Box("Glow", ct, {0.5f, 0.5f}, {0, 40}, {270, 270}, sf::Color::Rgba8(255, 214, 64, 22));
    // Glow and model holder share the same centre, the glow being 20 larger, so a rim of it shows
    // around the 250 square where the model goes. The holder is created empty and passed to the
    // controller.
    auto& holder = ui.Node("UnlockedPanelModel", ct, {0.5f, 0.5f}, {0, 40}, {250, 250});
    auto& dragonName = ui.Label("DragonName", ct, {0.5f, 0}, {0, 148}, {500, 44}, 32);
    dragonName.bold = true;
    // Dragon names are translated terms, so this label gets a Localize beside its text, unlike the
    // plain number labels.
    dragonName.gameObject().AddComponent<sf::Localize>();
    controller.unlockedName = dragonName;
    auto& close = ui.Button("CloseUnlockedPanel", ct, {0.5f, 0}, {0, 66}, {260, 84}, sf::Color::Rgba8(67, 160, 71));
    ui.Term("CloseText", close.transform(), {0.5f, 0.5f}, {0, 0}, {250, 80}, 36, "Hangar Great", "GREAT!").bold = true;
    controller.unlockedPanel = panel.gameObject();
    controller.unlockedPanelModel = holder.gameObject();
    controller.closeUnlockedPanel = close;
    HangarUi::MakeWindow(panel.gameObject(), "NewLevelPanel", ModalWindow::OrderDefault);
    // Hidden only after the children, the controller's links and the window set-up are in place,
    // so the scene opens with the panel down but ready to be raised.
    panel.gameObject().SetActive(false);
}

}  // namespace

// Needs both controllers to exist and controller.model to be set, as the shop windows at the end
// read it. The kit is a local that lives only for this call, so the builders use it by reference
// and must not keep it.
void BuildMergeUi(sf::Scene& scene, MergeController& controller, ShopController& shop) {
    Ui ui{scene};
    const sf::Sprite* coin = HangarCoinSprite(scene.engine());
    sf::Canvas& canvas = sf::CreateCanvas(scene, "Canvas");
    auto& main = ui.Node("MainCanvas", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The main node fills the canvas, which makes anchors such as {1, 0} below mean the corners of
    // the screen. Without it the node has no size and everything would gather at the centre.
    main.Stretch();
    controller.mainCanvas = main.gameObject();
    BuildBalance(ui, main.transform(), shop, coin);
    BuildBuyButton(ui, main.transform(), controller, shop, coin);
    BuildPlayButton(ui, main.transform(), shop);
    BuildShowcaseLabels(ui, main.transform(), controller);
    BuildTrash(ui, main.transform());
    BuildUnlockedPanel(ui, canvas.transform(), controller);
    BuildShopWindows(ui, main.transform(), controller, shop);
}

}  // namespace skyfang

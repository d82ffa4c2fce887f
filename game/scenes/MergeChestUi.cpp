// The flying chest (a world object on its path over the field's far edge), its offer
// and its two reward panels, and the no-money offer card.
#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/SplineComputer.hpp"
#include "engine/tween/SplineFollower.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/ChestController.hpp"
#include "game/rewards/RewardController.hpp"
#include "game/scenes/HangarUiKit.hpp"
#include "game/scenes/MergeShopWindows.hpp"

namespace skyfang {
namespace {

// A wooden chest with a gold band and lock, drawn once.
const sf::Sprite* ChestSprite(sf::Engine& engine) {
    // The sprite is kept by name in the engine's sprite store, so later calls return the same one.
    // Callers get null when there are no graphics.
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    if (auto* s = g->Sprites().Find("HangarChest")) return s;
    const int w = 48, h = 40;
    // Every pixel starts fully transparent, so the ones skipped outside the lid's curve need no
    // writing.
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The lid is the upper half of an ellipse centred at (23.5, 16) with radii 24 and 16.
            // Row 0 falls just outside it, row 1 keeps x 16 to 31, and the lid widens from there
            // down to the body.
            const bool lid = y < 16;
            // A rounded lid, a square body.
            if (lid && std::hypot((static_cast<float>(x) - 23.5f) / 24.0f, (static_cast<float>(y) - 16) / 16.0f) > 1)
                continue;
            // The dark edge covers two pixels at the sides and the bottom, plus rows 15 to 17, the
            // seam between lid and body.
            const bool edge = x < 2 || x > w - 3 || y > h - 3 || (y >= 15 && y <= 17);
            const bool band = (x >= 8 && x <= 11) || (x >= 36 && x <= 39);
            const bool lock = x >= 20 && x <= 27 && y >= 13 && y <= 23;
            // Four bytes a pixel, row after row: x 16 in row 1 starts at byte (48 + 16) * 4 = 256.
            uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
            // The order decides where the parts cross: the lock covers the seam, and the seam
            // covers the gold bands, so pixel (9, 16) is brown and not gold.
            if (lock) p[0] = 255, p[1] = 222, p[2] = 90;
            else if (edge) p[0] = 70, p[1] = 40, p[2] = 20;
            else if (band) p[0] = 230, p[1] = 180, p[2] = 50;
            else p[0] = lid ? 160 : 140, p[1] = lid ? 96 : 82, p[2] = 44;
            p[3] = 255;
        }
    return &g->Sprites().Add("HangarChest", w, h, std::move(px));
}

// The flight: in from the left over the field's top row, a gentle wave, out at the right.
void BuildFlight(sf::Scene& scene, ChestController& chest) {
    // The path is an object of its own, so it stays put while the chest moves along it.
    auto& path = scene.CreateObject("ChestPath");
    auto& spline = path.AddComponent<sf::SplineComputer>();
    std::vector<sf::Vec3> points;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        // Nine points run from x -12 to 17. The sine and cosine make one full turn, so y stays
        // within 1.1 to 1.9 and z within 2 to 3; at i = 2 the point is about (-4.75, 1.9, 2.5).
        points.push_back({-12.0f + 29.0f * t, 1.5f + 0.4f * std::sin(t * 6.283f), 2.5f + 0.5f * std::cos(t * 6.283f)});
    }
    spline.SetPoints(points);
    sf::GameObject& obj = chest.gameObject();
    auto& sprite = obj.AddComponent<sf::SpriteRenderer>();
    sprite.sprite = ChestSprite(scene.engine());
    sprite.size = {1.7f, 1.4f};
    sprite.sortingOrder = 2;
    auto& box = obj.AddComponent<sf::BoxCollider>();
    // Slightly larger than the 1.7 by 1.4 picture, which makes a moving chest easier to hit. As a
    // trigger it is found by tests without pushing anything.
    box.size = {1.9f, 1.6f, 1.2f};
    box.isTrigger = true;
    auto& follower = obj.AddComponent<sf::SplineFollower>();
    follower.SetSpline(&spline);
    // The x distance is 29, so 29 / 3 gives about 9.7 s, and the wave adds a little. Changing the
    // points or the speed changes how long the chest stays in view.
    follower.followSpeed = 3.0f;  // across the screen in about the chest's 10 s
    // The chest is a flat picture, so it must not turn with the direction of the path.
    follower.applyRotation = false;
    // Puts the chest at the start at once, so it is not seen elsewhere before the follower first
    // moves it.
    obj.transform().SetPosition(points.front());
}

// Builds three windows: the offer, then one reward panel for coins and one for diamonds. They
// share the chest's picture, and the controller receives the parts it has to drive.
void BuildChestPanels(HangarUi& ui, ChestController& chest) {
    sf::Engine& engine = ui.scene.engine();
    const sf::Sprite* picture = ChestSprite(engine);
    auto offer = ui.Window("ChestOffer", {520, 420}, ModalWindow::OrderDefault);
    ui.Term("Title", offer.card, {0.5f, 1}, {0, -44}, {420, 48}, 34, "Hangar Chest Title", "TREASURE CHEST").color =
        HangarUi::Gold;
    ui.Box("Chest", offer.card, {0.5f, 0.5f}, {0, 40}, {170, 140}, sf::Color::White(), picture);
    auto& text = ui.Term("Text", offer.card, {0.5f, 0}, {0, 150}, {480, 34}, 24, "Hangar Chest Offer",
                         "Watch a video to open");
    text.bestFit = true;
    auto& open = ui.TextButton("RewardButton", offer.card, {0.5f, 0}, {0, 66}, {300, 80}, HangarUi::Green,
                               "Hangar Chest Open", "OPEN");
    chest.randomPanel = offer.window;
    chest.rewardButton = open;
    chest.closeTresurePanelButton = ui.CloseCross(offer);

    // These four arrays go together by index, and the index is also the place in
    // chest.randomPanels: 0 is coins, 1 is diamonds. A changed order has to be made in all of them
    // and in the code that picks a panel.
    const char* names[2] = {"ChestCoins", "ChestDiamonds"};
    const char* terms[2] = {"Hangar Chest Coins", "Hangar Chest Diamonds"};
    const char* fallbacks[2] = {"coins", "diamonds"};
    const sf::Sprite* icons[2] = {HangarCoinSprite(engine), HangarDiamondSprite(engine)};
    for (int i = 0; i < 2; ++i) {
        auto m = ui.Window(names[i], {520, 420}, ModalWindow::OrderDefault);
        auto& panel = chest.randomPanels[static_cast<size_t>(i)];
        ui.Term("Title", m.card, {0.5f, 1}, {0, -44}, {420, 48}, 34, "Hangar Chest Title", "TREASURE CHEST").color =
            HangarUi::Gold;
        // The animator sits on an empty holder with the picture as its child, so moving or scaling
        // the holder carries the picture and leaves the rest of the card alone.
        auto& holder = ui.Node("Chest", m.card, {0.5f, 0.5f}, {0, 54}, {150, 125});
        auto& animator = holder.gameObject().AddComponent<sf::Animator>();
        ui.Box("Picture", holder.transform(), {0.5f, 0.5f}, {0, 0}, {150, 125}, sf::Color::White(), picture);
        ui.Box("Icon", m.card, {0.5f, 0}, {-150, 162}, {48, 48}, sf::Color::White(), icons[i]);
        // Icon, amount and word share one row from -174 to 230, inside the card's 260 to either
        // side. The amount starts empty, since it is known only when a reward is given.
        auto& amount = ui.Label("RewardCountText", m.card, {0.5f, 0}, {0, 162}, {220, 52}, 40);
        amount.bold = true;
        amount.color = HangarUi::Gold;
        ui.Term("What", m.card, {0.5f, 0}, {170, 162}, {120, 40}, 24, terms[i], fallbacks[i]).bestFit = true;
        // This card gets no close cross, so COLLECT is its one button.
        auto& collect = ui.TextButton("ClosePanelButton", m.card, {0.5f, 0}, {0, 66}, {260, 80}, HangarUi::Green,
                                      "Hangar Collect", "COLLECT");
        panel.Window = m.window;
        panel.ClosePanelButton = collect;
        panel.RewardCountText = amount;
        panel.Chest = holder.gameObject();
        panel.Animator = animator;
    }
}

}  // namespace

// The controller is added first, because both steps need it: the flight puts its picture, collider
// and follower on the same object, and the panels fill in its fields.
ChestController& BuildChest(HangarUi& ui) {
    auto& chest = ui.scene.CreateObject("Chest").AddComponent<ChestController>();
    BuildFlight(ui.scene, chest);
    BuildChestPanels(ui, chest);
    return chest;
}

// The controller has an object of its own outside the card, so closing the card does not switch it
// off.
RewardController& BuildNoMoneyOffer(HangarUi& ui) {
    auto& offer = ui.scene.CreateObject("RewardController").AddComponent<RewardController>();
    sf::Engine& engine = ui.scene.engine();
    auto m = ui.Window("NoMoneyPanel", {520, 420}, ModalWindow::OrderDefault);
    ui.Term("Title", m.card, {0.5f, 1}, {0, -44}, {420, 48}, 34, "Hangar No Money Title", "NOT ENOUGH COINS").color =
        HangarUi::Gold;
    auto& text = ui.Term("Text", m.card, {0.5f, 1}, {0, -94}, {470, 34}, 22, "Hangar No Money Text",
                         "Watch a video for coins");
    text.bestFit = true;
    ui.Box("Coin", m.card, {0.5f, 0.5f}, {-120, 10}, {70, 70}, sf::Color::White(), HangarCoinSprite(engine));
    auto& amount = ui.Label("RewardedText", m.card, {0.5f, 0.5f}, {40, 10}, {260, 70}, 48);
    amount.bold = true;
    amount.color = HangarUi::Gold;
    amount.bestFit = true;
    auto& count = ui.Label("CountRewardText", m.card, {0.5f, 0}, {0, 150}, {470, 32}, 22);
    count.color = sf::Color::Rgba8(200, 215, 255);
    // The localiser is added without a term, because this line is not one fixed text as the title
    // is.
    count.gameObject().AddComponent<sf::Localize>();
    auto& watch = ui.TextButton("RewardedBttn", m.card, {0.5f, 0}, {0, 66}, {300, 80}, HangarUi::Green,
                                "Hangar Watch Video", "WATCH VIDEO");
    offer.noMoneyPanel = m.window;
    offer.rewardedBttn = watch;
    offer.rewardedText = amount;
    offer.countRewardText = count;
    // The field is a list of close buttons, so the cross is appended and not assigned.
    offer.closeNoMoneyPanelButton.emplace_back(ui.CloseCross(m));
    return offer;
}

}  // namespace skyfang

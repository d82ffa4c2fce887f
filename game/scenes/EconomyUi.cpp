/*
 * Builds the hangar's economy widgets in code and hands them to three controllers. BuildEconomyUi
 * creates each controller, links it to the merge controller, then calls a builder that makes the
 * widgets and stores them in the controller's fields. The balance and the speed-up button sit on
 * the merge controller's main canvas, so that canvas must exist first, while the cards are windows
 * made through HangarUi. The one piece of live behaviour kept here refreshes the uses count when
 * the speed-up offer opens.
 */
#include "game/scenes/EconomyUi.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/OfflineEarningsController.hpp"
#include "game/hangar/SpeedUpController.hpp"
#include "game/rewards/DiamondController.hpp"
#include "game/scenes/HangarUiKit.hpp"

namespace skyfang {
namespace {

// A price button: the amount and a diamond.
sf::Button& DiamondPriceButton(HangarUi& ui, sf::Transform& parent, const std::string& name, sf::Vec2 pos,
                               sf::Vec2 size, const std::string& text) {
    auto& b = ui.Button(name, parent, {0.5f, 0}, pos, size, HangarUi::Blue);
    // The label gives up 70 of the width and moves 20 left to leave the right end to the diamond:
    // on a 220-wide button it is 150 wide.
    auto& t = ui.Label("Price", b.transform(), {0.5f, 0.5f}, {-20, 0}, {size.x - 70, size.y - 10}, 32, text);
    t.bold = true;
    t.bestFit = true;
    ui.Box("Diamond", b.transform(), {1, 0.5f}, {-40, 0}, {40, 40}, sf::Color::White(),
           HangarDiamondSprite(ui.scene.engine()));
    return b;
}

void BuildDiamonds(HangarUi& ui, sf::Transform& main, DiamondController& dc) {
    sf::Engine& engine = ui.scene.engine();
    // The balance: top-left corner, right of the settings and rank buttons.
    auto& back = ui.Box("DiamondBalance", main, {0, 1}, {346, -42}, {200, 64}, HangarUi::Card);
    ui.Box("Diamond", back.transform(), {0, 0.5f}, {30, 0}, {42, 42}, sf::Color::White(), HangarDiamondSprite(engine));
    // Within the 200-wide box this covers x 46 to 146, ending just where the plus button begins
    // (170 - 24 = 146), so a wider label would run under the button.
    auto& amount = ui.Label("DiamondText", back.transform(), {0.5f, 0.5f}, {-4, 0}, {100, 56}, 34);
    amount.bold = true;
    amount.bestFit = true;
    dc.diamondText = amount;
    auto& plus = ui.Button("DiamondShopButton", back.transform(), {1, 0.5f}, {-30, 0}, {48, 48}, HangarUi::Green);
    ui.Label("Plus", plus.transform(), {0.5f, 0.5f}, {0, 2}, {48, 48}, 38, "+").bold = true;
    dc.diamondBtthShop = plus;

    // The diamond shop: the free row.
    auto shop = ui.Window("DiamondShop", {560, 400}, ModalWindow::OrderDefault);
    ui.Term("Title", shop.card, {0.5f, 1}, {0, -44}, {440, 56}, 40, "Economy Diamonds Title", "DIAMONDS").color =
        HangarUi::Gold;
    ui.Term("Text", shop.card, {0.5f, 1}, {0, -98}, {500, 34}, 22, "Economy Diamonds Text",
            "Watch a video for free diamonds");
    dc.diamondBtthShopClose = ui.CloseCross(shop);
    auto& row = ui.Box("Row0", shop.card, {0.5f, 0.5f}, {0, -30}, {480, 150}, sf::Color::Rgba8(40, 52, 86));
    ui.Box("Diamond", row.transform(), {0, 0.5f}, {62, 0}, {84, 84}, sf::Color::White(), HangarDiamondSprite(engine));
    // A reference into the controller's own list, so the handles stored below land in its first
    // entry and not in a copy. The list must already have that entry when the controller is
    // created, since at(0) on an empty one throws.
    DiamondController::Diamond& free = dc.diamonds.at(0);
    auto& count = ui.Label("CountText", row.transform(), {0, 0.5f}, {170, 16}, {110, 50}, 42);
    count.bold = true;
    auto& value = ui.Label("ValueText", row.transform(), {0, 0.5f}, {170, -28}, {110, 32}, 24);
    value.color = HangarUi::Gold;
    auto& buy = ui.TextButton("BuyBttn", row.transform(), {1, 0.5f}, {-100, 14}, {170, 70}, HangarUi::Orange,
                              "Economy Free", "FREE");
    auto& left = ui.Label("PriceText", row.transform(), {1, 0.5f}, {-100, -46}, {170, 30}, 22);
    free.CountText = count;
    free.ValueText = value;
    free.BuyBttn = buy;
    free.PriceText = left;
    dc.diamondShop = shop.window;

    // The merge reward card.
    auto merge = ui.Window("MergeReward", {520, 420}, ModalWindow::OrderMergeReward);
    ui.Term("Title", merge.card, {0.5f, 1}, {0, -44}, {400, 56}, 38, "Economy Merge Reward Title", "NEW LEVEL BONUS")
        .color = HangarUi::Gold;
    ui.Box("Diamond", merge.card, {0.5f, 0.5f}, {-80, 30}, {96, 96}, sf::Color::White(), HangarDiamondSprite(engine));
    auto& reward = ui.Label("CountRewardText", merge.card, {0.5f, 0.5f}, {60, 30}, {180, 80}, 60);
    reward.bold = true;
    ui.Term("Text", merge.card, {0.5f, 0}, {0, 150}, {480, 32}, 22, "Economy Merge Reward Text",
            "Watch a video to get the diamonds");
    auto& watch = ui.TextButton("RewardBttn", merge.card, {0.5f, 0}, {0, 76}, {260, 80}, HangarUi::Orange,
                                "Economy Watch", "WATCH");
    dc.closeMergeWindow = ui.CloseCross(merge);
    dc.mergeWindow = merge.window;
    dc.countRewardText = reward;
    dc.rewardBttn = watch;
}

// Coins jump up over the field and fall back while a speed-up runs.
sf::ParticleSystem& CoinShower(sf::Scene& scene) {
    auto& obj = scene.CreateObject("PsCoins");
    obj.transform().SetPosition({2.3f, 1.0f, 0.6f});
    auto& ps = obj.AddComponent<sf::ParticleSystem>();
    // Nothing is emitted until the shower is started through psCoins; with loop set it then goes
    // on past the one-second duration until it is stopped.
    ps.main.playOnAwake = false;
    ps.main.loop = true;
    ps.main.duration = 1;
    ps.main.startLifetime = 0.9f;
    ps.main.startSpeed = 3.5f;
    ps.main.startSize = 0.45f;
    ps.main.endSize = 0.35f;
    ps.main.startColor = sf::Color::White();
    ps.main.endColor = sf::Color::White().WithAlpha(0);
    // With gravity in units per second squared, a coin thrown straight up at 3.5 turns after about
    // 0.39 s (3.5 / 9) and is back at its starting height at about 0.78 s, just inside its 0.9 s
    // lifetime. Change speed, gravity and lifetime together, or coins vanish in mid-air.
    ps.main.gravity = 9;
    ps.rateOverTime = 24;
    ps.shapeRadius = 4;
    ps.coneAngle = 25;
    ps.sprite = HangarCoinSprite(scene.engine());
    return ps;
}

void BuildSpeedUp(HangarUi& ui, sf::Transform& main, SpeedUpController& sc) {
    // The left column's last button (x10 y440, 72 x 72).
    auto& glow = ui.Box("SpeedUpGlow", main, {0, 1}, {46, -476}, {86, 86}, sf::Color::Rgba8(255, 214, 64, 110));
    // Shares its centre with the glow, which is 86 wide against 72 and so shows as a rim of 7 on
    // every side. The glow is made first so that the button is drawn over it.
    auto& open = ui.Button("SpeedUpButton", main, {0, 1}, {46, -476}, {72, 72}, HangarUi::Orange);
    ui.Label("Icon", open.transform(), {0.5f, 1}, {0, -25}, {70, 44}, 32, "x2").bold = true;
    // The bottom strip: uses left today, covered by the countdown while one runs.
    auto& badge = ui.Box("Count", open.transform(), {0.5f, 0}, {0, 12}, {72, 24}, sf::Color::Rgba8(200, 40, 40, 235));
    auto& count = ui.Label("CountText", badge.transform(), {0.5f, 0.5f}, {0, 0}, {72, 24}, 18);
    count.bold = true;
    // Same anchor, place and size as the Count badge and made after it, so switching this one
    // object on hides the count and switching it off brings it back.
    auto& running = ui.Box("Running", open.transform(), {0.5f, 0}, {0, 12}, {72, 24}, sf::Color::Rgba8(20, 110, 40));
    auto& timer = ui.Label("TimerText", running.transform(), {0.5f, 0.5f}, {0, 0}, {72, 24}, 18, "00:00");
    timer.bold = true;
    sc.speedUpBttnPanel = open;
    sc.countSpeedUpText = count;
    sc.speedUpPanelInMenu = running.gameObject();
    sc.speedUpAnimationGO = glow.gameObject();
    sc.timerText = timer;
    sc.psCoins = CoinShower(ui.scene);

    auto offer = ui.Window("SpeedUpOffer", {520, 420}, ModalWindow::OrderDefault);
    ui.Term("Title", offer.card, {0.5f, 1}, {0, -44}, {400, 56}, 40, "Economy SpeedUp Title", "SPEED UP!").color =
        HangarUi::Gold;
    auto& text = ui.Term("Text", offer.card, {0.5f, 1}, {0, -112}, {460, 64}, 24, "Economy SpeedUp Text",
                         "Twice the coins for 60 seconds");
    text.wrap = true;
    ui.Term("LeftText", offer.card, {0.5f, 0.5f}, {-40, 10}, {300, 40}, 24, "Economy SpeedUp Left", "Left today:");
    auto& uses = ui.Label("Uses", offer.card, {0.5f, 0.5f}, {150, 10}, {100, 40}, 30);
    uses.bold = true;
    uses.color = HangarUi::Gold;
    auto& watch = ui.TextButton("SpeedUpBttn", offer.card, {0.5f, 0}, {-122, 76}, {220, 80}, HangarUi::Orange,
                                "Economy Watch", "WATCH");
    // The price is written into the label once, while the card is built, so diamondPrice must have
    // its final value by now.
    auto& diamonds = DiamondPriceButton(ui, offer.card, "DiamondsBttn", {122, 76}, {220, 80},
                                        sf::Format("{0}", sc.diamondPrice));
    // Lies across the strip the two buttons take up (460 wide against 220 + 24 + 220), so the text
    // and the buttons are readable only one at a time. The controller gets handles to all three to
    // switch between them.
    auto& none = ui.Term("Times", offer.card, {0.5f, 0}, {0, 86}, {460, 70}, 24, "Economy SpeedUp None",
                         "No speed-ups left today. Come back tomorrow!");
    none.wrap = true;
    none.color = sf::Color::Rgba8(255, 140, 120);
    sc.closeNoMoneyPanelButton.emplace_back(ui.CloseCross(offer));
    sc.speedUpPanel = offer.window;
    sc.speedUpBttn = watch;
    sc.diamondsBttn = diamonds;
    sc.times = none.gameObject();
    // The offer card shows the same count as the button.
    sf::Text* usesText = &uses;
    SpeedUpController* controller = &sc;
    // The controller is not given the Uses label, so this handler fills it when the window opens;
    // a change made while the card is up shows at the next opening. Both captured pointers must
    // still be valid at that time.
    offer.window.Opened.Subscribe(offer.window, [usesText, controller] {
        usesText->text = sf::Format("x {0}", controller->UsesLeft());
    });
}

void BuildOfflineEarnings(HangarUi& ui, OfflineEarningsController& oc) {
    sf::Engine& engine = ui.scene.engine();
    auto w = ui.Window("OfflineEarnings", {520, 420}, ModalWindow::OrderOfflineEarnings);
    ui.Term("Title", w.card, {0.5f, 1}, {0, -44}, {460, 56}, 38, "Economy Offline Title", "WELCOME BACK!").color =
        HangarUi::Gold;
    auto& text = ui.Term("Text", w.card, {0.5f, 1}, {0, -104}, {470, 56}, 22, "Economy Offline Text",
                         "Your dragons earned while you were away");
    text.wrap = true;
    ui.Box("Coin", w.card, {0.5f, 0.5f}, {-120, 34}, {64, 64}, sf::Color::White(), HangarCoinSprite(engine));
    auto& amount = ui.Label("OfflineEarningsText", w.card, {0.5f, 0.5f}, {30, 34}, {260, 70}, 54);
    amount.bold = true;
    amount.bestFit = true;
    auto& video = ui.TextButton("RewardBttn", w.card, {0.5f, 0}, {-122, 150}, {220, 72}, HangarUi::Orange,
                                "Economy Watch x3", "x3 VIDEO");
    // The x3 here and on the video button is plain text; the multiplier paid is not set by this
    // code, so the two have to be kept in step.
    auto& diamonds = DiamondPriceButton(ui, w.card, "DiamondsBttn", {122, 150}, {220, 72},
                                        sf::Format("x3  {0}", oc.diamondPrice));
    auto& claim = ui.TextButton("JustClaimBttn", w.card, {0.5f, 0}, {-122, 62}, {220, 64}, HangarUi::Green,
                                "Economy Claim", "CLAIM");
    auto& later = ui.TextButton("ClaimLaterBttn", w.card, {0.5f, 0}, {122, 62}, {220, 64}, HangarUi::Grey,
                                "Economy Later", "LATER");
    oc.offlineEarningsPanel = w.window;
    oc.offlineEarningsText = amount;
    oc.rewardBttn = video;
    oc.diamondsBttn = diamonds;
    oc.justClaimBttn = claim;
    oc.claimLaterBttn = later;
}

}  // namespace

void BuildEconomyUi(sf::Scene& scene, MergeController& controller) {
    HangarUi ui{scene};
    auto* mainCanvas = controller.mainCanvas.Get();
    // Leaves before any controller exists, so a hangar without a main canvas gets none of the
    // economy objects instead of some left unwired.
    if (!mainCanvas) return;
    sf::Transform& main = mainCanvas->transform();

    auto& diamonds = scene.CreateObject("DiamondController").AddComponent<DiamondController>();
    // Points at the merge controller's own event, not a copy, so that controller has to outlive
    // any use of it. The fields are assigned after AddComponent, so code run inside AddComponent
    // would find them still unset.
    diamonds.onMerge = &controller.OnMerge;
    BuildDiamonds(ui, main, diamonds);

    auto& speedUp = scene.CreateObject("SpeedUpController").AddComponent<SpeedUpController>();
    speedUp.mergeController = controller;
    BuildSpeedUp(ui, main, speedUp);

    auto& offline = scene.CreateObject("OfflineEarningsController").AddComponent<OfflineEarningsController>();
    offline.mergeController = controller;
    BuildOfflineEarnings(ui, offline);
}

}  // namespace skyfang

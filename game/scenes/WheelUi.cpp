// The wheel of fortune: its button in the left column (from its rank, or with the
// developer switch) with an attention mark, the wheel window (eight sectors, the free
// spin by video, the paid spin, an info card, what the last spin paid) and the
// one-time unlock pop-up.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/GiftController.hpp"
#include "game/rewards/SpinController.hpp"
#include "game/rewards/SpinResult.hpp"
#include "game/scenes/RetentionUi.hpp"

namespace skyfang {
namespace {

constexpr float WheelRadius = 210;

// A white disc, drawn once; the sectors are radial fills of it.
const sf::Sprite* Disc(sf::Engine& engine) {
    // Null when the engine has no graphics; the callers here pass that null on as their sprite.
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    // Later calls find the disc under this name, so it must stay the same as the name given to Add
    // below.
    if (auto* s = g->Sprites().Find("RetentionDisc")) return s;
    const int n = 128;
    // Zero bytes leave the corners transparent, as the loop writes only the pixels inside the
    // circle.
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (std::hypot(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f) <= 63.5f) {
                // Four bytes a pixel, row by row: x = 1, y = 2 starts at (2 * 128 + 1) * 4 = 1028.
                // The centre 63.5 falls between the two middle pixels, and the outermost rows and
                // columns stay clear: x = 0, y = 63 is about 63.502 away, just past the limit.
                uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    return &g->Sprites().Add("RetentionDisc", n, n, std::move(px));
}

// Sector j is centred 45 * j degrees clockwise from the top of the unturned wheel, so
// that turning the wheel by 45 * j (counter-clockwise) brings it under the pointer.
void BuildWheel(HangarUi& ui, sf::Transform& card, SpinController& spin) {
    const sf::Sprite* disc = Disc(ui.scene.engine());
    ui.Box("Rim", card, {0.5f, 0.5f}, {-200, -20}, {WheelRadius * 2 + 24, WheelRadius * 2 + 24}, HangarUi::Gold, disc);
    // Only what hangs under this node turns with the wheel, since it is the object given to the
    // controller at the end. The rim, hub and pointer are children of the card and stay still.
    auto& wheel = ui.Node("Wheel", card, {0.5f, 0.5f}, {-200, -20}, {WheelRadius * 2, WheelRadius * 2});
    // Alternating two colours needs an even number of sectors: with eight, sector 7 takes the
    // second colour and its neighbour, sector 0, the first; with an odd number those two would
    // match.
    const sf::Color colours[2] = {sf::Color::Rgba8(66, 110, 200), sf::Color::Rgba8(200, 70, 110)};
    const float step = 360.0f / static_cast<float>(spin.section);
    for (int j = 0; j < spin.section; ++j) {
        auto& slice = ui.Box("Sector" + std::to_string(j), wheel.transform(), {0.5f, 0.5f}, {0, 0},
                             {WheelRadius * 2, WheelRadius * 2}, colours[j % 2], disc);
        slice.type = sf::Image::Type::Filled;
        slice.fillMethod = sf::Image::FillMethod::Radial360;
        slice.fillOrigin = 2;  // from the top
        slice.fillClockwise = true;
        slice.fillAmount = 1.0f / static_cast<float>(spin.section);
        // The fill starts at the top and runs clockwise, so each slice is turned back by half a
        // step to centre it. With a step of 45, sector 0 turns by +22.5 and sector 2 by -67.5,
        // which covers 67.5 to 112.5 degrees clockwise.
        slice.transform().SetLocalEulerAngles({0, 0, -(step * static_cast<float>(j) - step / 2)});
    }
    for (int j = 0; j < spin.section; ++j) {
        // The angle runs clockwise from the top, so sine gives x and cosine gives y: with a step
        // of 45, the label of sector 2 lies at (130.2, 0), straight to the right of the centre.
        const float c = step * static_cast<float>(j) * std::numbers::pi_v<float> / 180;
        const float r = WheelRadius * 0.62f;
        auto& label = ui.Label("Value" + std::to_string(j), wheel.transform(), {0.5f, 0.5f},
                               {r * std::sin(c), r * std::cos(c)}, {150, 40}, 20);
        label.bold = true;
        label.wrap = false;
        label.bestFit = true;
        // Turned with its sector, the label reads upright once that sector is at the top: -90 for
        // sector 2 plus the wheel's 90 gives 0.
        label.transform().SetLocalEulerAngles({0, 0, -step * static_cast<float>(j)});
        // The two lists grow together, so index j is sector j in both; the strings count from 1.
        spin.valueText.emplace_back(&label);
        spin.value.push_back("Wheel sector" + std::to_string(j + 1));
    }
    ui.Box("Hub", card, {0.5f, 0.5f}, {-200, -20}, {70, 70}, HangarUi::Gold, disc);
    // The pointer over the top of the wheel.
    auto& pointer = ui.Box("Pointer", card, {0.5f, 0.5f}, {-200, WheelRadius - 8}, {34, 34}, sf::Color::White());
    // A square standing on its corner. Its y of 202 is the rim's upper edge (-20 + 210 + 12), and
    // half its diagonal, about 24, brings the lower tip to 178, inside the wheel's edge at 190.
    pointer.transform().SetLocalEulerAngles({0, 0, 45});
    spin.wheel = wheel.gameObject();
}

}  // namespace

// The controllers come first because building the widgets already uses them: BuildWheel reads the
// sector count and fills the value lists, and the price label reads priceDiamond. The remaining
// fields are set at the end, once the widgets exist.
void BuildWheelUi(RetentionUi& r) {
    auto& ui = r.ui;
    auto& engine = ui.scene.engine();
    auto& spin = r.scene().CreateObject("SpinController").AddComponent<SpinController>();
    auto& result = r.scene().CreateObject("SpinResult").AddComponent<SpinResult>();
    result.spinController = spin;
    // Looked up, not created here, so the gift controller has to exist before this runs.
    result.giftController = r.scene().engine().FindObjectOfType<GiftController>(true);

    // The left column's fourth place.
    auto& open = ui.Button("WheelButton", r.main, {0, 1}, {46, -396}, {72, 72}, sf::Color::Rgba8(200, 70, 110));
    ui.Box("Icon", open.transform(), {0.5f, 0.5f}, {0, 8}, {42, 42}, HangarUi::Gold, Disc(engine));
    ui.Term("Label", open.transform(), {0.5f, 0}, {0, 12}, {70, 22}, 15, "Wheel button", "WHEEL").bold = true;
    auto& mark = ui.Box("Attention", open.transform(), {1, 1}, {-6, -6}, {24, 24}, sf::Color::Rgba8(230, 40, 40));
    ui.Label("Mark", mark.transform(), {0.5f, 0.5f}, {0, 0}, {24, 24}, 18, "!").bold = true;

    auto m = ui.Window("WheelWindow", {900, 560}, ModalWindow::OrderDefault);
    ui.Term("Title", m.card, {0.5f, 1}, {0, -36}, {600, 46}, 34, "Wheel title", "WHEEL OF FORTUNE").color = HangarUi::Gold;
    auto& close = ui.CloseCross(m);
    BuildWheel(ui, m.card, spin);
    auto& free = ui.Label("FreeTimesText", m.card, {0.5f, 0.5f}, {230, 150}, {380, 40}, 26);
    auto& video = ui.TextButton("FreeSpinButton", m.card, {0.5f, 0.5f}, {230, 80}, {320, 76}, HangarUi::Green,
                                "Wheel free spin", "FREE SPIN ▶", 28);
    auto& paid = ui.Button("DiamondSpinButton", m.card, {0.5f, 0.5f}, {230, -14}, {320, 76}, HangarUi::Blue);
    ui.Term("Label", paid.transform(), {0.5f, 0.5f}, {-50, 0}, {180, 60}, 28, "Wheel paid spin", "SPIN").bold = true;
    ui.Box("Diamond", paid.transform(), {0.5f, 0.5f}, {60, 0}, {36, 36}, sf::Color::White(), HangarDiamondSprite(engine));
    ui.Label("Price", paid.transform(), {0.5f, 0.5f}, {115, 0}, {70, 50}, 28, std::to_string(spin.priceDiamond)).bold = true;
    auto& won = ui.Label("ResultText", m.card, {0.5f, 0.5f}, {230, -110}, {380, 50}, 28);
    won.color = HangarUi::Gold;
    won.bold = true;
    auto& info = ui.Button("InfoButton", m.card, {0, 0}, {44, 44}, {52, 52}, HangarUi::Grey);
    ui.Label("Q", info.transform(), {0.5f, 0.5f}, {0, 0}, {52, 52}, 30, "?").bold = true;
    auto& infoPanel = ui.Box("InfoPanel", m.card, {0.5f, 0.5f}, {0, -20}, {760, 300}, sf::Color::Rgba8(12, 16, 30, 245));
    // The card lies over both spin buttons (it spans y from -170 to 130, they sit at 80 and -14),
    // so it takes the presses that would otherwise reach them.
    infoPanel.raycastTarget = true;
    ui.Term("Text", infoPanel.transform(), {0.5f, 0.5f}, {0, 30}, {700, 200}, 24, "Wheel info",
            "Spin for coins, a two-minute speed-up or gifts.").wrap = true;
    auto& closeInfo = ui.TextButton("CloseInfo", infoPanel.transform(), {0.5f, 0}, {0, 50}, {180, 60}, HangarUi::Grey,
                                    "Wheel ok", "OK", 26);

    auto pop = ui.Window("WheelUnlockPopup", {520, 420}, ModalWindow::OrderWheel);
    ui.Term("Title", pop.card, {0.5f, 1}, {0, -44}, {480, 50}, 34, "Wheel title", "WHEEL OF FORTUNE").color =
        HangarUi::Gold;
    ui.Box("Wheel", pop.card, {0.5f, 0.5f}, {0, 30}, {170, 170}, sf::Color::Rgba8(200, 70, 110), Disc(engine));
    ui.Term("Text", pop.card, {0.5f, 0.5f}, {0, -90}, {460, 60}, 24, "Wheel unlocked", "Unlocked! Three free spins a day.")
        .wrap = true;
    auto& ok = ui.TextButton("Ok", pop.card, {0.5f, 0}, {0, 56}, {200, 66}, HangarUi::Green, "Wheel ok", "OK", 28);

    spin.spinPanel = m.window;
    spin.popupPanel = pop.window;
    spin.attention = mark.gameObject();
    spin.rewardButtonGO = video.gameObject();
    spin.freeTimesText = free;
    spin.openSpinPanel = open;
    spin.closeSpinPanel = close;
    spin.rewardButton = video;
    spin.diamondButton = paid;
    spin.infoBttn = info;
    spin.closeInfoBttn = closeInfo;
    spin.infoPanel = infoPanel.gameObject();
    spin.popupClosePanelBttn = ok;
    result.resultText = won;
    infoPanel.gameObject().SetActive(false);
}

}  // namespace skyfang

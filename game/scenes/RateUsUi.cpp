// The rate-us card: five stars, Rate and Close.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/RateUs.hpp"
#include "game/scenes/RetentionUi.hpp"

namespace skyfang {
namespace {

// A five-pointed star, white (tinted by the image), drawn once.
const sf::Sprite* StarSprite(sf::Engine& engine) {
    // Returns null when the engine has no graphics, and the star boxes are then built with a null
    // sprite.
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    // The sprite is looked up by name first, so building the card again reuses it instead of
    // adding a second one.
    if (auto* s = g->Sprites().Find("RetentionStar")) return s;
    const int n = 48;
    // Zero-filled, so every pixel the loop skips stays fully transparent.
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - 23.5f, dy = static_cast<float>(y) - 25.0f;
            const float r = std::hypot(dx, dy);
            // The edge of a star in polar form: 5 points between radius 10 and 23.
            const float a = std::atan2(dx, -dy);
            // The angle is zero towards row 0, where one tip lies. Adding a full turn keeps fmod's
            // input positive, as atan2 can return down to -pi.
            const float sector = std::fmod(a + 2 * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float> / 5);
            // t is 1 at a tip and 0 midway between two tips, so the edge below runs from 10 + 13 =
            // 23 in to 10 and back out.
            const float t = std::abs(sector / (std::numbers::pi_v<float> / 5) - 1);
            if (r > 10 + 13 * t * t) continue;
            uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    return &g->Sprites().Add("RetentionStar", n, n, std::move(px));
}

}  // namespace

// Builds the widgets and hands them to a RateUs component on an object of its own, which keeps the
// window, the stars and both buttons.
void BuildRateUsUi(RetentionUi& r) {
    auto& ui = r.ui;
    auto m = ui.Window("RateUsWindow", {520, 420}, ModalWindow::OrderRateUs);
    ui.Term("Title", m.card, {0.5f, 1}, {0, -44}, {480, 50}, 36, "Rate us title", "ENJOYING THE GAME?").color =
        HangarUi::Gold;
    ui.Term("Text", m.card, {0.5f, 1}, {0, -104}, {460, 60}, 22, "Rate us text", "Give us five stars!").wrap = true;
    auto& rate = r.scene().CreateObject("RateUs").AddComponent<RateUs>();
    rate.window = m.window;
    const sf::Sprite* star = StarSprite(ui.scene.engine());
    for (int k = 0; k < 5; ++k) {
        // Centres the row on the card: k = 0 gives x = -176, k = 2 gives 0 and k = 4 gives 176,
        // leaving 8 units between the 80-wide buttons.
        const sf::Vec2 at{static_cast<float>(k - 2) * 88, 10};
        auto& b = ui.Button("Star" + std::to_string(k + 1), m.card, {0.5f, 0.5f}, at, {80, 80}, sf::Color(0, 0, 0, 0));
        auto& off = ui.Box("Off", b.transform(), {0.5f, 0.5f}, {0, 0}, {72, 72}, HangarUi::Grey, star);
        (void)off;
        // Same place, size and sprite as the grey star, so showing or hiding this box alone
        // switches the look.
        auto& on = ui.Box("On", b.transform(), {0.5f, 0.5f}, {0, 0}, {72, 72}, HangarUi::Gold, star);
        // Both lists grow in the same pass, so one index names a star's button and its gold box.
        rate.starBttns.emplace_back(&b);
        rate.starBttnsOn.emplace_back(&on.gameObject());
    }
    auto& send = ui.TextButton("RateButton", m.card, {0.5f, 0}, {-120, 64}, {210, 74}, HangarUi::Green, "Rate us rate",
                               "RATE");
    auto& close = ui.TextButton("CloseButton", m.card, {0.5f, 0}, {120, 64}, {210, 74}, HangarUi::Grey, "Rate us close",
                                "LATER");
    rate.setRaitingBttn = send;
    rate.closeWindowBttn = close;
}

}  // namespace skyfang

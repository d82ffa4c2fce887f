// The gift boxes (templates "SuperGift" and "SimpleGift"), the super gift's window and
// the wiring of the gifts to the shop's BuySkin.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/rewards/Gift.hpp"
#include "game/rewards/GiftController.hpp"
#include "game/scenes/RetentionUi.hpp"

namespace skyfang {
namespace {

// A wrapped box with a ribbon cross and a bow, drawn once per colour pair.
const sf::Sprite* BoxSprite(sf::Engine& engine, const char* name, sf::Color body, sf::Color ribbon) {
    // Without Graphics this gives null, and MakeBox hands that null to the renderer. A sprite
    // already stored under the name is returned as it is, so the colours count on the first call
    // only: another colour pair needs another name.
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    if (auto* s = g->Sprites().Find(name)) return s;
    const int n = 48;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    auto put = [&](int x, int y, sf::Color c) {
        // Four bytes per pixel, row by row. The buffer starts zeroed, so a pixel that is never put
        // stays fully transparent.
        uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
        p[0] = static_cast<uint8_t>(c.r * 255);
        p[1] = static_cast<uint8_t>(c.g * 255);
        p[2] = static_cast<uint8_t>(c.b * 255);
        p[3] = 255;
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Row 0 is the top. The bow is two diamonds centred on x 17 and 30, mirrored about
            // 23.5, the axis the lid, the box and the band share. The band test keeps columns 20
            // to 27, eight pixels.
            const bool bow = y < 12 && (std::abs(x - 17) + std::abs(y - 7) < 7 || std::abs(x - 30) + std::abs(y - 7) < 7);
            const bool lid = y >= 12 && y < 20 && x >= 3 && x < 45;
            const bool box = y >= 20 && x >= 6 && x < 42;
            const bool band = std::abs(static_cast<float>(x) - 23.5f) < 4;
            // The lid is the body colour 20% brighter. The clamp matters: a red of 220 becomes
            // 1.035, which put would turn into about 264, too large for a byte.
            const sf::Color lidColour(std::min(body.r * 1.2f, 1.0f), std::min(body.g * 1.2f, 1.0f),
                                      std::min(body.b * 1.2f, 1.0f), 1);
            if (bow) put(x, y, ribbon);
            else if (lid || box) put(x, y, band ? ribbon : (lid ? lidColour : body));
        }
    return &g->Sprites().Add(name, n, n, std::move(px));
}

sf::GameObject& MakeBox(sf::Scene& scene, sf::Transform* parent, const char* name, bool super) {
    auto& root = scene.CreateObject(name, parent);
    root.AddComponent<Gift>();
    auto& collider = root.AddComponent<sf::SphereCollider>();
    // Half the super gift's width of 1.6. The simple gift is 1.3 wide but keeps this radius, so
    // its trigger reaches 0.15 past each side.
    collider.radius = 0.8f;
    collider.isTrigger = true;
    auto& look = root.AddComponent<sf::SpriteRenderer>();
    look.sprite = super ? BoxSprite(scene.engine(), "SuperGiftBox", sf::Color::Rgba8(130, 60, 200), sf::Color::Rgba8(255, 214, 64))
                        : BoxSprite(scene.engine(), "SimpleGiftBox", sf::Color::Rgba8(220, 60, 60), sf::Color::Rgba8(120, 220, 120));
    look.size = super ? sf::Vec2{1.6f, 1.6f} : sf::Vec2{1.3f, 1.3f};
    look.pivot = {0.5f, 0.85f};
    look.sortingOrder = 2;
    return root;
}

}  // namespace

void BuildGiftUi(RetentionUi& r) {
    auto& ui = r.ui;
    auto& engine = ui.scene.engine();
    // The templates belong to the engine, not to this scene, so a later call finds them registered
    // and skips both. One check is enough because the two are registered together. The lambdas
    // capture nothing, so they hold no reference to this scene's interface.
    if (!engine.templates().Has("SuperGift")) {
        engine.templates().Register("SuperGift", [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
            return MakeBox(s, p, "SuperGift", true);
        });
        engine.templates().Register("SimpleGift", [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
            return MakeBox(s, p, "SimpleGift", false);
        });
    }
    auto& gifts = r.scene().CreateObject("GiftController").AddComponent<GiftController>();
    auto m = ui.Window("GiftWindow", {520, 440}, ModalWindow::OrderGift);
    ui.Term("Title", m.card, {0.5f, 1}, {0, -40}, {480, 50}, 36, "Gift title", "SUPER GIFT!").color = HangarUi::Gold;
    ui.Box("Glow", m.card, {0.5f, 0.5f}, {0, 40}, {210, 210}, sf::Color::Rgba8(255, 214, 64, 30));
    // Box gets no sprite here and so leaves preserveAspect off; it is turned on to keep a sprite
    // set later from being stretched to the square.
    auto& icon = ui.Box("DragonIcon", m.card, {0.5f, 0.5f}, {0, 40}, {190, 190}, sf::Color::White());
    icon.preserveAspect = true;
    auto& video = ui.TextButton("RewardButton", m.card, {0.5f, 0}, {0, 112}, {300, 70}, HangarUi::Green, "Gift video",
                                "×5 FOR A VIDEO", 28);
    auto& no = ui.TextButton("NoThanks", m.card, {0.5f, 0}, {0, 42}, {220, 48}, HangarUi::Grey, "Gift no thanks",
                             "No thanks", 22);
    gifts.giftWindow = m.window;
    gifts.dragonIcon = icon;
    gifts.rewardBttn = video;
    gifts.closeWindow = no;
    // The callback keeps a handle instead of a reference, so a call made after the shop is gone
    // does nothing.
    sf::Handle<ShopController> shop(r.shop);
    gifts.BuySkin = [shop](int level) {
        if (auto* s = shop.Get()) s->BuySkin.Raise(level, "");
    };
}

}  // namespace skyfang

// The hangar's info note (a strip under the balance, on its own canvas above every
// window) and the evolution offer card ("Lv a -> Lv a+3" for a video).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/DragonInfo.hpp"
#include "game/hangar/EvolutionController.hpp"
#include "game/hangar/GlowRotation.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/scenes/HangarUiKit.hpp"
#include "game/scenes/MergeShopWindows.hpp"

namespace skyfang {
namespace {

// Over the hangar's windows (a note may answer a press inside one), under the loader.
constexpr int NoteSortingOrder = 850;

// Soft golden rays around a dragon's picture, drawn once; the glow turns them.
const sf::Sprite* Rays(sf::Engine& engine) {
    // Works like the chest's sprite: found by name after the first call, and null without
    // graphics.
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    if (auto* s = g->Sprites().Find("HangarRays")) return s;
    const int n = 64;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            // Distance from the centre as a share of the radius. 31.5 is the middle of pixels 0 to
            // 63, and the corners come out at about 1.41, so they stay transparent.
            const float d = std::hypot(dx, dy) / 31.5f;
            if (d > 1) continue;
            // The cosine of eight times the angle peaks eight times a turn, giving one ray every
            // 45 degrees, scaled to 0 to 1.
            const float ray = 0.5f + 0.5f * std::cos(8 * std::atan2(dy, dx));
            // Alpha fades to zero at the rim, and the gaps between rays keep 35 % of it. Halfway
            // out a ray has 0.5 (alpha 127) and a gap 0.175 (alpha 44).
            const float a = (1 - d) * (0.35f + 0.65f * ray);
            uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            p[0] = 255;
            p[1] = 214;
            p[2] = 64;
            // The clamp comes before the conversion, as a float outside the byte's range has no
            // defined result.
            p[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
        }
    return &g->Sprites().Add("HangarRays", n, n, std::move(px));
}

}  // namespace

// The note gets its own canvas, so its order does not depend on which window is open. The shop is
// only linked, and has to exist before this call.
DragonInfo& BuildInfoNote(HangarUi& ui, ShopController& shop) {
    sf::Canvas& canvas = sf::CreateCanvas(ui.scene, "InfoCanvas", NoteSortingOrder);
    auto& holder = ui.Node("DragonInfo", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The holder is made with no size and then stretched over the canvas, so the strip's top
    // anchor means the top of the screen.
    holder.Stretch();
    // The component is on the holder and not on the strip, so the strip can be hidden while the
    // component stays active.
    auto& info = holder.gameObject().AddComponent<DragonInfo>();
    // Centred 144 below the top with a height of 52, the strip covers 118 to 170.
    auto& strip = ui.Box("GoInfo", holder.transform(), {0.5f, 1}, {0, -144}, {560, 52}, sf::Color::Rgba8(30, 40, 70, 240));
    ui.Box("Edge", strip.transform(), {0.5f, 0}, {0, 2}, {560, 4}, HangarUi::Gold);
    auto& label = ui.Label("TextInfo", strip.transform(), {0.5f, 0.5f}, {0, 0}, {540, 46}, 26);
    label.bestFit = true;
    label.minFontSize = 14;
    label.gameObject().AddComponent<sf::Localize>();
    info.goInfo = strip.gameObject();
    info.textInfo = label;
    info.shop = shop;
    return info;
}

EvolutionController& BuildEvolution(HangarUi& ui, MergeController& controller, ShopController& shop) {
    // The controller stays active while its window is closed (its delay and its owed
    // reward run on it).
    auto& evo = ui.scene.CreateObject("EvolutionController").AddComponent<EvolutionController>();
    auto m = ui.Window("PanelEvolution", {520, 420}, ModalWindow::OrderDefault);
    sf::Transform& ct = m.card;
    ui.Term("Title", ct, {0.5f, 1}, {0, -42}, {440, 48}, 36, "Hangar Evolution Title", "EVOLUTION!").color = HangarUi::Gold;
    auto& hint = ui.Term("Hint", ct, {0.5f, 1}, {0, -84}, {480, 30}, 20, "Hangar Evolution Hint",
                         "Watch a video to evolve your dragon");
    hint.color = sf::Color::Rgba8(200, 215, 255);
    hint.bestFit = true;
    // Builds one side of the card and fills the two handles passed by reference, so both dragons
    // share one layout. The glow is made before the picture to lie behind it.
    auto dragon = [&](const char* name, float x, sf::Handle<sf::Image>& icon, sf::Handle<sf::Text>& level) {
        auto& glow = ui.Box(std::string(name) + "Glow", ct, {0.5f, 0.5f}, {x, 10}, {190, 190}, sf::Color::White(),
                            Rays(ui.scene.engine()));
        // Only the glow's own object turns; the picture and the badge are its siblings and stay
        // upright.
        glow.gameObject().AddComponent<GlowRotation>().speed = 1;
        auto& im = ui.Box(name, ct, {0.5f, 0.5f}, {x, 10}, {150, 150}, sf::Color::White());
        im.preserveAspect = true;
        icon = im;
        auto& badge = ui.Box(std::string(name) + "Badge", ct, {0.5f, 0.5f}, {x, -86}, {110, 40}, sf::Color::Rgba8(0, 0, 0, 140));
        // On the 110 wide badge "Lv." covers 4 to 48 from the left and the number 50 to 106, so
        // the two do not overlap.
        ui.Term("Lv", badge.transform(), {0, 0.5f}, {26, 0}, {44, 36}, 22, "Level Short", "Lv.").bestFit = true;
        auto& t = ui.Label("Level", badge.transform(), {1, 0.5f}, {-32, 0}, {56, 36}, 26);
        t.bold = true;
        level = t;
    };
    // At -130 and 130 the 190 wide glows leave 70 units free in the middle, where the arrow goes.
    dragon("FirstDragon", -130, evo.firstDragon, evo.levelFirstDragon);
    dragon("SecondDragon", 130, evo.secondDragon, evo.levelSecondDragon);
    ui.Label("Arrow", ct, {0.5f, 0.5f}, {0, 10}, {80, 60}, 48, "→").color = HangarUi::Gold;
    auto& reward = ui.TextButton("Reward", ct, {0.5f, 0}, {0, 62}, {300, 80}, HangarUi::Green, "Hangar Watch Video",
                                 "WATCH VIDEO");
    evo.reward = reward;
    evo.close = ui.CloseCross(m);
    // This field takes the window's object, where the other builders hand over the window itself.
    evo.panelEvolution = m.window.gameObject();
    evo.shopController = shop;
    evo.mergeController = controller;
    return evo;
}

}  // namespace skyfang

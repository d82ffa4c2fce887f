#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/services/Ads.hpp"
#include "game/services/CallBanner.hpp"
#include "game/services/GameAdManager.hpp"
#include "game/services/KVSDKManager.hpp"
#include "game/services/SdkBootstrap.hpp"

namespace skyfang {

namespace {

// Above the game's canvases, below the SDK's own overlays.
constexpr int NoConnectionSortingOrder = 900;

// A card near the top with a close cross: it tells, and takes presses only on itself.
// (A full-screen cover made the game unplayable offline: no joystick, drags or buttons.)
sf::GameObject& BuildNoConnectionPanel(sf::Scene& scene, sf::Transform& parent, Ads& ads) {
    auto& canvas = sf::CreateCanvas(scene, "NoConnectionCanvas", NoConnectionSortingOrder);
    canvas.transform().SetParent(&parent, false);
    auto& rect = sf::CreateAnchoredRect(canvas.transform(), "NoConnectionPanel", {0.5f, 1}, {0, -160}, {640, 76});
    auto& panel = rect.gameObject().AddComponent<sf::Image>();
    panel.color = sf::Color(0.08f, 0.09f, 0.14f, 0.88f);
    auto& text = sf::CreateText(rect.transform(), "NoConnectionText", "No internet connection", {-30, 0}, {540, 64}, 34);
    text.bold = true;
    text.raycastTarget = false;
    text.gameObject().AddComponent<sf::Localize>().SetTerm("No connection");
    auto& close = sf::CreateButton(rect.transform(), "NoConnectionClose", "×", {280, 0}, {56, 56},
                                   sf::Color::Rgba8(70, 80, 110));
    ads.noConnectionClose = close;
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// The bridge's object carries the name the SDK reports to; it keeps itself across loads.
void BuildBridge(sf::Scene& scene) {
    auto& bridge = scene.CreateObject(KVSDKManager::ObjectName);
    bridge.AddComponent<KVSDKManager>();
    bridge.AddComponent<GameAdManager>();
    bridge.AddComponent<SdkBootstrap>();
    bridge.AddComponent<CallBanner>();
}

}  // namespace

sf::GameObject& Ads::Build(sf::Scene& scene, sf::Transform* parent) {
    auto& obj = scene.CreateObject(TemplateName, parent);
    auto& ads = obj.AddComponent<Ads>();
    ads.noConnectionPanel = BuildNoConnectionPanel(scene, obj.transform(), ads);
    if (!KVSDKManager::Instance()) BuildBridge(scene);
    return obj;
}

void Ads::RegisterTemplate(sf::Engine& engine) { engine.templates().Register(TemplateName, &Ads::Build); }

}  // namespace skyfang

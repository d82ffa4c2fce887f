#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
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

sf::GameObject& BuildNoConnectionPanel(sf::Scene& scene, sf::Transform& parent) {
    auto& canvas = sf::CreateCanvas(scene, "NoConnectionCanvas", NoConnectionSortingOrder);
    canvas.transform().SetParent(&parent, false);
    auto& panel = sf::CreateImage(canvas.transform(), "NoConnectionPanel", {0, 0}, {0, 0}, sf::Color(0, 0, 0, 0.7f));
    panel.GetComponent<sf::RectTransform>()->Stretch();
    auto& text = sf::CreateText(panel.transform(), "NoConnectionText", "No internet connection", {0, 0}, {900, 120}, 44);
    text.bold = true;
    text.raycastTarget = false;
    text.gameObject().AddComponent<sf::Localize>().SetTerm("No connection");
    panel.gameObject().SetActive(false);
    return panel.gameObject();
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
    ads.noConnectionPanel = BuildNoConnectionPanel(scene, obj.transform());
    if (!KVSDKManager::Instance()) BuildBridge(scene);
    return obj;
}

void Ads::RegisterTemplate(sf::Engine& engine) { engine.templates().Register(TemplateName, &Ads::Build); }

}  // namespace skyfang

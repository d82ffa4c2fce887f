/*
 * Registers the factory of the persistent ads object. When the template is instantiated, the ad
 * service is built first, then the pacing component is added to it, and the notice window is
 * created on its own canvas as a child, hidden until the pacing shows it.
 */
#include "game/scenes/PersistentTemplates.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/results/InterstitialController.hpp"
#include "game/services/Ads.hpp"

namespace skyfang {
namespace {

// Over the game's windows, under the no-connection panel (900) and the SDK's overlays.
constexpr int AdBreakSortingOrder = 880;

// Returns the dimming layer, not the canvas, so hiding the window leaves the canvas in place. The
// card and the text are children of the layer and disappear with it.
sf::GameObject& BuildAdBreakWindow(sf::Scene& scene, sf::Transform& parent) {
    auto& canvas = sf::CreateCanvas(scene, "AdBreakCanvas", AdBreakSortingOrder);
    // Without keeping the world position, the canvas retains its local values under the new
    // parent.
    canvas.transform().SetParent(&parent, false);
    auto& dim = sf::CreateImage(canvas.transform(), "AdBreakWindow", {0, 0}, {0, 0}, sf::Color(0, 0, 0, 0.55f));
    dim.GetComponent<sf::RectTransform>()->Stretch();
    dim.raycastTarget = true;  // the second it is up, nothing behind it takes a press
    auto& card = sf::CreateImage(dim.transform(), "Card", {0, 0}, {420, 140}, sf::Color::Rgba8(22, 30, 52, 240));
    card.raycastTarget = false;
    auto& text = sf::CreateText(card.transform(), "AdBreakText", "Ad break", {0, 0}, {400, 120}, 44);
    text.bold = true;
    text.raycastTarget = false;
    // The same words serve as the first text and as the translation key.
    text.gameObject().AddComponent<sf::Localize>().SetTerm("Ad break");
    return dim.gameObject();
}

}  // namespace

void RegisterAdsTemplate(sf::Engine& engine) {
    engine.templates().Register(Ads::TemplateName, [](sf::Scene& scene, sf::Transform* parent) -> sf::GameObject& {
        sf::GameObject& obj = Ads::Build(scene, parent);
        auto& pacing = obj.AddComponent<InterstitialController>();
        pacing.window = BuildAdBreakWindow(scene, obj.transform());
        pacing.window.Get()->SetActive(false);
        return obj;
    });
}

}  // namespace skyfang

/*
 * Builds the consent scene in code: a canvas with the logo panel and a full-screen consent card,
 * both handed to one UserInfo component. The card's three buttons call UserInfo's methods
 * directly, so this code only lays things out and wires them, and what follows a press is up to
 * UserInfo. When the autoplay switch is on, a further object gets the same UserInfo to work with.
 */
#include "game/scenes/ConsentScene.hpp"

#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/frontend/UserInfo.hpp"
#include "game/autoplay/AutoplaySwitch.hpp"
#include "game/autoplay/ConsentAutoplay.hpp"
#include "game/scenes/ConsentSceneLogo.hpp"

namespace skyfang {
namespace {

// The text stays as written when the terms table lacks the term.
void Term(sf::Text& text, const char* term) { text.gameObject().AddComponent<sf::Localize>().SetTerm(term); }

sf::Button& PanelButton(sf::Transform& parent, const char* name, const char* label, const char* term, sf::Vec2 at,
                        sf::Vec2 size, sf::Color color) {
    sf::Button& b = sf::CreateButton(parent, name, label, at, size, color);
    // The caption is a child object of the button. Without one the button is still returned, but
    // the larger font and the term are skipped.
    if (auto* t = b.gameObject().GetComponentInChildren<sf::Text>()) {
        t->fontSize = 28;
        Term(*t, term);
    }
    return b;
}

sf::GameObject& BuildUserPanel(sf::Transform& parent, UserInfo& info) {
    sf::Image& shade = sf::CreateImage(parent, "UserPanel", {}, {}, sf::Color::Rgba8(10, 14, 32));
    shade.gameObject().GetComponent<sf::RectTransform>()->Stretch();
    sf::Image& panel = sf::CreateImage(shade.transform(), "Panel", {0, 0}, {760, 480}, sf::Color::Rgba8(40, 52, 100));
    sf::Transform& p = panel.transform();
    // Positions count from the card's middle with y up: 200 + 80 / 2 = 240 puts the header flush
    // with the top of the 480-high card.
    sf::CreateImage(p, "Header", {0, 200}, {760, 80}, sf::Color::Rgba8(255, 150, 50));
    Term(sf::CreateText(p, "Title", "Before you fly", {0, 200}, {700, 70}, 40, sf::Color::Rgba8(40, 20, 10)),
         "Consent title");
    Term(sf::CreateText(p, "Body",
                        "Sky Fang Clash keeps your progress on this computer and records anonymous play statistics "
                        "to improve the game. Please read our privacy policy and accept it to play.",
                        {0, 60}, {680, 180}, 26, sf::Color::Rgba8(230, 235, 255)),
         "Consent text");
    PanelButton(p, "PrivacyPolicy", "Privacy policy", "Consent privacy", {0, -60}, {360, 54},
                sf::Color::Rgba8(70, 110, 200)).onClick.Add(&info, &UserInfo::OpenUrl);
    auto& accept =
        PanelButton(p, "Accept", "Accept", "Consent accept", {-150, -170}, {240, 70}, sf::Color::Rgba8(60, 170, 80));
    accept.onClick.Add(&info, &UserInfo::UserAccect);
    // A keyboard or gamepad player's first Enter takes the card's answer, not the link.
    shade.gameObject().AddComponent<sf::FocusScope>().firstSelected = &accept;
    PanelButton(p, "Quit", "Quit", "Consent quit", {150, -170}, {240, 70}, sf::Color::Rgba8(170, 60, 60))
        .onClick.Add(&info, &UserInfo::Quit);
    // The shade is the card's parent, so showing or hiding this one object takes the card, its
    // buttons and the focus scope along.
    return shade.gameObject();
}

}  // namespace

void BuildConsentScene(sf::Scene& scene) {
    sf::Canvas& canvas = sf::CreateCanvas(scene, "Canvas");
    // Made before the panels, because the card's buttons are bound to this object as they are
    // built.
    UserInfo& info = scene.CreateObject("UserInfo").AddComponent<UserInfo>();
    info.LogoPanel = &BuildLogoPanel(canvas.transform());
    info.UserPanel = &BuildUserPanel(canvas.transform(), info);
    if (AutoplaySwitch::On(scene.engine())) scene.CreateObject("ConsentAutoplay").AddComponent<ConsentAutoplay>().info = info;
}

}  // namespace skyfang

/*
 * Routes a start by one saved preference: a nonzero FirstPlayKey skips the consent panel, anything
 * else shows it and waits for a button. Acceptance and a later start end in the same delayed load
 * and differ only in the scene name they pass to it.
 */
#include "game/frontend/UserInfo.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Quit.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "game/config/GameSettings.hpp"
#include "game/foundation/GlobalFunctions.hpp"

namespace skyfang {

void UserInfo::OnStart() {
    if (engine().prefs().GetInt(FirstPlayKey, 0) != 0) {
        GlobalFunctions::PanelIsEnable(UserPanel.Get(), false);
        GlobalFunctions::PanelIsEnable(LogoPanel.Get(), true);
        StartRoutine(LoadAfterLogo("Merge"));
        return;
    }
    GlobalFunctions::PanelIsEnable(UserPanel.Get(), true);
    GlobalFunctions::PanelIsEnable(LogoPanel.Get(), false);
}

void UserInfo::OpenUrl() {
    const std::string& url = engine().resources().Load<GameSettings>(GameSettings::Resource).PrivacyPolicy;
    if (auto* opener = engine().Get<sf::UrlOpener>()) opener->OpenURL(url);
    else sf::Log::Warn("consent: no URL opener; privacy policy at {}", url);
}

void UserInfo::UserAccect() {
    GlobalFunctions::PanelIsEnable(UserPanel.Get(), false);
    GlobalFunctions::PanelIsEnable(LogoPanel.Get(), true);
    engine().prefs().SetInt(FirstPlayKey, 1);
    // Written now: a crash in the first match must not ask for the consent again.
    engine().prefs().Save();
    StartRoutine(LoadAfterLogo("MergeLogo"));
}

void UserInfo::Quit() { sf::Quit(engine()); }

// The name is taken by value: the routine resumes after the caller has returned, when a reference
// to the caller's temporary string would no longer be valid.
sf::Routine UserInfo::LoadAfterLogo(std::string scene) {
    co_await sf::Wait(1.0f);
    engine().scenes().LoadSceneAsync(scene);
}

}  // namespace skyfang

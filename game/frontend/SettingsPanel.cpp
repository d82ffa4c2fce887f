/*
 * Ties the widgets of the settings card to the saved settings and to the sound events. A change on
 * a switch or slider runs the setter of its kind, which writes the save data if there is any; the
 * music and sound setters then raise UpdateVolume or UpdateLevel for whoever plays the audio.
 * OnCreate wires the buttons, and OnStart fills the widgets from the save before it listens to
 * them, then runs the four audio setters once.
 */
#include "game/frontend/SettingsPanel.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/platform/UrlOpener.hpp"
#include <algorithm>
#include <cmath>

#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/arena/GameManager.hpp"
#include "game/save/DataSaver.hpp"
#include "game/config/GameSettings.hpp"

namespace skyfang {
namespace {

constexpr const char* LinkFailedTerm = "Settings link failed";

// Without a toast service nothing is shown; without a localization service, or when the term comes
// back empty, the English text stands in.
void TellLinkFailed(sf::Engine& engine) {
    auto* toast = engine.Get<sf::Toast>();
    if (!toast) return;
    auto* loc = engine.Get<sf::Localization>();
    std::string text = loc ? loc->GetTerm(LinkFailedTerm) : "";
    toast->Show(text.empty() ? "The link could not be opened" : text);
}

}  // namespace

void SettingsPanel::OnCreate() {
    // The hangar has no match manager: Main menu and the gear only exist in arenas.
    for (auto& b : mainMenuButton)
        if (b) b->onClick.Subscribe(*this, [this] {
            // The handle is resolved at click time, so a click with no manager does nothing.
            if (auto* m = manager.Get()) m->MainMenu();
        });
    if (auto* b = settingsButton.Get()) b->onClick.Subscribe(*this, [this] {
        if (auto* m = manager.Get()) m->SettingsState();
    });
    if (auto* b = closeSettingsPanel.Get()) b->onClick.Subscribe(*this, [this] { Close(); });
    if (auto* b = privacyPolicyButton.Get()) b->onClick.Subscribe(*this, [this] { OpenPrivacyPolicy(); });
    if (auto* opener = engine().Get<sf::UrlOpener>())
        opener->OpenFailed.Subscribe(*this, [this] { TellLinkFailed(engine()); });
}

// Null when there is no data store, so each caller checks; the setters then skip the save but
// still raise their events.
GameSettingsData* SettingsPanel::Settings() const {
    auto* store = DataSaver::Instance(engine());
    return store ? &store->Saver.SettingsData : nullptr;
}

void SettingsPanel::OnStart() {
    GameSettingsData* data = Settings();
    // Default settings fill the widgets when there is no store.
    const GameSettingsData fresh;
    const GameSettingsData& saved = data ? *data : fresh;
    if (auto* t = music.Get()) {
        // Set silently and before subscribing, so showing the saved value does not count as a
        // change by the player.
        t->SetIsOnWithoutNotify(saved.Music);
        t->onValueChanged.Subscribe(*this, [this](bool on) { Music(on); });
    }
    if (auto* t = sounds.Get()) {
        t->SetIsOnWithoutNotify(saved.Sounds);
        t->onValueChanged.Subscribe(*this, [this](bool on) { Sounds(on); });
    }
    if (auto* t = haptic.Get()) {
        t->SetIsOnWithoutNotify(saved.Haptic);
        t->onValueChanged.Subscribe(*this, [this](bool on) { Haptic(on); });
    }
    const auto bindLevel = [this](sf::Slider* s, int percent, void (SettingsPanel::*set)(int)) {
        if (!s) return;
        s->minValue = 0;
        s->maxValue = 100;
        s->wholeNumbers = true;
        s->SetValueWithoutNotify(static_cast<float>(std::clamp(percent, 0, 100)));
        // Rounds before the cast, which alone would cut 56.99 down to 56 instead of 57.
        s->onValueChanged.Subscribe(*this, [this, set](float v) { (this->*set)(static_cast<int>(std::lround(v))); });
    };
    bindLevel(musicVolume.Get(), saved.MusicVolume, &SettingsPanel::MusicVolume);
    bindLevel(soundsVolume.Get(), saved.SoundsVolume, &SettingsPanel::SoundsVolume);
    // The mixer follows the save even when no switch changed: levels first, so a
    // switch that is on starts at its saved level.
    MusicVolume(saved.MusicVolume);
    // `saved` may be the very data these setters write; each writes just its own field, so the
    // values read after it are still the saved ones.
    SoundsVolume(saved.SoundsVolume);
    Music(saved.Music);
    Sounds(saved.Sounds);
}

// An out-of-range level is also corrected in the save: 130 is stored and raised as 100.
void SettingsPanel::MusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (auto* d = Settings()) d->MusicVolume = percent;
    UpdateLevel.Raise("Music", percent);
}

void SettingsPanel::SoundsVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (auto* d = Settings()) d->SoundsVolume = percent;
    UpdateLevel.Raise("SFX", percent);
}

// Leaves the level alone, so switching off and on again keeps the slider's percentage.
void SettingsPanel::Music(bool on) {
    if (auto* d = Settings()) d->Music = on;
    UpdateVolume.Raise(on, "Music");
}

void SettingsPanel::Sounds(bool on) {
    if (auto* d = Settings()) d->Sounds = on;
    UpdateVolume.Raise(on, "SFX");
}

void SettingsPanel::Haptic(bool on) {
    if (auto* d = Settings()) d->Haptic = on;
}

// One active object is enough to count as open.
bool SettingsPanel::IsOpen() const {
    for (auto& p : panels)
        if (p && p->ActiveSelf()) return true;
    return false;
}

void SettingsPanel::Show(bool shown) {
    for (auto& p : panels)
        if (p) p->SetActive(shown);
}

void SettingsPanel::Close() {
    Show(false);
    for (auto& p : languagePanels)
        if (p) p->SetActive(false);
    // Paused into Settings by the gear: closing goes back to the match.
    if (auto* m = manager.Get(); m && m->State() == GameState::Settings) m->GameSetState();
}

void SettingsPanel::OpenPrivacyPolicy() {
    const auto& settings = engine().resources().Load<GameSettings>(GameSettings::Resource);
    auto* opener = engine().Get<sf::UrlOpener>();
    // A missing opener or a start that fails is told here; the OpenFailed subscription made in
    // OnCreate tells the failures the opener raises itself.
    if (!opener || opener->OpenURL(settings.PrivacyPolicy) != sf::OpenUrlResult::Started) TellLinkFailed(engine());
}

}  // namespace skyfang

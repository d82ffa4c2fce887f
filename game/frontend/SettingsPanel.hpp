#pragma once
// The settings card: music, sounds and vibration switches, music and sound volume
// sliders (0-100 %, saved; a level applies while its switch is on), the privacy policy link,
// the language and country pickers and, in an arena, Main menu. The same card lives in
// the hangar (opened from the side bar; there is no match manager) and in every arena
// (the gear of the Game panel pauses the match into the Settings state, which shows
// its objects: the builder adds a panel of them to the match manager). Before its first
// frame it applies the saved switches to the mixer, so a saved
// "music off" is silent from the first frame of every scene holding the card.
// Close hides the card and its drop-down lists; in an arena it resumes the match.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/VolumeEvents.hpp"

namespace sf { class Button; class Slider; class Toggle; }

namespace skyfang {

class GameManager;
struct GameSettingsData;

class SettingsPanel : public sf::Component, public VolumeEvents {
public:
    std::vector<sf::Handle<sf::GameObject>> panels;  // the card's objects, shown together
    sf::Handle<GameManager> manager;  // the arena's match (none in the hangar), wired by the builder
    std::vector<sf::Handle<sf::Button>> mainMenuButton;
    sf::Handle<sf::Button> settingsButton;       // the arena's gear
    sf::Handle<sf::Button> closeSettingsPanel;
    sf::Handle<sf::Button> privacyPolicyButton;
    sf::Handle<sf::Toggle> music;
    sf::Handle<sf::Toggle> sounds;
    sf::Handle<sf::Toggle> haptic;
    sf::Handle<sf::Slider> musicVolume;   // 0..100 %
    sf::Handle<sf::Slider> soundsVolume;  // 0..100 %
    std::vector<sf::Handle<sf::GameObject>> languagePanels;  // closed with the card

    void OnCreate() override;
    void OnStart() override;

    // Shows or hides the card's objects (a Close without going back to the match).
    void Show(bool shown);

    void Music(bool on);
    void Sounds(bool on);
    void MusicVolume(int percent);
    void SoundsVolume(int percent);
    void Haptic(bool on);
    void Close();
    void OpenPrivacyPolicy();
    bool IsOpen() const;

private:
    GameSettingsData* Settings() const;
};

}  // namespace skyfang

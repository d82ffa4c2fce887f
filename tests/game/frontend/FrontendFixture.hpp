#pragma once
// The whole game, headless, with the front end's parts at hand: the settings card,
// the side bar, the name window, the lists, the developer panel.
#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/save/DataSaver.hpp"
#include "game/frontend/SettingsPanel.hpp"
#include "support/HeadlessGame.hpp"

namespace sftest {

class FrontendGame {
public:
    explicit FrontendGame(GameSetup setup = {}) : game(Quick(std::move(setup))) {}

    skyfang::Data& Save() { return skyfang::DataSaver::Instance(game.engine())->Saver; }
    template <class T>
    T* Find() { return game.engine().FindObjectOfType<T>(true); }
    // Builds the hangar and waits for the loading cover to go.
    void OpenHangar() {
        game.LoadScene("Merge");
        game.StepSeconds(2.3);
    }
    // Shows the hangar's settings card, as its bar entry does.
    void OpenSettingsCard();
    float MixerDb(const std::string& parameter) {
        auto* audio = game.engine().Get<sf::Audio>();
        auto* mixer = audio ? audio->Mixer(skyfang::AudioManager::MixerName) : nullptr;
        float db = 12345;
        if (mixer) mixer->GetFloat(parameter, db);
        return db;
    }

    HeadlessGame game;

private:
    static GameSetup Quick(GameSetup s) {
        if (!s.deviceMemoryMb) s.deviceMemoryMb = 8000;  // the short loading screen
        return s;
    }
};

inline void FrontendGame::OpenSettingsCard() {
    if (auto* card = Find<skyfang::SettingsPanel>()) card->panels.front().Get()->SetActive(true);
}

}  // namespace sftest

#pragma once
// The one match manager of an arena scene: the match state, the movement switch
// refreshTime (0 frozen, 1 running) and the panels shown per state.
//
// SetState(state) hides every panel (the old state is still current meanwhile), stores
// the state, shows the first panel added for that state, then
// raises UpdGameState. Once the state is Win or Lose the match is over for good: every
// later SetState is refused (returns false, changes nothing, raises nothing). The state methods (StartState ... SettingsState) store
// refreshTime only after SetState returns, so UpdGameState subscribers still read the
// previous refreshTime.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/arena/GameState.hpp"

namespace sf { class Joystick; }

namespace skyfang {

class Panel;

class GameManager : public sf::Component {
public:
    // A panel and the state that shows it, in switching order; added by the scene builder.
    struct StatePanel {
        GameState state;
        sf::Handle<Panel> panel;
    };
    std::vector<StatePanel> panels;
    // Adds panel to the switching order, shown in state; the panel learns its manager.
    void AddPanel(GameState state, Panel& panel);
    sf::Handle<sf::Joystick> joystick;  // the arena's steering, wired by the builder

    sf::Event<GameState> UpdGameState;

    GameState State() const { return gameState; }
    int RefreshTime() const { return refreshTime; }

    void StartState();     // Start, refreshTime 0
    void TutorialState();  // Tutorial, 1
    void GameSetState();   // Game, 1
    void WinState();       // Win, 0
    void LoseState();      // Lose, 0
    void SettingsState();  // Settings, 0
    bool SetState(GameState state);
    bool Over() const { return IsOver(gameState); }
    void SetRefreshTime(int time) { refreshTime = time; }

    // Loads the hangar (build index 1) at the end of this frame.
    void Restart();
    // Loads the hangar asynchronously and waits for it.
    void MainMenu();

    // Applies the device's frame rate and, on a low-memory device, quality 0 and the
    // 0.019 s physics step.
    void OnCreate() override;
    void Update() override;
    // The window losing focus (or the app going to the background) pauses a running
    // match into the settings card, as the gear does: the clock and the bots stop
    // until the player closes the card.
    void OnAppPause(bool paused) override;

private:
    GameState gameState = GameState::None;
    int refreshTime = 0;
};

}  // namespace skyfang

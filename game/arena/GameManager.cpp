#include "game/arena/GameManager.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Joystick.hpp"
#include "game/arena/ArenaDevice.hpp"
#include "game/arena/Panel.hpp"

namespace skyfang {

namespace {
constexpr int HangarBuildIndex = 1;
}

void GameManager::OnCreate() { ArenaDevice::ApplyArenaSettings(engine()); }

void GameManager::AddPanel(GameState state, Panel& panel) {
    panels.push_back({state, panel});
    panel.manager = *this;
}

// The hint ends with the first steering of any kind: a touch or the mouse, the keys or a
// gamepad's stick (the joystick reads the last two).
void GameManager::OnAppPause(bool paused) {
    if (paused && gameState == GameState::Game) {
        sf::Log::Info("arena: the app lost focus; the match pauses into the settings card");
        SettingsState();
    }
}

void GameManager::Update() {
    if (gameState != GameState::Tutorial) return;
    auto* input = engine().Get<sf::Input>();
    const sf::Joystick* stick = joystick.Get();
    if ((input && input->PrimaryHeld()) || (stick && stick->Direction().SqrLength() > 0)) GameSetState();
}

bool GameManager::SetState(GameState state) {
    // The end of a match is final: a second decision (the last bot's death and a
    // top-level score in one bite) must not pay, report or switch panels again.
    if (IsOver(gameState)) {
        if (state != gameState)
            sf::Log::Info("match: already {}; {} ignored", GameStateName(gameState), GameStateName(state));
        return false;
    }
    // Copy: a panel's hide may destroy or add panels.
    auto list = panels;
    for (auto& p : list)
        if (auto* panel = p.panel.Get()) panel->IsActivePanel(false);
    gameState = state;
    for (auto& p : list) {
        if (auto* panel = p.panel.Get(); panel && p.state == state) {
            panel->IsActivePanel(true);
            break;
        }
    }
    if (UpdGameState.HasSubscribers()) UpdGameState.Raise(gameState);
    return true;
}

void GameManager::StartState() { if (SetState(GameState::Start)) refreshTime = 0; }
void GameManager::TutorialState() { if (SetState(GameState::Tutorial)) refreshTime = 1; }
void GameManager::GameSetState() { if (SetState(GameState::Game)) refreshTime = 1; }
void GameManager::WinState() { if (SetState(GameState::Win)) refreshTime = 0; }
void GameManager::LoseState() { if (SetState(GameState::Lose)) refreshTime = 0; }
void GameManager::SettingsState() { if (SetState(GameState::Settings)) refreshTime = 0; }

void GameManager::Restart() { engine().scenes().LoadScene(HangarBuildIndex); }

void GameManager::MainMenu() {
    auto op = engine().scenes().LoadSceneAsync(HangarBuildIndex);
    if (!op) return;
    StartRoutine([](std::shared_ptr<sf::AsyncOperation> load) -> sf::Routine {
        while (!load->isDone) co_await sf::NextFrame();
    }(op));
}

}  // namespace skyfang

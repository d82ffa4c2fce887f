#include "game/arena/GameManager.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "game/arena/ArenaDevice.hpp"
#include "game/arena/Panel.hpp"

namespace skyfang {

namespace {
constexpr int HangarBuildIndex = 1;
}

void GameManager::OnCreate() { ArenaDevice::ApplyArenaSettings(engine()); }

void GameManager::Update() {
    auto* input = engine().Get<sf::Input>();
    if (gameState == GameState::Tutorial && input && input->PrimaryHeld()) GameSetState();
}

void GameManager::SetState(GameState state) {
    // Copy: a panel's hide may destroy or add panels.
    auto list = panels;
    for (auto& p : list)
        if (p) p->IsActivePanel(false);
    gameState = state;
    const std::string_view name = GameStateName(state);
    for (auto& p : list) {
        if (p && p->gameObject().name.find(name) != std::string::npos) {
            p->IsActivePanel(true);
            break;
        }
    }
    if (UpdGameState.HasSubscribers()) UpdGameState.Raise(gameState);
}

void GameManager::StartState() { SetState(GameState::Start); refreshTime = 0; }
void GameManager::TutorialState() { SetState(GameState::Tutorial); refreshTime = 1; }
void GameManager::GameSetState() { SetState(GameState::Game); refreshTime = 1; }
void GameManager::WinState() { SetState(GameState::Win); refreshTime = 0; }
void GameManager::LoseState() { SetState(GameState::Lose); refreshTime = 0; }
void GameManager::SettingsState() { SetState(GameState::Settings); refreshTime = 0; }

void GameManager::Restart() { engine().scenes().LoadScene(HangarBuildIndex); }

void GameManager::MainMenu() {
    auto op = engine().scenes().LoadSceneAsync(HangarBuildIndex);
    if (!op) return;
    StartRoutine([](std::shared_ptr<sf::AsyncOperation> load) -> sf::Routine {
        while (!load->isDone) co_await sf::NextFrame();
    }(op));
}

}  // namespace skyfang

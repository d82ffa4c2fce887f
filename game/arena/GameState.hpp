#pragma once
// The match state of an arena scene. The numbers are part of the game's records
// (analytics and the result panel compare them), so the order never changes.
#include <cstdint>
#include <string_view>

namespace skyfang {

enum class GameState : int32_t {
    None = 0,
    Tutorial = 1,
    Game = 2,
    Win = 3,
    Lose = 4,
    Settings = 5,
    Start = 6,
};

// The enumerator's own name ("None", "Tutorial", ...): panels are picked by it.
constexpr std::string_view GameStateName(GameState s) {
    switch (s) {
        case GameState::None: return "None";
        case GameState::Tutorial: return "Tutorial";
        case GameState::Game: return "Game";
        case GameState::Win: return "Win";
        case GameState::Lose: return "Lose";
        case GameState::Settings: return "Settings";
        case GameState::Start: return "Start";
    }
    return "";
}

// True while the match clock runs and dragons may move.
constexpr bool IsRunning(GameState s) { return s == GameState::Tutorial || s == GameState::Game; }

// True once the match has ended; nothing changes it back.
constexpr bool IsOver(GameState s) { return s == GameState::Win || s == GameState::Lose; }

}  // namespace skyfang

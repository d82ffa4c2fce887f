#pragma once
// The arena's scoreboard and referee.
//
// 3 s after its start (the bots appear at 2.9 s) it names every dragon (bots from the
// shuffled "Logins 1" list, the player from the preference "Name"), fills the live
// rows and listens to every dragon's UpdateScore, the clock's TimeIsOver and the
// manager's UpdGameState. The ranking is a stable insertion sort by TotalScore, so ties
// keep their order; a dragon that has been eaten stays listed with its last score.
// SetWinner (time up, or a top-level dragon scoring) decides once: Win when the player
// leads, else Lose. On Win or Lose it shows the finish term for timerFinishPanel
// seconds, then the final board; its continue button raises ShowStarPanel.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Event.hpp"
#include "game/arena/GameState.hpp"

namespace skyfang {

class Bot;
class GameManager;
class TimerManager;

class Leaderboard : public sf::Component, public ArenaPart {
public:
    // One ranked dragon. The name, score and icon are kept so that an eaten dragon is
    // still listed with its last values.
    struct Entry {
        sf::Handle<Bot> bot;
        bool isPlayer = false;
        std::string name;
        int score = 0;
        std::string icon;
    };
    struct Row {
        std::string name;
        std::string score;  // "x {0}"
    };
    // A row of the final board.
    struct FinalRow {
        bool isPlayer = false;
        std::string name;
        std::string count;  // "{0}"
        std::string icon;
        int medal = -1;     // index into rankSprites, -1 hides the rank image
        bool glow = false;
        std::string flag;   // sprite name, empty hides the flag
    };

    int rowCount = 5;               // live rows
    float timerFinishPanel = 2;
    float setupDelay = 3;
    std::vector<std::string> flags; // sprites drawn at random for bots
    std::string playerFlag;         // the player's chosen flag sprite (empty: none)

    sf::Event<GameState> ShowStarPanel;
    // Raised after the rows, the finish message or the final board changed (the views
    // that draw them listen).
    sf::Event<> Changed;

    static constexpr const char* playerWinText = "Level finish text1";
    static constexpr const char* playerDiedText = "Level finish text2";
    static constexpr const char* timeIsUpText = "Level finish text3";

    const std::vector<Entry>& Bots() const { return bots; }
    const std::vector<Row>& Rows() const { return rows; }
    const std::string& PlayerText() const { return playerText; }
    const std::string& PlayerScoreText() const { return playerScoreText; }
    bool CellOfPlayerShown() const { return cellOfPlayer; }
    bool Ready() const { return ready; }
    // The finish term picked at the end ("" before).
    const std::string& FinishTerm() const { return finishTerm; }
    bool FinishShown() const { return finishShown; }
    bool BoardShown() const { return boardShown; }
    const std::vector<FinalRow>& FinalBoard() const { return finalBoard; }
    // True once SetWinner has decided the match.
    bool DecidedByReferee() const { return decided; }
    GameState FinalState() const { return finalState; }

    void UpdateScore();
    void UpdatePlayerText();
    void SetWinner();
    void CreateWinLeaderboard(GameState gameState);
    // The set-up (run by the start sequence after setupDelay).
    void Setup();
    // The continue button of the final board: raises ShowStarPanel, or, when nothing
    // listens, returns to the hangar.
    void Continue();

    // The shuffled, distinct names of a comma-separated list.
    static std::vector<std::string> ShuffledNames(const std::string& text, sf::Engine& engine);
    // Stable insertion sort, highest score first (a dragon moves only past lower scores).
    static void Rank(std::vector<Entry>& entries);

    void OnStart() override;
    void OnDestroy() override;

private:
    sf::Routine StartSequence();
    sf::Routine EndSequence(GameState state);
    void Refresh();
    void LoadFlags();
    void FillRows();
    void BuildFinalBoard();
    void ShowFinishTerm();

    std::vector<Entry> bots;
    std::vector<Row> rows;
    std::vector<FinalRow> finalBoard;
    std::string playerText, playerScoreText, finishTerm;
    sf::Handle<GameManager> gameManager;
    sf::Handle<TimerManager> timerManager;
    bool cellOfPlayer = false;
    bool ready = false;
    bool decided = false;
    bool ending = false;
    bool finishShown = false;
    bool boardShown = false;
    GameState finalState = GameState::None;
};

}  // namespace skyfang

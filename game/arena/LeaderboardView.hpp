#pragma once
// Draws a Leaderboard into the UI: the live rows, the player's own row, the finish
// message (its term through the Localize component of finishText) and the final board,
// whose rows are copies of the row templates with the children "Rank", "Glow",
// "IconDragon", "NameText", "CountText" and "Flag". Sprites the registry does not have
// (icons, flags) hide their image. The continue button calls Leaderboard::Continue.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace sf {
class Button;
class Sprite;
class Text;
}

namespace skyfang {

class Leaderboard;

class LeaderboardView : public sf::Component {
public:
    sf::Handle<Leaderboard> board;
    std::vector<sf::Handle<sf::Text>> membersText;
    std::vector<sf::Handle<sf::Text>> scoreText;
    sf::Handle<sf::Text> playerText;
    sf::Handle<sf::Text> playerScoreText;
    sf::Handle<sf::GameObject> cellOfPlayer;
    sf::Handle<sf::GameObject> finishPanel;
    sf::Handle<sf::Text> finishText;
    sf::Handle<sf::GameObject> leaderboardPanel;
    sf::Handle<sf::GameObject> cellParent;
    std::string cellPlayerPrefab = "LeaderboardCellPlayer";
    std::string cellBotPrefab = "LeaderboardCellBot";
    sf::Handle<sf::Button> continueBttn;
    std::vector<const sf::Sprite*> rankSprites;

    static constexpr const char* CellPlayerTemplate = "LeaderboardCellPlayer";
    static constexpr const char* CellBotTemplate = "LeaderboardCellBot";
    // Registers the two row templates (once per engine).
    static void RegisterRowTemplates(sf::Engine& engine);

    void Apply();

    void OnCreate() override;
    void OnStart() override;

private:
    void ApplyFinish();
    void BuildBoard();
    const sf::Sprite* FindSprite(const std::string& name) const;
    bool boardBuilt = false;
    std::string appliedTerm;
};

}  // namespace skyfang

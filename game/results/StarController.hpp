#pragma once
// The rank stars after a match. The leaderboard's ShowStarPanel opens the star panel:
// StarWin or StarLose stars are added to Star.CurrentStar, the rank level rises one
// step per FadeTo whose first step finds the next threshold of RankCount reached
// (each rise reports "rank_up"), and the bar animates the progress inside the level.
// A fresh save (RankCount[0] = 0) rises twice on its first result. Closing the panel
// after a win, or after the very first match, shows the coin offer (moneyPanel);
// after any later loss it goes straight back to the hangar.
// StarSettings must have RankCount[0] = 0 and never fall (equal neighbours are allowed:
// checked where the table is read). The shipped 0, 0, 20, ... puts a fresh save's first
// result on rank 2 with its stars counted from 0.
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Event.hpp"
#include "game/arena/GameState.hpp"

namespace sf {
class Button;
class Image;
class Text;
}  // namespace sf

namespace skyfang {

class Leaderboard;
struct Star;
struct StarSettings;

class StarController : public sf::Component, public ArenaPart {
public:
    sf::Handle<sf::GameObject> starPanel;
    sf::Handle<sf::GameObject> winPanel;
    sf::Handle<sf::GameObject> losePanel;
    sf::Handle<sf::GameObject> moneyPanel;
    sf::Handle<sf::Button> closeStarPanelBttn;
    sf::Handle<sf::Text> count;
    sf::Handle<sf::Text> totalCountText;
    sf::Handle<sf::Text> levelCountText;
    sf::Handle<sf::Image> bar;
    sf::Handle<sf::Image> rankImg;
    float duration = 0.5f;

    sf::Event<> OnUpdRank;
    sf::Event<> OnUpdStar;

    float totalDelta = 0;
    float starDelta = 0;

    void SetStar(GameState gameState);
    void UpdStar(int starCount);
    void SetMedal();
    float Delta();
    sf::Routine FadeTo(float aValue, float time);
    sf::Routine FadeToZeroLevel(int level, float aValue, float time);

    // Which close action SetStar wired last (None before).
    GameState CloseAction() const { return closeAction; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void RaiseLevel();
    void FadeDone(float aValue);
    void WinClose();
    void LoseClose();
    int Threshold(int level) const;

    Star* star = nullptr;
    const StarSettings* starSettings = nullptr;
    sf::Handle<Leaderboard> leaderboard;
    GameState closeAction = GameState::None;
};

}  // namespace skyfang

#pragma once
// The arena's UI canvas: the state panels (StartPanel with the countdown,
// TutorialPanel with the hint, GamePanel), the always-on match HUD (clock, the
// player's level and progress, live leaderboard rows, the player's own row), the finish message and the final board.
// The countdown and medal pictures are drawn by code into the sprite registry.
namespace sf { class Scene; }

namespace skyfang {

class GameManager;
class TimerManager;
class Leaderboard;
class Player;

// player (optional) gets the level label and progress bar of the HUD.
void BuildArenaUi(sf::Scene& scene, GameManager& manager, TimerManager& clock, Leaderboard& board, Player* player);

}  // namespace skyfang

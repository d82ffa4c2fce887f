#pragma once
// The arena's UI canvas: the state panels (StartPanel with the countdown,
// TutorialPanel with the hint, GamePanel), the always-on match HUD (clock, live
// leaderboard rows, the player's own row), the finish message and the final board.
// The countdown and medal pictures are drawn by code into the sprite registry.
namespace sf { class Scene; }

namespace skyfang {

class GameManager;
class TimerManager;
class Leaderboard;

void BuildArenaUi(sf::Scene& scene, GameManager& manager, TimerManager& clock, Leaderboard& board);

}  // namespace skyfang

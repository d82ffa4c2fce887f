#pragma once
// The arena's result screens on their own canvas above the match UI: the Win and Lose
// result panels (with their emoji rows), the shared coin offer and tripled-reward
// panels, and the rank-star panel with its StarController. With autoplay a
// ResultsAutoplay presses through them.
namespace sf { class Scene; class Transform; }

namespace skyfang {

class GameManager;

// confettiAt (optional): where the win confetti bursts (the player's dragon).
void BuildArenaResults(sf::Scene& scene, GameManager& manager, sf::Transform* confettiAt);
// The star total and rank-up confetti on the star panel's card (RankConfettiUi.cpp).
void BuildRankConfetti(sf::Scene& scene, sf::Transform& starCard);

}  // namespace skyfang

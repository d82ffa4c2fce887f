#pragma once
// The rank badge on the arena's star panel: the player's star total, and a confetti
// burst each time the star bar passes a full level (StarController::OnUpdRank). The
// burst is filmed by cameraConfetti into one 256 x 256 render target, made the first
// time and kept (never one per rank-up), and shown by imgConfetti.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Camera;
class Image;
class Text;
}

namespace skyfang {

class StarController;

class RankController : public sf::Component {
public:
    static constexpr const char* TargetName = "RankConfettiFilm";
    sf::Handle<sf::Text> starText;
    sf::Handle<sf::Camera> cameraConfetti;
    sf::Handle<sf::Image> imgConfetti;

    int RankUps() const { return rankUps; }
    void SetStar();
    void RankUp();

    void OnStart() override;
    // The star count beside the result follows the save (it was set only at a rank-up,
    // and showed the count of the match before).
    void Update() override;
    void OnDestroy() override;

    sf::Handle<StarController> starController;  // the arena's, wired by its builder

private:
    int rankUps = 0;
    int shownStars = -1;
};

}  // namespace skyfang

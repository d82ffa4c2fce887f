#pragma once
// The built-in player's hand on the result screens (--autoplay): it closes the star
// panel once its bar has had time to fill, asks for the tripling video on the coin
// offer (and waits while an ad is up), takes "No thanks" when no video came, and
// collects the tripled coins. Each press waits a short look first, and is a tap on the
// button's place on screen (injected pointer events), as a person's would be.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Button; }

namespace skyfang {

class GameManager;
class StarController;
class WinLosePanel;

class ResultsAutoplay : public sf::Component {
public:
    float lookSeconds = 1.2f;    // before each press
    float starSeconds = 2.5f;    // the star panel's animations
    float rewardWait = 3.0f;     // for a requested video to pay before "No thanks"

    // Wired by the arena's builder: the match state and every result panel.
    sf::Handle<GameManager> manager;
    sf::Handle<StarController> stars;
    std::vector<sf::Handle<WinLosePanel>> panels;

    void Update() override;

private:
    static constexpr double TapInterval = 0.5;

    bool Ready(float seconds);
    void Press(const sf::Handle<sf::Button>& b);
    void OnMoneyPanel(WinLosePanel& panel);
    WinLosePanel* CurrentPanel() const;

    float shownFor = 0;
    const void* lastScreen = nullptr;
    bool askedForVideo = false;
    double lastTap = -1;
};

}  // namespace skyfang

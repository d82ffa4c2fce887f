#pragma once
// The replay window's bar along the top: play/pause, 1x/2x/4x, how far the match has
// run and the keys. It draws over the match and takes no presses itself: the replay
// loop asks HitAt with the viewer's own pointer, so nothing the bar does can reach the
// recorded match's input.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace sf { class Engine; class Image; class Text; class RectTransform; }

namespace skyfang {

class ReplayBar : public sf::Component {
public:
    enum class Hit { None, PlayPause, Speed1, Speed2, Speed4 };

    // Builds the bar on a persistent object (it survives the replay's scene loads).
    static ReplayBar& Create(sf::Engine& engine, const std::string& title);

    void Show(double seconds, double length, bool paused, int speed, bool ended);
    Hit HitAt(sf::Vec2 screen) const;

private:
    sf::Handle<sf::Text> title, clock, playText;
    sf::Handle<sf::Image> progress;
    sf::Handle<sf::Image> playButton, speedButtons[3];
    friend struct ReplayBarBuilder;
};

}  // namespace skyfang

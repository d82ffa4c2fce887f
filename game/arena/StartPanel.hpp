#pragma once
// The countdown after the loading screen. When the loader reports Loaded it calls
// StartState, then fades the countdown sprites 0..3 in, one per second (the fifth
// sprite is set at the end while the image is transparent, so nothing stays), and
// 3.5 s after Loaded calls TutorialState. In a scene started without a loading screen
// the countdown begins before the first frame.
#include <vector>

#include "engine/core/Event.hpp"
#include "game/arena/Panel.hpp"

namespace sf {
class Image;
class Sprite;
}

namespace skyfang {

class Loader;

class StartPanel : public Panel {
public:
    sf::Handle<sf::Image> mainImage;
    std::vector<const sf::Sprite*> numberIcons;  // five are used
    float duration() const { return 1; }
    float tutorialDelay = 3.5f;
    // The loading cover, wired by the builder; without one the countdown starts at once.
    sf::Handle<Loader> loader;

    int Counter() const { return counter; }

    void SetStartPanel();
    void SetTutorialState();

    void OnStart() override;
    void OnDestroy() override;

private:
    void SetSprite();
    void ShowIcon(int index);
    sf::Routine TutorialAfterDelay();
    int counter = 0;
};

}  // namespace skyfang

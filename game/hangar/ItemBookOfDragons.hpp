#pragma once
// One entry of the book of dragons: a frame (its colour tells the selected entry),
// the horn badge behind the dragon's icon, the dragon's name, and a lock while the
// level is not reached. A press raises OnSelect with the entry; the book decides.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace sf {
class Button;
class Image;
class Localize;
class Sprite;
class Text;
}

namespace skyfang {

class ItemBookOfDragons : public sf::Component {
public:
    static constexpr const char* TemplateName = "ItemBookOfDragons";

    sf::Color selectColor = sf::Color::Rgba8(255, 214, 64);
    sf::Color diselectColor = sf::Color::Rgba8(60, 74, 110);
    sf::Handle<sf::Image> backIcon;        // horn badge
    sf::Handle<sf::Image> icon;
    sf::Handle<sf::Button> shadow;         // the entry itself; its image is the frame
    sf::Handle<sf::GameObject> lockIcon;
    sf::Handle<sf::Text> label;
    sf::Event<ItemBookOfDragons&> OnSelect;

    int Position() const { return position; }
    void SetIcon(const sf::Sprite* backSprite, const sf::Sprite* iconSprite, int indexDragon, bool checkLock);
    bool IsLocked() const;
    bool IsSelected() const { return selected; }
    void Select();
    void Diselect();
    void UnlockItemDevPanel();

    void OnStart() override;

private:
    void Frame(sf::Color c);

    int position = 0;
    bool selected = false;
    sf::Subscription click;
};

}  // namespace skyfang

#pragma once
// How other dragons, the leaderboard, the camera and the boosters see a dragon.
// Every dragon's Bot component implements it (see Bot.hpp).
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace sf {
class GameObject;
class Transform;
class WorldText;
}

namespace skyfang {

class IBot {
public:
    virtual ~IBot() = default;

    virtual int Level() const = 0;
    virtual int TotalScore() const = 0;
    virtual void SetTotalScore(int value) = 0;
    virtual sf::GameObject& BotGO() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string value) = 0;
    // The label above the dragon; null when the dragon has none.
    virtual sf::WorldText* NameText() const = 0;
    // Sprite name of the dragon's icon (empty when no icon matched).
    virtual const std::string& DragonIcon() const = 0;
    virtual void SetDragonIcon(std::string value) = 0;
    virtual sf::Color Color() const = 0;
    virtual void SetColor(sf::Color value) = 0;

    // Raised after every score change.
    virtual sf::Event<>& UpdateScore() = 0;
    // Raised after a level-up (Level already holds the new level).
    virtual sf::Event<>& OnGrow() = 0;
    // Raised by the eater when this dragon is eaten.
    virtual sf::Event<>& OnDie() = 0;
    // Raised by the leaderboard: true while this dragon leads.
    virtual sf::Event<bool>& IsTheBest() = 0;
    // Raised with the eaten object's transform when an edible object is eaten.
    virtual sf::Event<sf::Transform&>& OnEat() = 0;

    // True once another dragon has eaten this one (its death sequence runs); an eaten
    // dragon is never eaten again, so its death counts once.
    virtual bool Eaten() const = 0;
    virtual void MarkEaten() = 0;
};

}  // namespace skyfang

#pragma once
// The dragon base: what the player's dragon (Player) and the bots (AggressiveBot) share.
// Identity (name, colour, icon), level and score, the step that eats an edible object,
// the level-up step and the five events the abilities, the leaderboard, the camera and
// the population subscribe to.
//
// Eating an edible object: an object of group g (tag "0".."9") is eaten by a dragon of
// level L when L >= g. Points are scaled by coeffScore; one award gains at most one
// level, the surplus carries over. A dragon at the top level that scores ends the match
// through the clock's TimeIsOver.
//
// Colliders of a dragon (built by the arena templates, layers in ArenaLayers.hpp):
//   root        the body ("Bot" layer; meets only obstacles), Bot and the abilities;
//   EatCollider a trigger on "EatCollider" that meets only "Item": the one way objects
//               are eaten, so an object touching a dragon is eaten once;
//   BotCollider a trigger on "BotCollider" that meets only "BotCollider": the one way
//               dragons eat dragons, so an encounter of two dragons eats at most once.
// The root still forwards its own trigger contacts to CheckEat, which ignores anything
// not tagged as an edible group.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Event.hpp"
#include "game/arena/bots/IBot.hpp"
#include "game/arena/bots/Target.hpp"

namespace sf {
class Animator;
class Collider;
}

namespace skyfang {

class GameManager;
class LevelManager;
class ScoreManager;

class Bot : public sf::Component, public IBot, public ArenaPart {
public:
    // IBot
    int Level() const override { return level; }
    int TotalScore() const override { return totalScore; }
    void SetTotalScore(int value) override { totalScore = value; }
    sf::GameObject& BotGO() const override { return gameObject(); }
    const std::string& Name() const override { return name; }
    void SetName(std::string value) override;
    sf::WorldText* NameText() const override { return nameText.Get(); }
    const std::string& DragonIcon() const override { return dragonIcon; }
    void SetDragonIcon(std::string value) override { dragonIcon = std::move(value); }
    sf::Color Color() const override { return color; }
    void SetColor(sf::Color value) override { color = value; }
    sf::Event<>& UpdateScore() override { return updateScore; }
    sf::Event<>& OnGrow() override { return onGrow; }
    sf::Event<>& OnDie() override { return onDie; }
    sf::Event<bool>& IsTheBest() override { return isTheBest; }
    sf::Event<sf::Transform&>& OnEat() override { return onEat; }

    // Points collected within the current level.
    int Score() const { return score; }
    int CoeffScore() const { return coeffScore; }
    void SetCoeffScore(int value) { coeffScore = value; }
    int RefreshTime() const { return refreshTime; }
    // The highest level this dragon may grow to below the table's top (-1: the top).
    // Survival keeps the player one level under the hunters of its last waves.
    int levelCap = -1;
    bool Eaten() const override { return eaten; }
    void MarkEaten() override { eaten = true; }
    // The label above the dragon (set by the template).
    void SetNameText(sf::WorldText* text);
    sf::Animator* GetAnimator() const { return animator.Get(); }
    const std::shared_ptr<std::vector<Target>>& Targets() const { return targets; }
    const LevelManager* GetLevelManager() const { return levelManager.Get(); }

    // Operations, in the order of the design.
    virtual void Initialization();
    virtual void Move();
    // The object rule: an edible object of a group up to Level is eaten.
    virtual void CheckEat(sf::Collider& other);
    virtual void Eat(sf::Collider& other);
    // isBot: the points come from eating a dragon.
    virtual void AddScore(int addScore, bool isBot);
    virtual void LvlUp();
    // True once the match has ended: nothing is eaten or scored from then on.
    bool MatchOver() const;
    // True while the player has the match paused (the settings panel is open).
    bool MatchPaused() const;
    // Makes the physics report every contact of this dragon's triggers again at the
    // next step (done at each level-up).
    void RecheckContacts();
    // Starts the eat animation sequence.
    virtual void SetEatAnimation();
    // Eats other when Level >= tag; returns whether it did.
    bool IsTargetTag(int tag, sf::Collider& other);

    // The group number of an edible tag ("0".."9"), or -1.
    static int GroupOfTag(const std::string& tag);

    void OnCreate() override { Initialization(); }
    void OnStart() override { SetIcon(); }
    void OnTriggerEnter(sf::Collider& other) override { CheckEat(other); }

protected:
    // The icon step: the first DragonsIcon sprite whose name occurs in the skin object's name.
    void SetIcon();
    sf::Routine EatAnimation();
    // The group being eaten (a copy of the entry of targets), null when none.
    const Target* CurrentTarget() const;

    sf::Handle<sf::WorldText> nameText;
    int level = 0;
    sf::Color color{};
    int totalScore = 0;
    std::string name;
    std::string dragonIcon;
    sf::Event<> onDie;
    sf::Event<> onGrow;
    sf::Event<> updateScore;
    sf::Event<sf::Transform&> onEat;
    sf::Event<bool> isTheBest;
    int refreshTime = 0;
    sf::Handle<sf::Animator> animator;
    int currentTarget = -1;                      // group of the object being eaten
    sf::Handle<sf::GameObject> currentTargetPoint;  // the object being eaten
    std::shared_ptr<std::vector<Target>> targets;   // ScoreManager's groups, shared
    int score = 0;
    sf::Handle<LevelManager> levelManager;
    int coeffScore = 1;
    sf::Handle<GameManager> gameManager;
    bool eaten = false;
};

}  // namespace skyfang

#pragma once
// The arena's booster manager. Its children are the map's placement points: when the
// match starts it places count boosters on them in shuffled order, each of a kind
// drawn at random (a kind above the player's rank becomes the speed booster), and none
// at all while the rank is below the speed booster's RankUnlockBooster, unless the
// developer switch UnlockAllBoosters is on. It opens the notification bar on every
// pick-up (open, hold, close: duration seconds each), shows a countdown panel per
// running kind, rescales the booster models with the player's level, and shrinks the
// bar and panels to nothing in the match's last second and after it.
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/arena/boosters/Booster.hpp"

#include <optional>

namespace sf {
class Localize;
class Text;
}  // namespace sf

namespace skyfang {

class BoosterCollider;
class GameManager;
class Player;
class TimerManager;
struct Star;
struct TestForEditorData;

class Boosters : public sf::Component, public ArenaPart {
public:
    sf::Handle<sf::GameObject> speedBoosterPanel;
    sf::Handle<sf::GameObject> immunityBoosterPanel;
    sf::Handle<sf::GameObject> doubleBoosterPanel;
    sf::Handle<sf::GameObject> notificationPanel;
    float duration = 3;
    std::vector<Booster> BoostersList;
    int count = 0;
    std::vector<float> scale;

    static constexpr const char* SpeedTerm = "booster name1";
    static constexpr const char* ImmunityTerm = "booster name2";
    static constexpr const char* DoubleTerm = "booster name3";

    sf::Text* ActivateSpeedBooster();
    sf::Text* ActivateDoubleBooster();
    sf::Text* ActivateImmunityBooster();
    void DeactivateSpeedBooster();
    void DeactivateDoubleBooster();
    void DeactivateImmunityBooster();
    void SetNewScale();
    void BoosterAnimationText(int index);
    void CreateBoosters();
    const std::vector<sf::Handle<sf::GameObject>>& Placed() const { return boostersListTransform; }
    // The kind of a picked-up object's name, or null.
    const Booster* KindOf(const std::string& objectName) const;
    sf::Text* NotificationText() const { return notificationText.Get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

private:
    sf::Text* Activate(const sf::Handle<sf::GameObject>& panel, const sf::Handle<sf::Text>& text, const char* term);
    void Deactivate(const sf::Handle<sf::GameObject>& panel);
    bool Unlocked(const Booster& kind) const;

    sf::Handle<sf::Text> speedBoosterText, immunityBoosterText, doubleBoosterText, notificationText;
    sf::Handle<sf::Localize> localize;
    Star* star = nullptr;
    const TestForEditorData* testEditorData = nullptr;
    std::optional<sf::Sequence> sequence;
    sf::Handle<BoosterCollider> boosterCollider;
    std::vector<sf::Handle<sf::GameObject>> boostersListTransform;
    sf::Handle<Player> player;
    sf::Handle<TimerManager> timerManager;
    sf::Handle<GameManager> gameManager;
};

}  // namespace skyfang

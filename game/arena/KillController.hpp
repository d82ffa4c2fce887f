#pragma once
// The kill feed: a notice with the eater's and the victim's names whenever one dragon
// eats another (KillUpd, raised by BotCollider::EatBot), and the player's kill count
// (PlayerKillUpd). The notice opens, holds and closes by scaling its height, duration
// seconds each; a new kill restarts it from closed. While the booster bar is up kills
// change nothing on screen; in the match's last second the names change but the notice
// stays shut, and from then on (and once the match is over) it is gone.
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Event.hpp"
#include "engine/tween/Sequence.hpp"

namespace sf { class Text; }

namespace skyfang {

class GameManager;
class TimerManager;

class KillController : public sf::Component, public ArenaPart {
public:
    sf::Handle<sf::GameObject> boosterBar;
    sf::Handle<sf::GameObject> killPanel;
    sf::Handle<sf::Text> killerText;
    sf::Handle<sf::Text> killedText;
    sf::Handle<sf::Text> playerKillerText;
    float duration = 1;

    sf::Event<const std::string&, const std::string&> KillUpd;
    sf::Event<> PlayerKillUpd;

    int Count() const { return count; }

    void ShowKillPanel(const std::string& killer, const std::string& killed);
    void SetPlayerText();

    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool BarUp() const;
    void SetPanelScale(sf::Vec3 scale);

    std::optional<sf::Sequence> sequence;
    int count = 0;
    sf::Handle<TimerManager> timerManager;
    sf::Handle<GameManager> gameManager;
};

}  // namespace skyfang

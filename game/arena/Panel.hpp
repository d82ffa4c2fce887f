#pragma once
// A group of UI objects that GameManager shows and hides by match state. The panel's
// own object name decides which state shows it (it must contain the state's name,
// e.g. "GamePanel" for Game). Derived panels extend Initialization and IsActivePanel.
#include <vector>

#include "engine/core/Component.hpp"

namespace skyfang {

class GameManager;

class Panel : public sf::Component {
public:
    // The objects shown and hidden together; set by the scene builder.
    std::vector<sf::Handle<sf::GameObject>> panels;

    // Called when the component is created: remembers the scene's GameManager.
    virtual void Initialization();
    // Sets every object of panels active or inactive (objects already gone are skipped).
    virtual void IsActivePanel(bool active);

    // One reference shared by every panel, refreshed whenever a panel initialises.
    static GameManager* Manager() { return gameManager.Get(); }

    void OnCreate() override { Initialization(); }

protected:
    static inline sf::Handle<GameManager> gameManager;
};

class DefaultPanel : public Panel {};
class TutorialPanel : public Panel {};

}  // namespace skyfang

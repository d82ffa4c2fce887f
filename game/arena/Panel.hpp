#pragma once
// A group of UI objects that GameManager shows and hides by match state (the state is
// given when the builder adds the panel to the manager, GameManager::AddPanel).
// Derived panels extend Initialization and IsActivePanel.
#include <vector>

#include "engine/core/Component.hpp"

namespace skyfang {

class GameManager;

class Panel : public sf::Component {
public:
    // The objects shown and hidden together; set by the scene builder.
    std::vector<sf::Handle<sf::GameObject>> panels;

    // The manager that switches it (set by GameManager::AddPanel).
    sf::Handle<GameManager> manager;

    // Called when the component is created.
    virtual void Initialization();
    // Sets every object of panels active or inactive (objects already gone are skipped).
    virtual void IsActivePanel(bool active);

    void OnCreate() override { Initialization(); }
};

class DefaultPanel : public Panel {};
class TutorialPanel : public Panel {};

}  // namespace skyfang

#pragma once
// The match clock: counts lengthSession seconds down while the match runs (Tutorial
// or Game), writes "mm:ss" to its label, and raises TimeIsOver on every running frame
// at or below zero while anyone listens (the leaderboard decides once and leaves).
// Without listeners the count goes on below zero.
#include <string>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Event.hpp"

namespace sf { class Text; }

namespace skyfang {

class GameManager;

class TimerManager : public sf::Component, public ArenaPart {
public:
    int lengthSession = 60;
    sf::Handle<sf::Text> timerText;  // the clock label (optional)

    sf::Event<> TimeIsOver;

    float CurrentTime() const { return currentTime; }
    void SetCurrentTime(float t) { currentTime = t; }
    int checkTime() const { return 1; }
    bool TimeIsRunningOut() const { return currentTime <= 1; }
    void UpdateText();
    // The label's text as last written.
    const std::string& Label() const { return label; }

    // "{0:00}:{1:00}" of the minutes part (0..59) and whole seconds of a time span;
    // negative parts keep their sign ("00:-01").
    static std::string Format(float seconds);

    void OnStart() override;
    void Update() override;

private:
    float currentTime = 0;
    std::string label;
    sf::Handle<GameManager> gameManager;
};

}  // namespace skyfang

#pragma once
// "Watch replay" on the final board: plays the match that just ended in a second
// window (the game itself with --replay, so the match is played by the very rules that
// made it) and waits for it, while the board stays as it was. The button shows only
// when the match's replay was written and this run is not itself a replay.
#include <optional>
#include <filesystem>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/platform/ChildProcess.hpp"

namespace sf { class Button; class Text; }

namespace skyfang {

class ReplaySession;

class ReplayWatch : public sf::Component {
public:
    sf::Handle<sf::Button> button;
    sf::Handle<sf::Text> label;
    // By the builder, when it builds the board: none, and the button stays hidden.
    void Wire(ReplaySession* session);

    bool Watching() const { return viewer.has_value(); }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void Watch();
    void Refresh();

    ReplaySession* session = nullptr;
    std::filesystem::path before, file;
    std::optional<sf::ChildProcess> viewer;
};

}  // namespace skyfang

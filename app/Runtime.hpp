#pragma once
// Everything the app sets up around the engine for one run: the engine's rooms
// (physics, navigation, tweens, drawing, input, audio, platform), the game's
// templates and persistent objects, autoplay and screenshots. Construction throws
// (std::exception with a clear message) when a required asset is missing or bad.
#include <memory>
#include <vector>

#include "app/Options.hpp"

namespace sf { class Engine; class Subsystem; }

namespace skyfang {

struct Replay;

class Runtime {
public:
    // playback: the replay this run plays back instead of recording its own matches.
    Runtime(sf::Engine& engine, const Options& options, const Replay* playback = nullptr);
    ~Runtime();
    // Called by the loop after every frame (screenshots, autoplay bookkeeping).
    void AfterFrame();
    // Non-zero when the run must end with that status (e.g. a scene failed to build).
    int ExitStatus() const { return exitStatus; }

private:
    sf::Engine& engine;
    Options options;
    std::vector<std::unique_ptr<sf::Subsystem>> rooms;
    int exitStatus = 0;
};

}  // namespace skyfang

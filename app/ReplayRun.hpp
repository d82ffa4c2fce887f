#pragma once
// `skyfang --replay FILE`: plays a recorded match again, headless (as fast as it goes)
// or in a window (in real time, with the replay bar: pause, 1x/2x/4x, Escape to close).
// The run uses a temporary data folder holding the replay's save, preferences and
// developer switches, removed at the end: the player's own save, preferences and
// analytics are never touched. Exit status 0 when the match ended with the recorded
// match line, 1 when it went another way, 2 when the file cannot be played (damaged,
// another format or game version).
#include <filesystem>

#include "app/Options.hpp"

namespace sf { class Engine; }

namespace skyfang {

struct Replay;

int RunReplay(const Options& options, bool processEnds);
// Writes the replay's save where the run's store will read it (before the store is made).
void PrepareReplaySave(sf::Engine& engine, const Replay& replay, const std::filesystem::path& dataDir);
// Feeds the replay's frames to the engine; the run's exit status.
int ReplayLoop(sf::Engine& engine, const Replay& replay, const Options& options, long& frames);

}  // namespace skyfang

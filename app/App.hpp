#pragma once
#include "app/Options.hpp"
#include "engine/core/Engine.hpp"

namespace skyfang {

struct Replay;

// The whole program: command line, data folder, engine, scenes, main loop.
// Returns the exit status: 0 on a clean run, 2 on a bad command line, a bad asset or a
// screenshot that was not taken, 1 when the save, the preferences or the analytics
// could not be written at the end (a full disk, a read-only file), said on stderr.
int Main(int argc, char** argv);
// SIGTERM and SIGINT ask the running loop to quit as the player would (Main does it first).
void InstallTerminateHandler();
// processEnds: the caller ends the process right after (Main does), so the exit leaves
// the sound device to the operating system instead of waiting to close it.
int Run(const Options& options, bool processEnds = false);
// Run without the replay switch: a game, or (playback set) the replay's match.
int RunGame(const Options& options, bool processEnds, const Replay* playback);
// A SIGTERM, SIGINT or the like arrived: loops end as the player's quit does.
bool TerminateRequested();

// The engine settings a run with these options uses (the app and the test fixture).
sf::EngineConfig MakeEngineConfig(const Options& options);

// Game-loop seconds after which a headless run with neither --frames nor --seconds
// stops on its own, so an unattended run can never go on for ever.
inline constexpr double HeadlessDefaultSeconds = 60.0;

}  // namespace skyfang

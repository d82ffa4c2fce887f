#pragma once
#include "app/Options.hpp"

namespace skyfang {

// The whole program: command line, data folder, engine, scenes, main loop.
// Returns the exit status: 0 on a clean run, 2 on a bad command line or bad asset.
int Main(int argc, char** argv);
int Run(const Options& options);

}  // namespace skyfang

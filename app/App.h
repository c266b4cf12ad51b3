#pragma once
// The game's shell: SDL start-up, the window or headless frame loop, shutdown.

#include "app/Options.h"

namespace app {

// Runs the game with parsed options; returns the process exit code.
int run(const Options& options);

} // namespace app

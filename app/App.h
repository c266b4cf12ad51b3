#pragma once
// The game's shell: SDL start-up, the window or headless frame loop, shutdown.

#include <functional>

#include "app/Options.h"
#include "app/Replay.h"

namespace eng {
class Input;
class Runtime;
}

namespace app {

// What a test or tool adds to a run: called once per frame where a window's events arrive
// (not while replaying), it may inject input, which a recording then sees as it would see a
// player's, and change the frame time, as a window's clock would.
struct RunHooks {
    std::function<void(long long frame, eng::Input& input, float& frameTime)> beforeFrame;
    // The process ends as soon as the run returns (the program itself): the sound device and
    // SDL's audio are left for the exit to close rather than waited for.
    bool processEndsAfterRun = false;
};

// Loads what a run with this configuration starts on: the start-up scene, or the fight it names
// (a recording's playback starts the same way).
void startRun(eng::Runtime& runtime, const ReplaySetup& setup);

// Runs the game with parsed options; returns the process exit code.
int run(const Options& options, const RunHooks& hooks = {});

} // namespace app

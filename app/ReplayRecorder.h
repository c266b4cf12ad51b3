#pragma once
// Records a run as it is played: the settings stores as the run starts, then before every
// frame the input operations that arrived for it (a window's events and the input a test or an
// input script injects alike: everything that reaches eng::Input), the frame time, the device
// sticks, the drawing size when it changes, the system's low-memory notices and the focus
// changes that came from outside the run (the window's, a script's; a simulated ad's focus
// the replay makes again by itself).

#include <string>
#include <vector>

#include "app/Replay.h"

namespace eng {
class Runtime;
}

namespace app {

class ReplayRecorder {
public:
    // Starts on `runtime`, whose stores hold what the run starts from; from now on every
    // input operation is seen.
    ReplayRecorder(eng::Runtime& runtime, const ReplaySetup& setup);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Empty, or why this run cannot be recorded (a value a recording cannot hold). Known
    // before the first frame for the configuration and the stores.
    const std::string& error() const { return error_; }
    // Before the runtime's frame: the frame as it will run.
    void frame(float dt, bool lowMemory);
    // After the run: writes the recording with the state the run ended in.
    bool finish(OutputFile& out, uint64_t finalHash, std::string& error);
    const Replay& replay() const { return replay_; }

private:
    eng::Runtime& runtime_;
    Replay replay_;
    std::vector<eng::InputOp> ops_;   // of the frame being gathered
    std::vector<uint8_t> focus_;
    int32_t width_, height_;          // the drawing size the recording is at
    std::string error_;
};

} // namespace app
